/*
 * Places a level's letters on a circle and turns one pointer's down, moves and up into an ordered
 * selection of them. Initialize has to run before Setup, since it builds the pool that
 * CreateLetters draws from; Setup then resets, sizes, fills and shuffles the wheel. Pointer
 * positions go through UpdateDrag, which makes them relative to the centre, to
 * UpdateSelectedLetters, which changes the selection. The state, the pointer id and the animation
 * flag in the shared runtime keep drags and scrambles apart.
 */
#include "wheel/LetterWheel.h"

#include <algorithm>
#include <utility>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "framework/SoundManager.h"
#include "framework/Vector2Extension.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/ObjectPool.h"
#include "framework/game/SoundIds.h"
#include "framework/game/UIAnimation.h"
#include "rules/ActiveLevel.h"
#include "wheel/LetterUI.h"
#include "wheel/UILine.h"

namespace ZedovIrod {

using Engine::Vector2;

namespace {

constexpr const char* kLetterSelectedSound = SoundId::kLetterSelected;

void PlayLetterSound() {
    // Without a sound manager the wheel still works, only silently.
    if (Tolvik::SoundManager::Exists()) Tolvik::SoundManager::Instance()->Play(kLetterSelectedSound);
}

}  // namespace

LetterWheel::LetterWheel() = default;

LetterWheel::LetterWheel(const LetterWheel& other) = default;

LetterWheel::~LetterWheel() = default;

std::unique_ptr<Engine::Component> LetterWheel::Clone() const {
    return Engine::CloneAs(*this);
}

void LetterWheel::RemapReferences(const Engine::CloneMap& map) {
    uiLine = map.Remap(uiLine);
    letterUITemplate = map.Remap(letterUITemplate);
}

// GetScaleInfo falls back to the last entry, so with this table a wheel of 1 or 11 letters gets
// the ten-letter sizes, scale 0.62 on 660 units. Entries added after it would take over that role.
std::vector<LetterWheel::ScaleInfo> LetterWheel::RecommendedScaleInfos() {
    return {
        {2, 1.15f, 520}, {3, 1.1f, 540},  {4, 1.0f, 580},  {5, 0.95f, 600},  {6, 0.88f, 620},
        {7, 0.8f, 640},  {8, 0.74f, 650}, {9, 0.68f, 660}, {10, 0.62f, 660},
    };
}

void LetterWheel::Initialize() {
    Engine::Object* container = ObjectPool::CreatePoolContainer(&GameObject(), "pool_container");
    if (letterUITemplate)
        runtime->letterUIPool = std::make_unique<ObjectPool>(&letterUITemplate->GameObject(), 3, container);
    else
        Engine::Log::Error("[LetterWheel] No letter template is set; the wheel cannot show letters.");
    runtime->letterUIs.clear();
    runtime->selectedLetterUIs.clear();
}

void LetterWheel::Setup(const ActiveLevel& level) {
    if (!level.levelData) return;
    const std::string& letters = level.levelData->Letters();  // parses the level on first use
    Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();

    // Has to come before CreateLetters: the Scramble that places the new letters returns early
    // unless the wheel is idle and nothing is sliding.
    ResetLetterWheel();
    if (uiLine) uiLine->SetColor(packColor);

    // Counts characters, not bytes, so an accented letter of two bytes still takes one place on
    // the wheel.
    auto characters = Engine::Utf8::Characters(letters);
    const ScaleInfo* scaleInfo = GetScaleInfo(static_cast<int>(characters.size()));
    if (scaleInfo) {
        // The rectangle is sized before the letters are made because their circle is derived from
        // it: 5 letters give 600 units and so a radius of 300.
        Rect().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, scaleInfo->rectangleSize);
        Rect().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, scaleInfo->rectangleSize);
    }
    CreateLetters(letters, packColor, scaleInfo);
}

