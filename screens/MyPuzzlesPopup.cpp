/*
 * Fills a scrolling list with one pooled row per saved puzzle and plays the puzzle whose row is
 * tapped. Initialize builds the row pool and subscribes to the manager's list changes; OnShowing
 * and those changes both lead to Refresh, which rebuilds all the rows from the manager's entries.
 * The pool, the shown rows and the subscriptions live in the runtime state, so Initialize has to
 * succeed before Refresh can show anything.
 */
#include "screens/MyPuzzlesPopup.h"

#include <cctype>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/game/ObjectPool.h"
#include "game/MyPuzzlesManager.h"

namespace ZedovIrod {

// Defaulted here and not in the header, because Runtime holds a unique_ptr to ObjectPool, which is
// only forward declared there and must be a complete type to be destroyed.
MyPuzzlesPopup::MyPuzzlesPopup() = default;
MyPuzzlesPopup::MyPuzzlesPopup(const MyPuzzlesPopup& other) = default;
MyPuzzlesPopup::~MyPuzzlesPopup() = default;

void MyPuzzlesPopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    puzzles = map.Remap(puzzles);
    rowTemplate = map.Remap(rowTemplate);
    listContainer = map.Remap(listContainer);
    emptyNote = map.Remap(emptyNote);
}

void MyPuzzlesPopup::Initialize() {
    Popup::Initialize();
    if (!rowTemplate || !listContainer) {
        Engine::Log::Error(std::string(kLogTag) + " no row template or list container is set");
        return;
    }
    runtime->pool = std::make_unique<ObjectPool>(rowTemplate, 1, listContainer);
    if (puzzles)
        runtime->listChanged = puzzles->OnListChanged.Subscribe([this] {
            // A hidden popup skips the change, since OnShowing refills the list anyway.
            if (IsShowing()) Refresh();
        });
}

void MyPuzzlesPopup::OnDestroy() {
    // The handlers capture this, so they are dropped before the popup goes.
    runtime->listChanged.Reset();
    runtime->rowClicks.Clear();
    Popup::OnDestroy();
}

void MyPuzzlesPopup::OnShowing(const Tolvik::PopupData&) {
    Refresh();
    // The list opens at its top.
    auto* scroll = listContainer ? listContainer->GetComponentInParent<Engine::ScrollView>() : nullptr;
    if (scroll && scroll->content == listContainer) {
        scroll->StopMovement();
        listContainer->Rect().SetAnchoredPosition({0, 0});
    }
}

void MyPuzzlesPopup::Refresh() {
    // Rows are reused, so a click handler left from the last fill would play its old puzzle along
    // with the new one. Clearing before the early return also leaves RowCount at 0.
    runtime->rowClicks.Clear();
    runtime->rows.clear();
    if (!runtime->pool || !puzzles) return;
    runtime->pool->ReturnAllObjectsToPool();
    const auto& entries = puzzles->List().Entries();
    if (emptyNote) emptyNote->SetActive(entries.empty());
    int number = 0;
    for (const MadePuzzleList::Entry& entry : entries) {
        Engine::Object* row = runtime->pool->GetObject();
        row->SetName(kRowPrefix + std::to_string(++number));
        // Keeps the rows in the order of the entries, whichever object the pool hands out.
        row->SetAsLastSibling();
        const MyPuzzlesManager::State state = puzzles->StateOf(entry);
        std::string letters = entry.letters;
        for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string origin = entry.origin == MadePuzzleList::Origin::Opened ? "opened" : "made";
        if (Engine::Object* name = row->Find("name_area/name"))
            if (auto* text = name->GetComponent<Engine::Text>())
                text->SetText(entry.name.empty() ? std::string("Unnamed puzzle") : entry.name);
        if (Engine::Object* detail = row->Find("detail_area/detail"))
            if (auto* text = detail->GetComponent<Engine::Text>())
                text->SetText(letters + "  \xC2\xB7  " + origin);
        if (Engine::Object* badge = row->Find("state_area/state"))
            if (auto* text = badge->GetComponent<Engine::Text>()) {
                text->SetText(MyPuzzlesManager::StateName(state));
                text->SetColor(state == MyPuzzlesManager::State::Solved    ? solvedColor
                               : state == MyPuzzlesManager::State::Started ? startedColor
                                                                           : newColor);
            }
        if (auto* button = row->GetComponent<Engine::Button>()) {
            // The handler keeps its own copy of the code, as the entry is a reference into a list
            // that may change before the tap.
            const std::string code = entry.code;
            MyPuzzlesManager* manager = puzzles;
            runtime->rowClicks += button->OnClick.Subscribe([this, manager, code] {
                // The popup stays open when the puzzle does not start.
                if (manager->PlayCode(code)) Hide(Cancelled::No);
            });
        }
        runtime->rows.push_back(row);
    }
}

}  // namespace ZedovIrod
