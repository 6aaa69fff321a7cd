/*
 * Turns a cell's state into what is visible: SetState picks the letter's colour and opacity,
 * switches the tile and takes away a collected coin. A click travels from OnPointerClick through
 * OnClick to the callback with the cell's coordinates, and SetupAndPlay readies one animation
 * before starting it.
 */
#include "board/WordBoardCell.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "framework/game/UIAnimation.h"

namespace ZedovIrod {

std::unique_ptr<Engine::Component> WordBoardCell::Clone() const {
    return Engine::CloneAs(*this);
}

void WordBoardCell::RemapReferences(const Engine::CloneMap& map) {
    // A cloned cell still points at the template's letter, tile and coin; the map swaps in the
    // copies.
    letterText = map.Remap(letterText);
    letterBackground = map.Remap(letterBackground);
    coinObject = map.Remap(coinObject);
}

void WordBoardCell::OnClick() {
    if (OnCellClicked) OnCellClicked(row, col);
}

void WordBoardCell::OnPointerClick(Engine::PointerEventData&) {
    OnClick();
}

void WordBoardCell::SetState(State state) {
    currentState = state;
    if (letterBackground) letterBackground->SetEnabled(state == State::Found);
    if (letterText) {
        // Blank hides the letter through zero alpha, so its text stays set and a later state need
        // not write it again.
        Engine::Color base = state == State::Found ? foundTextColor : normalTextColor;
        letterText->SetColor(base.WithAlpha(state == State::Blank ? 0.0f : 1.0f));
    }
    // The coin is collected as soon as its letter shows; HasCoin stays set for this setup.
    if ((state == State::Hint || state == State::Found) && hasCoin && coinObject)
        coinObject->SetActive(false);
}

void WordBoardCell::SetupAndPlay(UIAnimation& animation, const Engine::AnimationCurve& curve,
                                 float startDelay) {
    animation.style = UIAnimation::Style::Custom;
    animation.animationCurve = curve;
    animation.startDelay = startDelay;
    animation.startOnFirstFrame = true;
    animation.Play();
}

}  // namespace ZedovIrod
