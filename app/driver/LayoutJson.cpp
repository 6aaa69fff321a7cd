#include "app/driver/LayoutJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "board/WordBoardCell.h"
#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/ToggleSlider.h"
#include "framework/game/Contrast.h"

namespace ZedovIrod {

namespace {

using Engine::Color;
using Engine::Object;
using Engine::Rect;
using Engine::Vector2;
using Json = nlohmann::ordered_json;

// Below this, a shape or a text is not seen.
constexpr float kInvisible = 0.02f;

struct Element {
    std::string name;
    std::string kind;
    Rect rect;
    std::string text;
    float fontPx = 0;
    Color ink;                       // straight colour with its alpha, laid over the paper once that is known
    Color outline = Color::Clear();  // an outline wide enough to read by, which then may stand for the ink
    Rect paperRect;
    Color paper;
    size_t shapesUnder = 0;     // how many of the shapes drawn so far lie under it
    size_t shapesBefore = 0;    // the shapes drawn before its children and what follows
    std::vector<Color> shades;  // translucent shapes drawn later over the whole of it
    bool interactive = false;
    std::string layer;
    const Object* object = nullptr;
};

// A shape drawn so far, for papers worked out without pixels.
struct Shape {
    Rect rect;
    Color color;
    const Object* object = nullptr;
};

Rect Bounds(const std::array<Vector2, 4>& points) {
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect ScreenRectOf(const Engine::RectTransform& rect) {
    Vector2 world[4];
    rect.GetWorldCorners(world);
    std::array<Vector2, 4> screen;
    for (size_t i = 0; i < 4; ++i) screen[i] = Engine::RectTransform::WorldToScreenPoint(world[i]);
    return Bounds(screen);
}

// A local rectangle of an object in screen pixels.
Rect ScreenRectOf(const Engine::RectTransform& rect, Rect local) {
    const std::array<Vector2, 4> corners{
        Vector2{local.xMin(), local.yMin()}, Vector2{local.xMax(), local.yMin()},
        Vector2{local.xMax(), local.yMax()}, Vector2{local.xMin(), local.yMax()}};
    std::array<Vector2, 4> screen;
    for (size_t i = 0; i < 4; ++i)
        screen[i] = Engine::RectTransform::WorldToScreenPoint(rect.LocalToWorld(corners[i]));
    return Bounds(screen);
}

std::optional<Rect> Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Color Over(Color top, Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// The colour that lay under a translucent shape, from the colour seen through it.
Color Unblend(Color seen, Color shape) {
    const float a = std::clamp(shape.a, 0.0f, 0.98f);
    auto channel = [a](float s, float c) { return std::clamp((s - a * c) / (1 - a), 0.0f, 1.0f); };
    return {channel(seen.r, shape.r), channel(seen.g, shape.g), channel(seen.b, shape.b), 1};
}

std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text.data();
}

bool Enabled(const Engine::Component* c) {
    return c && c->Enabled();
}

// A text's drawn runs in screen pixels, and the largest of their sizes.
struct TextBox {
    Rect rect;
    float fontPx = 0;
    Color color;
    Color outline = Color::Clear();
};

// An outline at least this wide (pixels) draws the letters' edges in a colour of its own.
constexpr float kReadableOutline = 1.5f;

std::optional<TextBox> DrawnText(Engine::Text& text) {
    if (text.GetText().empty()) return std::nullopt;
    const auto& runs = text.Runs();
    if (runs.empty()) return std::nullopt;
    const Engine::RectTransform& rect = text.GameObject().Rect();
    Rect local = runs[0].box;
    const Engine::TextRun* largest = &runs[0];
    for (const auto& run : runs) {
        const float x0 = std::min(local.xMin(), run.box.xMin()), y0 = std::min(local.yMin(), run.box.yMin());
        const float x1 = std::max(local.xMax(), run.box.xMax()), y1 = std::max(local.yMax(), run.box.yMax());
        local = {x0, y0, x1 - x0, y1 - y0};
        if (run.fontSize > largest->fontSize) largest = &run;
    }
    TextBox box;
    box.rect = ScreenRectOf(rect, local);
    // Local units to pixels: the label's own rectangle on screen against its local height.
    const float localHeight = rect.GetRect().height;
    const float scale = localHeight > 0 ? ScreenRectOf(rect).height / localHeight : 0;
    box.fontPx = largest->fontSize * scale;
    box.color = largest->color * text.Tint();
    if (text.OutlineColor().a > 0 && text.OutlineWidth() * scale >= kReadableOutline)
        box.outline = text.OutlineColor();
    return box;
}

class Walker {
public:
    Walker(const GameScene& game, int width, int height)
        : window{0, 0, static_cast<float>(width), static_cast<float>(height)} {
        if (game.managers.screenManager) {
            currentScreen = game.managers.screenManager->CurrentScreen();
            layer = game.managers.screenManager->CurrentScreenId();
            for (Tolvik::Screen* screen : game.managers.screenManager->screens)
                if (screen) screens[&screen->GameObject()] = screen;
        }
        if (game.managers.popupManager)
            for (const auto& info : game.managers.popupManager->popupInfos)
                if (info.popup) popups[&info.popup->GameObject()] = info.popupId;
        if (game.ads.layer) popups[game.ads.layer] = "adverts";
    }

    void Visit(Object& object, float alpha, Rect clip, const std::string& objectLayer) {
        if (!object.ActiveSelf()) return;
        std::string here = objectLayer;
        if (auto screen = screens.find(&object); screen != screens.end()) {
            if (screen->second != currentScreen) return;  // another screen, leaving or hidden
            here = screen->second->Id();
        }
        if (auto popup = popups.find(&object); popup != popups.end()) here = popup->second;
        for (const auto& c : object.Components()) {
            if (!c->Enabled()) continue;
            if (auto* group = dynamic_cast<Engine::AlphaGroup*>(c.get())) alpha *= group->Alpha();
            if (auto* mask = dynamic_cast<Engine::RectMask*>(c.get())) {
                auto inside = Intersect(clip, mask->ScreenRect());
                if (!inside) return;
                clip = *inside;
            }
        }
        if (alpha <= 0.001f) return;
        Add(object, alpha, clip, here);
        for (Object* child : object.Children()) Visit(*child, alpha, clip, here);
    }

    std::vector<Element> elements;
    std::vector<Shape> shapes;
    Rect window;
    std::string layer;  // the top screen's, for what lies over every screen (background, top bar)

private:
    void Add(Object& object, float alpha, Rect clip, const std::string& here) {
        auto* button = object.GetComponent<Engine::Button>();
        auto* toggle = object.GetComponent<Tolvik::ToggleSlider>();
        auto* field = object.GetComponent<Engine::TextField>();
        auto* cell = object.GetComponent<WordBoardCell>();
        auto* text = object.GetComponent<Engine::Text>();
        auto* image = object.GetComponent<Engine::Image>();
        const Rect rect = ScreenRectOf(object.Rect());
        auto shown = Intersect(rect, clip);
        if (!shown) return;

        const size_t before = shapes.size();
        if (Enabled(image)) {
            const Color c = image->GetColor() * image->Tint();
            if (c.a * alpha >= kInvisible) shapes.push_back({*shown, c.WithAlpha(c.a * alpha), &object});
        }

        Element e;
        e.shapesUnder = shapes.size();  // a label lies on its own object's shape
        e.shapesBefore = shapes.size();
        e.name = object.Name();
        e.object = &object;
        e.layer = here;
        e.rect = *shown;
        e.paperRect = *shown;
        if (Enabled(button) || Enabled(toggle)) {
            e.kind = "button";
            e.interactive = Enabled(button) ? button->IsInteractableInHierarchy()
                                            : Engine::AlphaGroup::InteractableInHierarchy(object);
            Label(object, alpha, e);
            if (e.text.empty() && Enabled(image))
                e.ink = (image->GetColor() * image->Tint()).WithAlpha(alpha);
        } else if (Enabled(field)) {
            e.kind = "field";  // its text is the value typed, or the placeholder
            e.interactive = field->CanFocus();
            Label(object, alpha, e);
        } else if (Enabled(cell)) {
            e.kind = "cell";
            Label(object, alpha, e);
        } else if (Enabled(text)) {
            auto box = DrawnText(*text);
            if (!box || box->color.a * alpha < kInvisible) return;
            auto inside = Intersect(box->rect, clip);
            if (!inside) return;
            e.kind = "text";
            e.rect = *inside;
            e.paperRect = *inside;
            e.text = text->GetText();
            e.fontPx = box->fontPx;
            e.ink = box->color.WithAlpha(box->color.a * alpha);
            e.outline = box->outline.WithAlpha(box->outline.a * alpha);
        } else if (Enabled(image)) {
            const Color c = image->GetColor() * image->Tint();
            if (c.a * alpha < kInvisible && image->Sprite().empty()) return;
            const bool fillsWindow = shown->width * shown->height >= 0.9f * window.width * window.height;
            e.kind = !fillsWindow && object.GetComponentInChildren<Engine::Text>() ? "card" : "image";
            e.shapesUnder = before;
            e.ink = c.WithAlpha(c.a * alpha);
        } else {
            return;
        }
        elements.push_back(std::move(e));
    }

    // A button's or a cell's text: its first shown label.
    static void Label(Object& object, float alpha, Element& e) {
        for (Engine::Text* label : object.GetComponentsInChildren<Engine::Text>()) {
            if (!label->Enabled() || !label->GameObject().ActiveInHierarchy()) continue;
            auto box = DrawnText(*label);
            if (!box) continue;
            e.text = label->GetText();
            e.fontPx = box->fontPx;
            e.ink = box->color.WithAlpha(box->color.a * alpha);
            e.outline = box->outline.WithAlpha(box->outline.a * alpha);
            e.paperRect = box->rect;
            return;
        }
    }

    std::unordered_map<const Object*, Tolvik::Screen*> screens;
    std::unordered_map<const Object*, std::string> popups;
    const Tolvik::Screen* currentScreen = nullptr;
};

// The colour under a rectangle from the shapes drawn before it (pictures count as their tint).
Color PaperFromShapes(const std::vector<Shape>& shapes, size_t count, Rect rect) {
    Color paper = Color::Black();
    const Vector2 centre = rect.Center();
    for (size_t i = 0; i < count && i < shapes.size(); ++i)
        if (shapes[i].rect.Contains(centre)) paper = Over(shapes[i].color, paper);
    return paper;
}

Json RectJson(Rect r) {
    const long x0 = std::lround(r.xMin()), y0 = std::lround(r.yMin());
    return Json::array({x0, y0, std::lround(r.xMax()) - x0, std::lround(r.yMax()) - y0});
}

}  // namespace

std::string LayoutJson::Write(Engine::Scene& scene, const GameScene& game, const PaperSampler& paper) {
    scene.RunLayout();
    const int width = Engine::Application::ScreenWidth(), height = Engine::Application::ScreenHeight();
    Walker walker(game, width, height);
    for (Object* root : scene.Roots()) walker.Visit(*root, 1, walker.window, walker.layer);

    // Interactive: it takes a tap at its middle now, nothing over it catching the tap first.
    for (Element& e : walker.elements) {
        if (!e.interactive) continue;
        const Object* hit = scene.Events().RaycastTop(e.rect.Center());
        e.interactive = hit && hit->IsChildOf(e.object);
    }

    // What is drawn later over an element: a shade over it darkens its ink as it darkens its paper, and
    // an opaque shape over the whole of it hides it.
    std::vector<Element> shown;
    for (Element& e : walker.elements) {
        bool hidden = false;
        for (size_t i = e.shapesBefore; i < walker.shapes.size() && !hidden; ++i) {
            const Shape& s = walker.shapes[i];
            if (s.object->IsChildOf(e.object)) continue;
            const bool covers =
                s.rect.xMin() <= e.paperRect.xMin() + 0.5f && s.rect.yMin() <= e.paperRect.yMin() + 0.5f &&
                s.rect.xMax() >= e.paperRect.xMax() - 0.5f && s.rect.yMax() >= e.paperRect.yMax() - 0.5f;
            if (!covers) continue;
            if (s.color.a >= 0.99f) hidden = true;
            e.shades.push_back(s.color);
        }
        if (!hidden) shown.push_back(std::move(e));
    }
    walker.elements = std::move(shown);

    std::vector<Rect> rects;
    rects.reserve(walker.elements.size());
    for (const Element& e : walker.elements) rects.push_back(e.paperRect);
    std::vector<Color> papers = paper ? paper(rects) : std::vector<Color>{};
    for (size_t i = 0; i < walker.elements.size(); ++i) {
        Element& e = walker.elements[i];
        e.paper = i < papers.size() ? papers[i] : PaperFromShapes(walker.shapes, e.shapesUnder, e.paperRect);
        // Outlined letters read by whichever of fill and outline stands out more from the paper.
        if (e.outline.a >= kInvisible && Contrast::Ratio(Over(e.outline, e.paper), e.paper) >
                                             Contrast::Ratio(Over(e.ink, e.paper), e.paper))
            e.ink = e.outline;
        if (e.shades.empty()) continue;
        // The sampled paper is under the shades: take them off, lay the ink on it, and put them back.
        Color under = e.paper;
        for (auto shade = e.shades.rbegin(); shade != e.shades.rend(); ++shade)
            under = Unblend(under, *shade);
        Color ink = Over(e.ink, under);
        for (const Color& shade : e.shades) ink = Over(shade, ink);
        e.ink = ink;
    }

    Json elements = Json::array();
    for (const Element& e : walker.elements) {
        Json item = Json::object();
        item["name"] = e.name;
        item["kind"] = e.kind;
        item["rect"] = RectJson(e.rect);
        item["text"] = e.text;
        item["fontPx"] = std::round(e.fontPx * 10) / 10;
        item["ink"] = Hex(Over(e.ink, e.paper));
        item["paper"] = Hex(e.paper);
        item["interactive"] = e.interactive;
        item["layer"] = e.layer;
        elements.push_back(std::move(item));
    }
    Json out = Json::object();
    out["window"] = Json::array({width, height});
    out["elements"] = std::move(elements);
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ZedovIrod
