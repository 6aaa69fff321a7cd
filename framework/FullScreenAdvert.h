#pragma once
// The back key belongs to a full-screen advert while one covers the game: the advert layer registers a
// claim here, and the screen manager offers the key to it before popups and screens see it.
#include <functional>

namespace Tolvik {

class FullScreenAdvert {
public:
    // The claim answers whether it took the key (an advert was on screen).
    using Claim = std::function<bool()>;
    static void SetClaim(Claim value) { claim() = std::move(value); }
    static void ClearClaim() { claim() = nullptr; }
    static bool TakeBackKey() { return claim() && claim()(); }

private:
    static Claim& claim() {
        static Claim c;
        return c;
    }
};

}  // namespace Tolvik
