#include "engine/sdl/FrameDamage.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

PixelBox PixelBox::United(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int left = std::min(x, o.x), top = std::min(y, o.y);
    return {left, top, std::max(xMax(), o.xMax()) - left, std::max(yMax(), o.yMax()) - top};
}

PixelBox PixelBox::Intersected(const PixelBox& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(xMax(), o.xMax()), bottom = std::min(yMax(), o.yMax());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelBox FrameDamage::Next(std::vector<Command> frame, PixelBox screen) {
    PixelBox damage;
    if (!primed || !(screen == previousScreen)) {
        damage = screen;
    } else {
        // Where each command of the last frame is, by what it draws (the same command may come more than
        // once: each sighting is matched once, in order).
        std::unordered_multimap<uint64_t, size_t> before;
        before.reserve(previous.size());
        for (size_t i = 0; i < previous.size(); ++i)
            if (!previous[i].again) before.emplace(previous[i].hash, i);
        std::vector<bool> matched(previous.size(), false);
        size_t latest = 0;  // the last frame's position of the latest match so far, plus one
        for (const Command& c : frame) {
            size_t found = previous.size();
            auto [first, last] = before.equal_range(c.hash);
            for (auto it = first; it != last; ++it)
                if (!matched[it->second] && previous[it->second].box == c.box && it->second < found)
                    found = it->second;
            if (found == previous.size()) {
                damage = damage.United(c.box);  // new, or drawn elsewhere
                continue;
            }
            matched[found] = true;
            if (found + 1 < latest) damage = damage.United(c.box);  // drawn before what it followed
            latest = std::max(latest, found + 1);
        }
        for (size_t i = 0; i < previous.size(); ++i)
            if (!matched[i]) damage = damage.United(previous[i].box);  // gone, or moved away
    }
    previous = std::move(frame);
    previousScreen = screen;
    primed = true;
    return damage.Intersected(screen);
}

}  // namespace Engine
