#pragma once
// Small makers of the scene's building blocks (panels, labels, round icon buttons, coins) in the
// theme's look, so that every area of every screen is put together the same way.
#include <string>

#include "app/scene/Theme.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

namespace ZedovIrod {

// Anchored at a normalised point of the parent, but centred on its own middle.
inline void Centre(Engine::Object* o) {
    o->Rect().SetPivot({0.5f, 0.5f});
}

class UiKit {
public:
    UiKit(Engine::Scene& target, const Theme& look) : scene(target), theme(look) {}

    const Theme& GetTheme() const { return theme; }
    Engine::Scene& GetScene() const { return scene; }

    // An empty rectangle placed at a normalised point of its parent.
    Engine::Object* Node(Engine::Object* parent, const std::string& name,
                         Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 size = {100, 100},
                         Engine::Vector2 position = {});
    // An empty rectangle filling its parent (with insets left, bottom, right, top).
    Engine::Object* FillNode(Engine::Object* parent, const std::string& name, float left = 0,
                             float bottom = 0, float right = 0, float top = 0);
    Engine::Image* AddImage(Engine::Object* object, Engine::Color color,
                            Engine::Image::Shape shape = Engine::Image::Shape::Rectangle,
                            float cornerRadius = 0);
    Engine::Text* AddText(Engine::Object* object, const std::string& text, const std::string& font,
                          float size, Engine::Color color,
                          Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    // A child label filling its parent; it takes no pointer hits.
    Engine::Text* Label(Engine::Object* parent, const std::string& name, const std::string& text,
                        const std::string& font, float size, Engine::Color color,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
    // A coin: a gold disc with a rim and a shine.
    Engine::Object* Coin(Engine::Object* parent, const std::string& name, float diameter,
                         Engine::Vector2 anchor = {0.5f, 0.5f}, Engine::Vector2 position = {});
    // A round white button with an icon glyph and a soft shadow.
    Engine::Button* IconButton(Engine::Object* parent, const std::string& name, const std::string& icon,
                               float diameter, Engine::Vector2 anchor, Engine::Vector2 position);
    // A small pill under a button showing a coin and a price.
    // A viewport that scrolls its content child vertically, clipped to its rectangle and taking the
    // drags between the entries. The content is anchored to the viewport's top, as wide as it, and
    // grows downwards with what it holds.
    Engine::ScrollView* AddScrollView(Engine::Object* viewport, Engine::Object*& content);
    Engine::Text* CostBadge(Engine::Object* button, int cost);
    // A small round badge at a button's upper right corner showing a count.
    Engine::Text* CountBadge(Engine::Object* button, const std::string& name);

private:
    Engine::Scene& scene;
    const Theme& theme;
};

}  // namespace ZedovIrod
