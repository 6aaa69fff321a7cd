/*
 * Instantiates the animation template once for the framework's type, matching the header's extern
 * declaration, and adds the text cross-fade.
 */
#include "framework/UIAnimation.h"

#include "framework/UIAnimationCore.inl"

template class Tolvik::Detail::UIAnimationCore<Tolvik::UIAnimation>;

namespace Tolvik {

void UIAnimation::SwapText(Engine::Text* text, const std::string& newText, float duration) {
    if (!text) return;
    const Engine::Color c = text->GetColor();
    UIAnimation* fadeOut = Color(text, c.WithAlpha(1), c.WithAlpha(0), duration * 0.5f);
    fadeOut->style = Style::EaseOut;
    // The colour was read before the fade, so the new text returns in it at full alpha.
    fadeOut->AddOnAnimationFinished([text, newText, c, duration](Engine::Object*) {
        text->SetText(newText);
        UIAnimation* fadeIn = Color(text, c.WithAlpha(0), c.WithAlpha(1), duration * 0.5f);
        fadeIn->style = Style::EaseOut;
        fadeIn->Play();
    });
    fadeOut->Play();
}

}  // namespace Tolvik
