#pragma once
// Events with ordered subscribers. A subscription returns a token that removes it again.
// Copying an event gives an empty one: subscribers belong to the object they subscribed to.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

using SubscriptionToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    SubscriptionToken Subscribe(Handler handler) {
        SubscriptionToken token = ++lastToken;
        handlers.push_back({token, std::move(handler)});
        return token;
    }
    SubscriptionToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    void Unsubscribe(SubscriptionToken token) {
        for (auto& h : handlers)
            if (h.token == token) h.token = 0;  // removed for good; compacted when not raising
        if (raising == 0) Compact();
    }
    void Clear() {
        for (auto& h : handlers) h.token = 0;
        if (raising == 0) handlers.clear();
    }
    bool HasSubscribers() const {
        for (auto& h : handlers)
            if (h.token != 0) return true;
        return false;
    }
    // Calls each subscriber in subscription order. Subscribers added while raising wait for the next raise.
    void Raise(Args... args) {
        ++raising;
        size_t n = handlers.size();
        for (size_t i = 0; i < n; ++i)
            if (handlers[i].token != 0) {
                Handler copy = handlers[i].handler;  // the subscriber may unsubscribe itself
                copy(args...);
            }
        if (--raising == 0) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers, [](const Entry& e) { return e.token == 0; });
    }
    std::vector<Entry> handlers;
    SubscriptionToken lastToken = 0;
    int raising = 0;
};

}  // namespace Engine
