#pragma once
// A text label: font, size, alignment, colour, wrapping, and a small rich-text subset
// (<b>...</b>, <size=N>...</size>, <color=#RRGGBB[AA]>...</color>). Measures its preferred size through
// the backend's fonts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One run of text with one style, placed in the label's local space (its baseline box).
struct TextRun {
    std::string text;
    std::string font;
    float fontSize = 0;  // local units
    bool bold = false;
    Color color;
    Rect box;                  // local space
    bool colorTagged = false;  // the colour comes from a <color> tag, not from the label
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const std::string& Font() const { return font; }
    void SetFont(std::string fontName);  // a font id known to the backend: "regular", "bold", "icons"
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);  // local units
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor a);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);  // break lines at the rectangle's width
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float factor);
    // Shrinks the font (down to minSize) until the text fits the rectangle.
    void SetBestFit(bool value, float minSize = 10);
    bool BestFit() const { return bestFit; }
    float BestFitMinimum() const { return minSize; }
    void SetOutline(Color outlineColor, float width);  // alpha 0 means none
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }  // local units
    void SetShadow(Color shadowColor, Vector2 offset);   // alpha 0 means none

    // The scene's text size changed (the scene tells each text).
    void TextSizeChanged() { Changed(); }
    // The laid-out runs, in local space.
    const std::vector<TextRun>& Runs();
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The width (local units) of a piece of plain text on one line in this label's font at its size, as
    // the label sets it with best fit off: where a text field puts its caret and how much text it shows.
    float PlainWidth(std::string_view piece) const;

    void Draw(IRenderer& renderer, float alpha) override;
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void PopulateMesh(VertexHelper& vh) override;  // no triangles: text is drawn as runs

private:
    struct Span;
    void Relayout();
    void Changed();
    float CanvasScale() const;
    float PlayerSize(float size) const;
    std::vector<Span> Parse(float sizeFactor) const;
    // Lays the text out at sizeFactor x its sizes, breaking lines at wrapWidth (none when <= 0). Writes the
    // runs placed in rect when out is given; returns the block's width and height.
    Vector2 LayOut(float sizeFactor, float wrapWidth, Engine::Rect rect, std::vector<TextRun>* out) const;
    std::string text;
    std::string font = "regular";
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vector2 shadowOffset{};
    std::vector<TextRun> runs;
    bool runsDirty = true;
    Vector2 runsForSize{-1, -1};
    float runsForScale = -1;
    Color runsForColor = Color::Clear();  // the label colour the untagged runs carry
    uint64_t runsEpoch = 0;               // rectangles' epoch when the runs were last checked
    // The preferred sizes, measured once per change (layouts ask for them many times a pass).
    struct Measure {
        Vector2 size;
        float wrapWidth = 0;
        float scale = 0;
        bool valid = false;
    };
    Vector2 Measured(Measure& cache, float wrapWidth) const;
    mutable Measure measuredUnwrapped;
    mutable Measure measuredWrapped;
};

// The styled pieces of a text: rich-text tags resolved. Unknown or malformed tags stay as text.
struct RichSpan {
    std::string text;
    bool bold = false;
    float size = 0;
    Color color;
    bool colorTagged = false;
};
std::vector<RichSpan> ParseRichText(const std::string& text, float baseSize, Color baseColor,
                                    bool baseBold = false);

}  // namespace Engine