void LetterWheel::ResetLetterWheel() {
    // A drag or a scramble of the old letters ends with them: the new letters start idle and in place.
    if (!runtime->selectedLetterUIs.empty()) {
        for (auto* letter : runtime->selectedLetterUIs) SetLetterSelected(*letter, false);
        runtime->selectedLetterUIs.clear();
        UpdateLine();
    }
    // Stopping AnimateLettersTo during its wait means its last line never runs, so the flag is
    // cleared by hand below.
    StopAllRoutines();
    runtime->isAnimatingLetters = false;
    runtime->state = State::Idle;
    runtime->activePointerId.reset();

    for (auto* letter : runtime->letterUIs) {
        // Animations go before the letter returns to the pool; a slide left running could move it
        // after it has been handed out again.
        UIAnimation::DestroyAllAnimations(&letter->GameObject());
        if (runtime->letterUIPool) runtime->letterUIPool->ReturnObjectToPool(&letter->GameObject());
    }
    runtime->letterUIs.clear();
    runtime->selectedLetterUIs.clear();
}

// Needs an exact match on the count; the order of the table matters only for the fallback. The
// pointer leads into scaleInfos, so it holds only until that vector changes.
const LetterWheel::ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
    for (const auto& info : scaleInfos)
        if (info.letterCount == letterCount) return &info;
    return scaleInfos.empty() ? nullptr : &scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::string& letters, Engine::Color packColor,
                                const ScaleInfo* scaleInfo) {
    if (!runtime->letterUIPool) {
        Engine::Log::Error("[LetterWheel] Setup before Initialize, or without a letter template.");
        return;
    }
    const float scale = scaleInfo ? scaleInfo->letterScale : 1.0f;
    for (const auto& character : Engine::Utf8::Characters(letters)) {
        auto* letter = runtime->letterUIPool->GetObject<LetterUI>(&GameObject());
        if (!letter) {
            Engine::Log::Error("[LetterWheel] The letter template has no LetterUI component.");
            return;
        }
        // A pooled letter may have served an earlier level, so its text, colours and scale are set
        // anew each time.
        if (letter->letterText) {
            letter->letterText->SetText(character);
            letter->letterText->SetColor(normalTextColor);
        }
        if (letter->selectedIndicator) letter->selectedIndicator->SetColor(packColor);
        letter->Rect().SetLocalScale({scale, scale, 1});
        runtime->letterUIs.push_back(letter);
    }
    // Runs once all letters exist, because the spacing of the slots depends on their number.
    Scramble(Animate::No);
}

void LetterWheel::Scramble() {
    Scramble(Animate::Yes);
}

void LetterWheel::Scramble(Animate animate) {
    // Moving letters in the middle of a drag would pull them from under the finger, and a second
    // scramble would compete with the slides of the first.
    if (runtime->state != State::Idle || runtime->isAnimatingLetters) return;
    auto slots = PickRandomPositionsForLetters();
    if (animate == Animate::No || MotionSettings::ReducedMotion()) {
        for (size_t i = 0; i < runtime->letterUIs.size(); ++i)
            runtime->letterUIs[i]->Rect().SetAnchoredPosition(slots[i]);
        return;
    }
    StartRoutine(AnimateLettersTo(std::move(slots)));
}

// The slots are passed by value so that the coroutine owns them after Scramble has returned. Slot
// i belongs to letter i, so both lists must have the same length.
Engine::Routine LetterWheel::AnimateLettersTo(std::vector<Vector2> slots) {
    runtime->isAnimatingLetters = true;
    for (size_t i = 0; i < runtime->letterUIs.size(); ++i) {
        auto* x = UIAnimation::PositionX(runtime->letterUIs[i]->RectT(), slots[i].x, kScrambleDuration);
        x->style = UIAnimation::Style::EaseOut;
        x->Play();
        auto* y = UIAnimation::PositionY(runtime->letterUIs[i]->RectT(), slots[i].y, kScrambleDuration);
        y->style = UIAnimation::Style::EaseOut;
        y->Play();
    }
    // Lasts as long as the slides, so input comes back when the letters reach their slots.
    co_await Engine::Wait{kScrambleDuration};
    runtime->isAnimatingLetters = false;
}

