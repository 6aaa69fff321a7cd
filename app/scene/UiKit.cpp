/*
 * Builds the scene's widgets by creating an object under a parent, placing its rectangle, then
 * attaching image, text or button components coloured from the shared theme. The larger makers are
 * composed from the small ones: a label is a filling node plus text, and a coin or badge is nested
 * nodes with images. The kit keeps only references to the scene and theme, so both must outlive
 * it. Most makers return the component a caller will want to change later, not the object that
 * holds it.
 */
#include "app/scene/UiKit.h"

#include "engine/Layout.h"
#include "engine/RectMask.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::Vector2;

Object* UiKit::Node(Object* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    Object* o = scene.CreateObject(name, parent);
    o->Rect().Place(anchor, size, position);
    return o;
}

Object* UiKit::FillNode(Object* parent, const std::string& name, float left, float bottom, float right,
                        float top) {
    Object* o = scene.CreateObject(name, parent);
    o->Rect().Stretch(left, bottom, right, top);
    return o;
}

// The image keeps its default pointer handling, so decorative callers switch the raycast target
// off themselves. A radius of zero or less leaves the component's own corner setting untouched.
Image* UiKit::AddImage(Object* object, Color color, Image::Shape shape, float cornerRadius) {
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetShape(shape);
    if (cornerRadius > 0) image->SetCornerRadius(cornerRadius);
    return image;
}

Text* UiKit::AddText(Object* object, const std::string& value, const std::string& font, float size,
                     Color color, Engine::TextAnchor alignment) {
    auto* text = object->AddComponent<Text>();
    text->SetFont(font);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetText(value);
    // Text lies over button faces, so it must not take the press meant for the graphic beneath.
    text->SetRaycastTarget(false);
    return text;
}

Text* UiKit::Label(Object* parent, const std::string& name, const std::string& value, const std::string& font,
                   float size, Color color, Engine::TextAnchor alignment) {
    return AddText(FillNode(parent, name), value, font, size, color, alignment);
}

Object* UiKit::Coin(Object* parent, const std::string& name, float diameter, Vector2 anchor,
                    Vector2 position) {
    Object* coin = Node(parent, name, anchor, {diameter, diameter}, position);
    auto* rim = AddImage(coin, theme.coinRim, Image::Shape::Circle);
    rim->SetRaycastTarget(false);
    // The side insets and the vertical insets both add up to 0.18 of the diameter, so the face
    // stays round but sits slightly high, leaving a thicker rim below. At diameter 100 it is 82 by
    // 82, raised by 3.
    Object* face =
        FillNode(coin, "face", diameter * 0.09f, diameter * 0.12f, diameter * 0.09f, diameter * 0.06f);
    AddImage(face, theme.coinGold, Image::Shape::Circle)->SetRaycastTarget(false);
    Object* shine = Node(face, "shine", {0.36f, 0.66f}, {diameter * 0.22f, diameter * 0.22f});
    AddImage(shine, Color(1, 1, 1, 0.55f), Image::Shape::Circle)->SetRaycastTarget(false);
    return coin;
}

Engine::Button* UiKit::IconButton(Object* parent, const std::string& name, const std::string& icon,
                                  float diameter, Vector2 anchor, Vector2 position) {
    Object* o = Node(parent, name, anchor, {diameter, diameter}, position);
    auto* face = AddImage(o, theme.buttonFace, Image::Shape::Circle);
    face->SetShadow({0, -8}, theme.panelShadow, 14);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    Label(o, "icon", icon, theme.iconFont, diameter * 0.46f, theme.buttonIcon);
    return button;
}

Text* UiKit::CostBadge(Object* button, int cost) {
    // Every measure follows the button's width at this moment, so size the button first; a later
    // resize does not rescale the badge. A width of 136 gives a pill of about 117 by 57.
    float w = button->Rect().Size().x;
    // Tall enough that the price keeps clear of the pill's rim at the smallest windows.
    Object* pill = Node(button, "cost", {0.5f, 0}, {w * 0.86f, w * 0.42f}, {0, -w * 0.07f});
    auto* bg = AddImage(pill, theme.coinGold, Image::Shape::Rounded, w * 0.18f);
    bg->SetRaycastTarget(false);
    bg->SetShadow({0, -3}, theme.panelShadow, 6);
    Object* label = FillNode(pill, "amount");
    return AddText(label, std::to_string(cost), theme.boldFont, w * 0.23f, theme.costText);
}

Text* UiKit::CountBadge(Object* button, const std::string& name) {
    float w = button->Rect().Size().x;
    Object* dot = Node(button, name, {0.86f, 0.86f}, {w * 0.4f, w * 0.4f});
    auto* bg = AddImage(dot, theme.badge, Image::Shape::Circle);
    bg->SetRaycastTarget(false);
    Object* label = FillNode(dot, "count");
    // Starts at zero; the caller sets the real count through the returned text.
    return AddText(label, "0", theme.boldFont, w * 0.22f, theme.badgeText);
}

Engine::ScrollView* UiKit::AddScrollView(Engine::Object* viewport, Engine::Object*& content) {
    // Invisible, but it gives the viewport a graphic to catch drags that start between entries.
    AddImage(viewport, Engine::Color::Clear());
    viewport->AddComponent<Engine::RectMask>();
    content = GetScene().CreateObject("content", viewport);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, height added by the fitter extends downwards and the first
    // entry stays in place.
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    content->Rect().SetAnchoredPosition({0, 0});
    auto* fitter = content->AddComponent<Engine::SizeFitter>();
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    auto* scroll = viewport->AddComponent<Engine::ScrollView>();
    scroll->content = content;
    return scroll;
}

}  // namespace ZedovIrod
