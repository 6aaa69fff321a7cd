/*
 * Turns a label's string into styled runs placed in its rectangle, and draws them. LayOut is the
 * one path for this: Parse makes spans, SplitWords cuts them into words, and LineSetter breaks,
 * measures and places them. Draw takes its runs from Runs, which lays out again only when the
 * content, size or canvas scale changed. The preferred sizes use the same path without placing
 * anything and keep their own caches. Setters that affect layout end in Changed, which drops both
 * the runs and those caches.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"

namespace Engine {

struct Text::Span : RichSpan {};

// Sizes and colours are stacks whose first entry, the base style, is never popped; bold is a
// depth, so nested tags close properly. Text gathers in current and is flushed before each style
// change, so it gets the style in force when it was read: "a<b>c</b>" gives a plain "a" and a bold
// "c".
std::vector<RichSpan> ParseRichText(const std::string& text, float baseSize, Color baseColor, bool baseBold) {
    std::vector<RichSpan> spans;
    int boldDepth = 0;
    std::vector<float> sizes{baseSize};
    std::vector<Color> colors{baseColor};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // The last field records that a colour tag is open, even one naming the base colour. Runs
        // relies on it to leave tagged text alone when the label is recoloured.
        spans.push_back(
            {std::move(current), baseBold || boldDepth > 0, sizes.back(), colors.back(), colors.size() > 1});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > 0) {
                    flush();
                    --boldDepth;
                } else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    std::string number = tag.substr(5);
                    float value = std::strtof(number.c_str(), &end);
                    // The whole value must be a positive number: "size=12px" is refused and stays
                    // visible as text.
                    if (!number.empty() && end && *end == '\0' && value > 0) {
                        flush();
                        // The front of the stack is the base size itself, so the factor is 1 and
                        // the tag's value is taken as it is; with a base size of 0 the result is
                        // 0.
                        sizes.push_back(value * (baseSize / std::max(sizes.front(), 1e-6f)));
                    } else {
                        known = false;
                    }
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    // Only colours starting with '#' count as tags, so a colour given by name
                    // stays in the text.
                    if (Color::TryParseHtml(tag.substr(6), c) && tag.size() > 6 && tag[6] == '#') {
                        flush();
                        colors.push_back(c);
                    } else {
                        known = false;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else {
                    // A closing tag with nothing open also ends up here and is shown literally.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only the '<' is copied and scanning goes on right behind it, so a
        // real tag further on is still found: in "1 < <b>2</b>" the first '<' is text and "2" is
        // bold.
        current += text[i++];
    }
    flush();
    return spans;
}

void Text::Changed() {
    runsDirty = true;
    // The caches are dropped before the layouts are marked, so a layout that asks for the
    // preferred size measures the new text.
    measuredUnwrapped.valid = measuredWrapped.valid = false;
    RequestRedraw();
    // Our preferred size may have changed: our own fitter and our parent's layout recompute.
    if (Object* o = Owner()) {
        for (Object* target : {o, o->Parent()})
            if (target)
                for (auto* layout : target->GetComponents<LayoutBase>()) layout->MarkDirty();
    }
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Changed();
}
void Text::SetFont(std::string fontName) {
    if (fontName == font) return;
    font = std::move(fontName);
    Changed();
}
void Text::SetFontSize(float size) {
    if (size == fontSize) return;
    fontSize = std::max(0.f, size);
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == alignment) return;
    alignment = a;
    Changed();
}
void Text::SetRichText(bool value) {
    if (value == richText) return;
    richText = value;
    Changed();
}
void Text::SetWrap(bool value) {
    if (value == wrap) return;
    wrap = value;
    Changed();
}
void Text::SetLineSpacing(float factor) {
    if (factor == lineSpacing) return;
    lineSpacing = factor;
    Changed();
}
void Text::SetBestFit(bool value, float minimum) {
    bestFit = value;
    // At least 1, which keeps the smallest factor tried by Relayout above zero.
    minSize = std::max(1.f, minimum);
    Changed();
}
void Text::SetOutline(Color c, float width) {
    outlineColor = c;
    outlineWidth = width;
    // Outline and shadow are applied when the runs are drawn and take no part in measuring, so a
    // redraw is enough here and in SetShadow.
    RequestRedraw();
}
void Text::SetShadow(Color c, Vector2 offset) {
    shadowColor = c;
    shadowOffset = offset;
    RequestRedraw();
}

// Takes the nearest canvas, starting at the label's own object. The result is above zero because
// LineSetter and PlainWidth divide by it; without a canvas it is 1.
float Text::CanvasScale() const {
    for (const Object* o = Owner(); o; o = o->Parent())
        for (auto& c : o->Components())
            if ((c->Kinds() & kCanvas) && !c->IsDestroyed()) {
                float s = static_cast<const Canvas*>(c.get())->ScaleFactor();
                return s > 0 ? s : 1;
            }
    return 1;
}

// The player's text size, after any fitting: a text too long for its box at the floor overflows, which
// the layout checks catch, rather than going below what the player can read.
float Text::PlayerSize(float size) const {
    if (!Owner()) return size;
    const Scene::TextSize& player = Owner()->GetScene().GetTextSize();
    if (std::find(player.pictureFonts.begin(), player.pictureFonts.end(), font) != player.pictureFonts.end())
        return size;
    // With scale 1.5 and floor 16, a size of 20 becomes 30, while 8 would become 12 and is raised
    // to 16.
    return std::max(size * player.scale, player.floor);
}

std::vector<Text::Span> Text::Parse(float sizeFactor) const {
    // "\r\n" and a lone '\r' end lines as '\n' does.
    std::string normalized;
    const std::string* source = &text;
    // The text is copied only when it holds a '\r'; "a\r\nb\rc" becomes "a\nb\nc".
    if (text.find('\r') != std::string::npos) {
        normalized.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r') {
                normalized += text[i];
            } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
                normalized += '\n';
            }
        }
        source = &normalized;
    }
    std::vector<Span> out;
    if (richText) {
        for (auto& s : ParseRichText(*source, fontSize, color)) out.push_back({s});
    } else if (!source->empty()) {
        out.push_back({RichSpan{*source, false, fontSize, color}});
    }
    // The fitting factor comes first and the player's size last, so shrinking cannot go below the
    // floor: 40 at factor 0.5 is 20, and a floor of 24 makes it 24.
    for (auto& s : out) s.size = PlayerSize(s.size * sizeFactor);
    return out;
}

namespace {

// A word in reading order with its trailing spaces (so that spacing survives between runs), in the
// style of its span; a word without a span is a line break of the text.
struct Word {
    // Points into the caller's spans, which must outlive the words and the lines made from them.
    const RichSpan* span;
    std::string text;
};

// Pass 1, split: the styled spans into words and line breaks.
template <class Spans>
std::vector<Word> SplitWords(const Spans& spans) {
    // "ab  cd\ne" gives "ab  ", "cd", a break and "e". Each span is split by itself, so a style
    // change inside a word makes two words, and a line may break between them.
    std::vector<Word> words;
    for (const RichSpan& s : spans) {
        size_t pos = 0;
        while (pos <= s.text.size()) {
            const size_t nl = s.text.find('\n', pos);
            const std::string_view segment =
                std::string_view{s.text}.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
            size_t k = 0;
            while (k < segment.size()) {
                // A segment that starts with spaces yields them as a word of their own, since the
                // search stops at once.
                size_t wordEnd = segment.find(' ', k);
                wordEnd =
                    wordEnd == std::string::npos ? segment.size() : segment.find_first_not_of(' ', wordEnd);
                if (wordEnd == std::string::npos) wordEnd = segment.size();
                words.push_back({&s, std::string(segment.substr(k, wordEnd - k))});
                k = wordEnd;
            }
            if (nl == std::string::npos) break;
            words.push_back({nullptr, {}});
            pos = nl + 1;
        }
    }
    return words;
}

// Passes 2 to 4 over one text: break the words into lines, measure the lines, place them as runs.
class LineSetter {
public:
    // The font name is kept as a view and must outlive the setter. Call Break, then Measure, then
    // Place, as each reads what the one before left in lines. A width of 0 means no wrapping.
    LineSetter(std::string_view fontName, float textScale, float width)
        : fonts(Application::Fonts()), font(fontName), scale(textScale), wrapWidth(width) {}

    // Pass 2, break: words onto lines, a new line at each line break and, when wrapping, wherever the
    // next word's visible part would pass the width. Lines lose their trailing spaces.
    void Break(const std::vector<Word>& words) {
        for (const Word& w : words) {
            if (w.span) {
                AddPiece(*w.span, w.text);
            } else {
                TrimLine(lines.back());
                lines.emplace_back();
            }
        }
        TrimLine(lines.back());
    }

    // Pass 3, measure: each line's height (an empty one is a line of the base size) and the block's
    // width and height.
    Vector2 Measure(float baseSize, float lineSpacing) {
        const float baseLine = LineHeight(baseSize);
        float blockWidth = 0, blockHeight = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            line.height = line.pieces.empty() ? baseLine : 0;
            for (auto& p : line.pieces) line.height = std::max(line.height, LineHeight(p.span->size));
            blockWidth = std::max(blockWidth, line.width);
            // Spacing applies between lines, so the last one counts at its plain height: three
            // lines of 20 at a factor of 1.5 make 30 + 30 + 20 = 80.
            blockHeight += line.height * (i + 1 == lines.size() ? 1 : lineSpacing);
        }
        return {blockWidth, blockHeight};
    }

    // Pass 4, place: the measured lines aligned in rect, neighbouring pieces of one style as one run.
    void Place(TextAnchor alignment, Engine::Rect rect, Vector2 block, float lineSpacing,
               std::vector<TextRun>& out) const {
        out.clear();
        // The anchors must stay numbered row by row, three to a row: 5 is column 2 of row 1, right
        // and middle.
        const int column = static_cast<int>(alignment) % 3;  // left, centre, right
        const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
        // y grows upwards, so top is the block's upper edge and lines are placed downwards from
        // it. A block too tall for the rectangle overflows below, on both sides or above,
        // according to the row.
        float top = row == 0 ? rect.yMax() : row == 1 ? rect.Center().y + block.y / 2 : rect.yMin() + block.y;
        for (const Line& line : lines) {
            float x = column == 0   ? rect.xMin()
                      : column == 1 ? rect.Center().x - line.width / 2
                                    : rect.xMax() - line.width;
            const float bottom = top - line.height;
            for (size_t k = 0; k < line.pieces.size(); ++k) {
                const Piece& p = line.pieces[k];
                const RichSpan& s = *p.span;
                // Pieces join only when they come from the same span and line. The test on k keeps
                // the first piece of a line from being added to the last run of the line before.
                if (!out.empty() && k > 0 && line.pieces[k - 1].span == p.span) {
                    TextRun& run = out.back();
                    run.text += p.text;
                    run.box.width += p.width;
                } else {
                    // The box stands on the line's bottom with the height of its own size, so runs
                    // of different sizes on one line share their lower edge.
                    out.push_back({p.text,
                                   std::string(font),
                                   s.size,
                                   s.bold,
                                   s.color,
                                   {x, bottom, p.width, LineHeight(s.size)},
                                   s.colorTagged});
                }
                x += p.width;
            }
            top -= line.height * lineSpacing;
        }
    }

private:
    struct Piece {
        const RichSpan* span;
        std::string text;
        float width;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };

    float Width(const RichSpan& s, std::string_view piece) const {
        // Measured at the size on the canvas and scaled back to local units: at scale 2, size 15
        // is measured as 30, and a result of 90 counts as 45.
        return fonts.Measure(font, s.size * scale, s.bold, piece).x / scale;
    }
    float LineHeight(float size) const { return fonts.LineHeight(font, size * scale) / scale; }

    void TrimLine(Line& line) const {
        // Loops because a line can end in several pieces of nothing but spaces. Those are removed
        // whole, and the first piece with visible text ends the loop.
        while (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            const size_t end = last.text.find_last_not_of(' ');
            if (end == std::string::npos) {
                line.width -= last.width;
                line.pieces.pop_back();
                continue;
            }
            if (end + 1 != last.text.size()) {
                last.text.erase(end + 1);
                const float w = Width(*last.span, last.text);
                line.width += w - last.width;
                last.width = w;
            }
            break;
        }
    }

    void Put(const RichSpan& s, std::string piece) {
        if (piece.empty()) return;
        Line& line = lines.back();
        float w = Width(s, piece);
        // The first piece of a line is taken whatever its width; wrapping it would only leave an
        // empty line behind.
        if (wrapWidth > 0 && !line.pieces.empty()) {
            const size_t end = piece.find_last_not_of(' ');
            // Trailing spaces may hang over the edge: at width 100, a line of 60 still takes a
            // word that is 40 wide without its space.
            const float visible = end == std::string::npos
                                      ? 0
                                      : (end + 1 == piece.size() ? w : Width(s, piece.substr(0, end + 1)));
            if (line.width + visible > wrapWidth + 1e-3f) {
                TrimLine(line);
                lines.emplace_back();
                const size_t start = piece.find_first_not_of(' ');
                // Spaces alone are dropped at a wrap, and the new line stays open for the next
                // word.
                if (start == std::string::npos) return;
                if (start > 0) {
                    piece.erase(0, start);
                    w = Width(s, piece);
                }
            }
        }
        // Fetched again because emplace_back may have moved the lines, leaving the earlier
        // reference dangling.
        Line& target = lines.back();
        target.pieces.push_back({&s, std::move(piece), w});
        target.width += w;
    }

    // A word wider than a whole line is broken between characters rather than left sticking out.
    void AddPiece(const RichSpan& s, std::string piece) {
        if (wrapWidth <= 0 || piece.empty()) return Put(s, std::move(piece));
        const size_t end = piece.find_last_not_of(' ');
        if (end == std::string::npos || Width(s, piece.substr(0, end + 1)) <= wrapWidth + 1e-3f)
            return Put(s, std::move(piece));
        std::string chunk;
        for (size_t i = 0; i < piece.size();) {
            // Steps by whole UTF-8 characters, so a break never falls inside one.
            const size_t len = Utf8::CharacterBytes(piece, i);
            std::string next = chunk + piece.substr(i, len);
            // A chunk holds at least one character, even one wider than the line, and a space
            // never starts a new chunk. With characters of 30 in a width of 100, "abcdefg" becomes
            // "abc", "def" and "g", which Put then sets on separate lines.
            if (!chunk.empty() && piece[i] != ' ' && Width(s, next) > wrapWidth + 1e-3f) {
                Put(s, std::move(chunk));
                chunk = piece.substr(i, len);
            } else {
                chunk = std::move(next);
            }
            i += len;
        }
        Put(s, std::move(chunk));
    }

    IFontService& fonts;
    std::string_view font;
    float scale;
    float wrapWidth;
    // One empty line from the start, so lines.back() is valid and an empty text is still one line
    // high.
    std::vector<Line> lines{1};
};

}  // namespace

// Sizes are scaled by sizeFactor. With a null out it only measures, and rect is not used. The
// spans stay alive here to the end because the setter's pieces point into them.
Vector2 Text::LayOut(float sizeFactor, float wrapWidth, Engine::Rect rect, std::vector<TextRun>* out) const {
    const std::vector<Span> spans = Parse(sizeFactor);
    LineSetter setter(font, CanvasScale(), wrapWidth);
    setter.Break(SplitWords(spans));
    const Vector2 block = setter.Measure(PlayerSize(fontSize * sizeFactor), lineSpacing);
    if (out) setter.Place(alignment, rect, block, lineSpacing, *out);
    return block;
}

void Text::Relayout() {
    Engine::Rect rect = Rect().GetRect();
    float factor = 1;
    float wrapWidth = wrap ? rect.width : 0;
    if (bestFit && fontSize > minSize) {
        auto fits = [&](float f) {
            Vector2 size = LayOut(f, wrapWidth, rect, nullptr);
            // When wrapping, only the height is tested, since Break already keeps lines to the
            // width.
            return size.y <= rect.height + 1e-3f && (wrap || size.x <= rect.width + 1e-3f);
        };
        if (!fits(1)) {
            float lo = minSize / fontSize, hi = 1;
            if (fits(lo)) {
                // Halving keeps lo a factor that fits and hi one that does not. From a size of 40
                // with a minimum of 10 the range is 0.25 to 1, and ten steps narrow it to under
                // 0.001.
                for (int i = 0; i < 10; ++i) {
                    float mid = (lo + hi) / 2;
                    (fits(mid) ? lo : hi) = mid;
                }
            }
            // Either the largest factor found to fit or, when even the minimum does not fit, that
            // minimum, with the text overflowing.
            factor = lo;
        }
    }
    LayOut(factor, wrapWidth, rect, &runs);
    runsDirty = false;
    runsForSize = rect.Size();
    runsForScale = CanvasScale();
    runsForColor = color;
}

const std::vector<TextRun>& Text::Runs() {
    if (runsDirty || runsEpoch != RectTransform::Epoch()) {
        // A moved epoch alone does not force a new layout. The runs are in local units, so a label
        // that only changed position keeps them, and Draw applies the matrix.
        if (runsDirty || Rect().Size() != runsForSize || CanvasScale() != runsForScale) Relayout();
        runsEpoch = RectTransform::Epoch();
    }
    // A recolour (a fade) reaches the runs that carry the label's colour, without laying out again.
    if (color != runsForColor) {
        for (TextRun& run : runs)
            if (!run.colorTagged) run.color = color;
        runsForColor = color;
    }
    return runs;
}

// An entry holds for one wrap width and one canvas scale, until Changed drops it. The factor is 1,
// so preferred sizes ignore best fit.
Vector2 Text::Measured(Measure& cache, float wrapWidth) const {
    const float scale = CanvasScale();
    if (!cache.valid || cache.wrapWidth != wrapWidth || cache.scale != scale)
        cache = {LayOut(1, wrapWidth, {}, nullptr), wrapWidth, scale, true};
    return cache.size;
}

float Text::PlainWidth(std::string_view piece) const {
    if (piece.empty()) return 0;
    const float scale = CanvasScale();
    // Uses the regular weight and takes the piece literally, so tags in it would be measured as
    // text.
    return Application::Fonts().Measure(font, PlayerSize(fontSize) * scale, false, piece).x / scale;
}

float Text::PreferredWidth() const {
    return Measured(measuredUnwrapped, 0).x;
}

float Text::PreferredHeight() const {
    if (!wrap) return Measured(measuredUnwrapped, 0).y;
    // Depends on the rectangle's present width, so the width must be settled before this height is
    // asked for. The separate cache keeps PreferredWidth from evicting it.
    return Measured(measuredWrapped, Rect().GetRect().width).y;
}

// Empty because the text goes to the renderer through DrawText in Draw, not as a mesh.
void Text::PopulateMesh(VertexHelper&) {}

void Text::Draw(IRenderer& renderer, float alpha) {
    const auto& list = Runs();
    if (list.empty()) return;
    Matrix2D m = Rect().LocalToWorldMatrix();
    // The length of a transformed unit vector is the vertical scale, which turns font size and
    // outline width into pixels: size 20 at scale 1.5 is drawn at 30.
    float worldScale = m.ApplyVector({0, 1}).Length();
    Color tintColor = Tint();
    auto emit = [&](const TextRun& run, Vector2 offset, Color c, bool withOutline) {
        TextDraw td;
        td.text = run.text;
        td.font = run.font;
        td.pixelSize = run.fontSize * worldScale;
        td.bold = run.bold;
        td.color = c;
        if (withOutline && outlineColor.a > 0 && outlineWidth > 0) {
            td.outlineColor = outlineColor.WithAlpha(outlineColor.a * alpha);
            td.outlinePixels = outlineWidth * worldScale;
        }
        const Engine::Rect& b = run.box;
        const Vector2 local[4] = {
            {b.xMin(), b.yMax()}, {b.xMax(), b.yMax()}, {b.xMax(), b.yMin()}, {b.xMin(), b.yMin()}};
        for (int i = 0; i < 4; ++i)
            td.corners[i] = RectTransform::WorldToScreenPoint(m.Apply(local[i] + offset));
        renderer.DrawText(td);
    };
    for (const TextRun& run : list) {
        // Runs of spaces have done their part in placing their neighbours and have nothing to
        // draw.
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        Color c = run.color * tintColor;
        c.a *= alpha;
        // The shadow goes first to lie beneath the text, and without the outline. Its alpha is
        // multiplied by the text's final alpha, so both fade together: 0.5 under a text at 0.5 is
        // drawn at 0.25.
        if (shadowColor.a > 0) emit(run, shadowOffset, shadowColor.WithAlpha(shadowColor.a * c.a), false);
        emit(run, {}, c, true);
    }
}

}  // namespace Engine
