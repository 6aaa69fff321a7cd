#pragma once
// "My puzzles": the puzzles the player made or opened, newest first, each with its name, letters and
// state (new, started, solved) on a row that plays it. Filled each time it opens, and again while open
// when the list changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/Popup.h"
#include "framework/RuntimeState.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class MyPuzzlesManager;
class ObjectPool;

class MyPuzzlesPopup : public Tolvik::Popup {
public:
    static constexpr const char* kLogTag = "[MyPuzzlesPopup]";
    // The rows' buttons are "my_puzzle_1", "my_puzzle_2", ... from the top.
    static constexpr const char* kRowPrefix = "my_puzzle_";

    // Settings.
    MyPuzzlesManager* puzzles = nullptr;
    // A button with the texts "name_area/name", "detail_area/detail" and "state_area/state".
    Engine::Object* rowTemplate = nullptr;
    Engine::Object* listContainer = nullptr;
    Engine::Object* emptyNote = nullptr;  // shown when there is none
    Engine::Color newColor, startedColor, solvedColor;

    void OnShowing(const Tolvik::PopupData& inData) override;
    void Refresh();
    // Rows shown now.
    int RowCount() const { return static_cast<int>(runtime->rows.size()); }

    MyPuzzlesPopup();
    MyPuzzlesPopup(const MyPuzzlesPopup& other);
    ~MyPuzzlesPopup() override;
    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    struct Runtime {
        std::unique_ptr<ObjectPool> pool;
        std::vector<Engine::Object*> rows;
        Engine::Subscriptions rowClicks;
        Engine::Subscription listChanged;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