// The radius is half the shorter side: 4 letters on a 580-unit square stand 90 degrees apart at
// radius 290, the first at (0, 290). A count of zero returns early, before the division.
std::vector<Vector2> LetterWheel::GetLetterPositions(int letterCount) const {
    std::vector<Vector2> positions;
    if (letterCount <= 0) return positions;
    Vector2 size = Rect().Size();
    float radius = std::min(size.x, size.y) / 2;
    float step = 360.0f / static_cast<float>(letterCount);
    for (int i = 0; i < letterCount; ++i)
        positions.push_back(Vector2Extension::Rotate({0, 1}, step * static_cast<float>(i)).Normalized() *
                            radius);
    return positions;
}

std::vector<Vector2> LetterWheel::PickRandomPositionsForLetters() const {
    const int n = static_cast<int>(runtime->letterUIs.size());
    auto slots = GetLetterPositions(n);
    // A single letter has only one slot, and the final swap needs a second one to choose from.
    if (n <= 1) return slots;
    // Swapping only reorders the slots, so no two letters can end up sharing one. Five letters get
    // 50 swaps, and a draw where i equals j changes nothing.
    for (int k = 0; k < 10 * n; ++k) {
        int i = Engine::Random::Range(0, n);
        int j = Engine::Random::Range(0, n);
        std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
    }
    // The first letter always moves, so a shuffle is always visible.
    if (Vector2::Distance(slots[0], runtime->letterUIs[0]->Rect().AnchoredPosition()) < 1)
        std::swap(slots[0], slots[static_cast<size_t>(Engine::Random::Range(1, n))]);
    return slots;
}

void LetterWheel::OnPointerDown(Engine::PointerEventData& e) {
    if (runtime->activePointerId) return;  // one finger spells at a time
    runtime->activePointerId = e.pointerId;
    runtime->state = State::Selecting;
    // The press counts as the first point of the drag, so the letter under it is selected without
    // any movement.
    UpdateDrag(e.position);
}

void LetterWheel::OnDrag(Engine::PointerEventData& e) {
    // An empty id never equals a pointer's id, so moves that arrive after CancelSelection or a
    // reset are ignored as well.
    if (runtime->activePointerId != e.pointerId) return;
    UpdateDrag(e.position);
}

