#pragma once
// The "Daily puzzle" button: shows today's date and the streak, or that today's puzzle is done, and
// starts today's puzzle when clicked.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Component.h"

namespace Engine {
class Text;
}

namespace ZedovIrod {

class DailyPuzzleManager;

class DailyButton : public Engine::Component {
public:
    // Settings.
    DailyPuzzleManager* puzzles = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* detailText = nullptr;

    // "Dec 24 · streak 3", "Dec 24 · 5-day streak ended" after a missed day, or "Dec 24 · done" once
    // today's puzzle is complete.
    void Refresh();

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    struct Shown {
        int64_t day = 0;
        bool done = false;
        int streak = 0;
        int endedRun = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown;  // what the captions say
};

}  // namespace ZedovIrod
