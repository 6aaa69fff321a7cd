/*
 * Picks at most one hint button a frame and shows the pill next to it with that hint's words.
 * Update drives the work: Wanted chooses the entry, TextFor builds the words from the controller's
 * current prices, and PlaceBeside sizes the pill and then positions it. The outcome stays in shown
 * and shownText, which Shown and ShownWords read.
 */
#include "screens/HintTooltips.h"

#include <algorithm>
#include <cstring>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/GameController.h"

namespace ZedovIrod {

void HintTooltips::RemapReferences(const Engine::CloneMap& map) {
    gameController = map.Remap(gameController);
    pill = map.Remap(pill);
    text = map.Remap(text);
    for (Entry& e : entries) e.button = map.Remap(e.button);
}

std::string HintTooltips::TextFor(Hint hint) const {
    const GameController* gc = gameController;
    // Only exactly 1 is singular: 0 gives "0 coins", which is also the price shown without a
    // controller.
    auto price = [](int coins) { return std::to_string(coins) + (coins == 1 ? " coin" : " coins"); };
    switch (hint) {
        case Hint::Single:
            return "<b>Hint · " + price(gc ? gc->CoinCostPerHint() : 0) +
                   "</b>\nReveals the next hidden letter";
        case Hint::Multi:
            return "<b>Multi-hint · " + price(gc ? gc->CoinCostPerMultiHint() : 0) + "</b>\nReveals up to " +
                   std::to_string(gc ? gc->numToShowForMultiHint : 0) + " hidden letters at random";
        case Hint::Target:
            return "<b>Targeted hint · " + price(gc ? gc->CoinCostPerTargetHint() : 0) +
                   "</b>\nReveals the letter of a tile you pick";
    }
    return {};
}

std::string HintTooltips::ShownWords() const {
    if (!shown) return {};
    std::string plain = shownText;
    // These are the styling marks TextFor writes; a new kind of mark there has to be listed here
    // as well.
    for (const char* tag : {"<b>", "</b>"})
        for (size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag))
            plain.erase(at, std::strlen(tag));
    return plain;
}

// The keyboard's ring wins over the mouse: it moved last if it shows at all.
const HintTooltips::Entry* HintTooltips::Wanted() const {
    const Engine::EventSystem& events = GameObject().GetScene().Events();
    // Focus gets a whole pass of its own, so a focused button late in the list still beats a
    // hovered one before it.
    for (const Entry& e : entries)
        if (e.button && events.FocusVisible() && events.Focused() == &e.button->GameObject() &&
            e.button->IsActiveAndEnabled())
            return &e;
    for (const Entry& e : entries)
        if (e.button && e.button->IsHovered() && e.button->IsActiveAndEnabled()) return &e;
    return nullptr;
}

void HintTooltips::Update() {
    if (!pill || !text) return;
    const Entry* wanted = Wanted();
    // Set before the early return, so ShownWords is empty while the pill is hidden even though
    // shownText keeps the last words.
    shown = wanted ? wanted->button : nullptr;
    if (!wanted) {
        if (pill->ActiveSelf()) pill->SetActive(false);
        return;
    }
    const std::string words = TextFor(wanted->hint);
    if (words != shownText) {
        shownText = words;
        text->SetText(words);
    }
    if (!pill->ActiveSelf()) pill->SetActive(true);
    // Runs even when the words are unchanged, so the pill follows a button that moves.
    PlaceBeside(*wanted->button);
}

void HintTooltips::PlaceBeside(const Engine::Button& button) {
    Engine::RectTransform& box = pill->Rect();
    text->SetWrap(true);
    // The order matters: the text gets the full width, is narrowed to what it needs, and only then
    // is measured for height, because the width decides where lines wrap.
    text->Rect().SetSizeDelta({maxTextWidth, 0});
    const float textWidth = std::min(maxTextWidth, text->PreferredWidth());
    text->Rect().SetSizeDelta({textWidth, 0});
    const float textHeight = text->PreferredHeight();
    box.SetSizeDelta({textWidth + 2 * padding, textHeight + 2 * padding});
    text->Rect().SetSizeDelta({textWidth, textHeight});
    // Beside the button, towards the middle of the screen, and within it.
    const Engine::Vector2 centre = Rect().WorldToLocal(button.Rect().Position());
    const float half = button.Rect().GetRect().width / 2;
    // A button exactly in the middle (x of 0) gets its pill on the right.
    const float side = centre.x > 0 ? -1.f : 1.f;
    const float width = box.SizeDelta().x, room = Rect().GetRect().width / 2;
    // With centre.x 300, half 60, gap 24 and a pill 456 wide, x is 300 - (60 + 24 + 228) = -12.
    // The clamp keeps both edges inside this rect; std::clamp needs low not above high, so the
    // pill must be no wider than the rect.
    const float x =
        std::clamp(centre.x + side * (half + gap + width / 2), -room + width / 2, room - width / 2);
    box.SetAnchoredPosition({x, centre.y});
}

}  // namespace ZedovIrod
