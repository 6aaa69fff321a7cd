/*
 * Keeps a queue of started levels, oldest in front, and releases the content of those pushed out.
 */
#include "levels/RecentLevels.h"

#include <algorithm>

#include "levels/LevelData.h"

namespace ZedovIrod {

void RecentLevels::Started(const std::shared_ptr<LevelData>& level) {
    if (!level) return;
    // A restarted level moves to the back; a second, older entry would release it too early.
    if (auto it = std::find(kept.begin(), kept.end(), level); it != kept.end()) kept.erase(it);
    kept.push_back(level);
    while (kept.size() > kKept) {
        kept.front()->ReleaseContent();
        kept.pop_front();
    }
}

}  // namespace ZedovIrod