void LetterWheel::OnPointerUp(Engine::PointerEventData& e) {
    if (runtime->activePointerId != e.pointerId) return;
    // Id and state are cleared before the event, so subscribers find the wheel idle. The word is a
    // local copy, so it outlives any change they make to the selection.
    runtime->activePointerId.reset();
    runtime->state = State::Idle;
    std::string word = GetSelectedWord();
    if (OnWordSelected.HasSubscribers() && !word.empty()) OnWordSelected.Raise(word);
    ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(Vector2 screenPoint) {
    if (runtime->isAnimatingLetters) return;
    Vector2 local;
    Rect().ScreenPointToLocalPoint(screenPoint, local);
    // Letters and the line are placed relative to the wheel's centre.
    local -= Rect().GetRect().Center();
    // Letters are updated before the line, so the line to the finger already starts at a letter
    // picked up by this same point.
    UpdateSelectedLetters(local);
    if (lineFollowsFinger) UpdateLine(local);
}

void LetterWheel::UpdateSelectedLetters(Vector2 p) {
    for (auto* letter : runtime->letterUIs) {
        bool inReach = Vector2::Distance(p, letter->Rect().AnchoredPosition()) <= selectThreshold;
        if (!inReach) continue;
        // With A, B and C selected, reaching B takes off C, while reaching A does nothing. Resting
        // on B after that changes nothing more, since B is now the last letter and A the one
        // before it.
        auto it = std::find(runtime->selectedLetterUIs.begin(), runtime->selectedLetterUIs.end(), letter);
        if (it == runtime->selectedLetterUIs.end()) {
            AddSelectedLetter(letter);
        } else if (runtime->selectedLetterUIs.size() >= 2 &&
                   runtime->selectedLetterUIs[runtime->selectedLetterUIs.size() - 2] == letter) {
            // Back onto the letter before the last: the player takes the last one off.
            Engine::Log::Info("selectedLetterUIs.Count： " +
                              std::to_string(runtime->selectedLetterUIs.size()));
            RemoveLastSelectedLetter();
        }
    }
}

void LetterWheel::AddSelectedLetter(LetterUI* letter) {
    // The list, the colours and the line are all updated before the event is raised, so
    // subscribers see the finished selection.
    runtime->selectedLetterUIs.push_back(letter);
    SetLetterSelected(*letter, true);
    UpdateLine();
    OnSelectedLettersUpdated.Raise(GetSelectedWord());
    PlayLetterSound();
}

void LetterWheel::RemoveLastSelectedLetter() {
    // The selection must not be empty here; the caller makes sure that it holds at least two
    // letters.
    LetterUI* last = runtime->selectedLetterUIs.back();
    SetLetterSelected(*last, false);
    runtime->selectedLetterUIs.pop_back();
    UpdateLine();
    OnSelectedLettersUpdated.Raise(GetSelectedWord());
    PlayLetterSound();
}

void LetterWheel::SetLetterSelected(LetterUI& letter, bool selected) {
    if (letter.letterText) letter.letterText->SetColor(selected ? selectedTextColor : normalTextColor);
    if (letter.selectedIndicator) letter.selectedIndicator->SetEnabled(selected);
}

// Joins the labels in the order of selection. A label may take several bytes, so the length of the
// string is not the number of letters.
std::string LetterWheel::GetSelectedWord() const {
    std::string word;
    for (auto* letter : runtime->selectedLetterUIs)
        if (letter->letterText) word += letter->letterText->GetText();
    return word;
}

bool LetterWheel::CancelSelection() {
    if (!runtime->activePointerId) return false;
    runtime->activePointerId.reset();  // the rest of that drag, and its up, are no longer ours
    runtime->state = State::Idle;
    ClearSelectedLetters();
    return true;
}

// Raises no event, so a display of the word has to be cleared separately, as KeyboardPlay::Cancel
// does by fading out the container.
void LetterWheel::ClearSelectedLetters() {
    for (auto* letter : runtime->selectedLetterUIs) SetLetterSelected(*letter, false);
    runtime->selectedLetterUIs.clear();
    UpdateLine();
}

std::vector<Vector2> LetterWheel::SelectedLetterPoints() const {
    std::vector<Vector2> points;
    // The extra place is for the finger's point, which UpdateLine may append.
    points.reserve(runtime->selectedLetterUIs.size() + 1);
    for (auto* letter : runtime->selectedLetterUIs) points.push_back(letter->Rect().AnchoredPosition());
    return points;
}

void LetterWheel::UpdateLine() {
    if (uiLine) uiLine->SetPoints(SelectedLetterPoints());
}

void LetterWheel::UpdateLine(Vector2 fingerPoint) {
    if (!uiLine) return;
    // The finger adds a point only when it is beyond selectThreshold of the last letter: at the
    // default 70, a finger 50 units away leaves the line ending on the letter, and one 90 away
    // extends it. With nothing selected, the empty list leaves no line to draw.
    auto points = SelectedLetterPoints();
    if (!points.empty() && Vector2::Distance(points.back(), fingerPoint) > selectThreshold)
        points.push_back(fingerPoint);
    uiLine->SetPoints(points);
}

void LetterWheel::OnDisable() {
    // Routines stop with the object, and the finger's up may never come: nothing may stay locked.
    runtime->isAnimatingLetters = false;
    runtime->state = State::Idle;
    runtime->activePointerId.reset();
    // Unlike a pointer up, this raises no OnWordSelected, so a half-spelled word is dropped rather
    // than submitted.
    ClearSelectedLetters();
}

}  // namespace ZedovIrod
