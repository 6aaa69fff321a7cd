#pragma once
// The levels started last keep their content; one started longer ago lets go of it (it is read again
// if asked), so that playing level after level for hours holds a few levels, not all of them.
#include <cstddef>
#include <deque>
#include <memory>

namespace ZedovIrod {

class LevelData;

class RecentLevels {
public:
    // Enough that nothing still showing a level left a few starts ago (a popup, the board's last
    // animation) meets it released.
    static constexpr size_t kKept = 8;

    // A level was started: it is the newest kept; the oldest beyond kKept lets go of its content.
    void Started(const std::shared_ptr<LevelData>& level);
    size_t Count() const { return kept.size(); }

private:
    std::deque<std::shared_ptr<LevelData>> kept;
};

}  // namespace ZedovIrod
