/*
 * Draws a label's characters singly around a circle instead of along a line. Draw splits the text,
 * takes one local centre per character from LetterCentres, and sends each visible one to the
 * renderer as its own four-cornered piece, carried through the label's world matrix.
 */
#include "screens/LevelPreviewText.h"

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/RectTransform.h"
#include "engine/Utf8.h"
#include "framework/Vector2Extension.h"

namespace ZedovIrod {

// Angles are in degrees. Four characters at radius 100 are 90 apart: (0, 100), (-100, 0), (0,
// -100), (100, 0). Returning early on zero avoids dividing by it.
std::vector<Engine::Vector2> LevelPreviewText::LetterCentres(size_t count, float circleRadius) {
    std::vector<Engine::Vector2> centres;
    if (count == 0) return centres;
    const float step = 360.0f / static_cast<float>(count);
    for (size_t k = 0; k < count; ++k)
        centres.push_back(Tolvik::Vector2Extension::Rotate({0, 1}, static_cast<float>(k) * step) *
                          circleRadius);
    return centres;
}

void LevelPreviewText::Draw(Engine::IRenderer& renderer, float alpha) {
    const std::vector<std::string> characters = Engine::Utf8::Characters(GetText());
    if (characters.empty()) return;
    const std::vector<Engine::Vector2> centres = LetterCentres(characters.size(), radius);
    const Engine::Matrix2D m = Rect().LocalToWorldMatrix();
    // The length of a transformed unit vector gives the label's scale: at scale 2, a size of 30 is
    // drawn at 60 pixels.
    const float worldScale = m.ApplyVector({0, 1}).Length();
    Engine::Color c = GetColor() * Tint();
    c.a *= alpha;
    Engine::IFontService& fonts = Engine::Application::Fonts();
    const float lineHeight = fonts.LineHeight(Font(), FontSize());
    for (size_t k = 0; k < characters.size(); ++k) {
        // A space is not drawn but still keeps its place on the circle.
        if (characters[k] == " ") continue;
        const float w = fonts.Measure(Font(), FontSize(), false, characters[k]).x / 2;
        const float h = lineHeight / 2;
        const Engine::Vector2 centre = centres[k];
        Engine::TextDraw td;
        td.text = characters[k];
        td.font = Font();
        td.pixelSize = FontSize() * worldScale;
        td.color = c;
        // The box is built around the centre without turning it, which keeps the letter upright.
        const Engine::Vector2 local[4] = {{centre.x - w, centre.y + h},
                                          {centre.x + w, centre.y + h},
                                          {centre.x + w, centre.y - h},
                                          {centre.x - w, centre.y - h}};
        for (int i = 0; i < 4; ++i)
            td.corners[i] = Engine::RectTransform::WorldToScreenPoint(m.Apply(local[i]));
        renderer.DrawText(td);
    }
}

}  // namespace ZedovIrod
