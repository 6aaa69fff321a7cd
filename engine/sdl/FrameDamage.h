#pragma once
// What changed on screen between two frames, from their lists of draw commands. Each command is known
// by a hash of everything it draws with (its data, its clip) and the pixel box it may touch. A command
// in one frame and not the other damages its box; so does one drawn in another order relative to the
// commands it follows, since where they overlap the later one wins. The rest of the frame is as before.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool Intersects(const PixelBox& o) const {
        return !Empty() && !o.Empty() && x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    // The smallest box holding both (an empty one adds nothing).
    PixelBox United(const PixelBox& o) const;
    PixelBox Intersected(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

class FrameDamage {
public:
    struct Command {
        uint64_t hash = 0;
        PixelBox box;
        bool again = false;  // drawn only roughly: the next frame draws its box again
    };

    // The frame's commands, in drawing order: returns the box to draw again (empty when nothing
    // changed), and keeps them for the next frame. Everything is damaged on the first frame and after
    // Reset (a new size, a lost picture).
    PixelBox Next(std::vector<Command> frame, PixelBox screen);
    void Reset() { primed = false; }
    // The last frame's command at this index (of those given to Next) was drawn only roughly: the
    // next frame draws its box again, whether or not it changes.
    void DrawAgain(size_t command) {
        if (command < previous.size()) previous[command].again = true;
    }

private:
    std::vector<Command> previous;
    PixelBox previousScreen;
    bool primed = false;
};

}  // namespace Engine
