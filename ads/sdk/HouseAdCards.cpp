/*
 * Draws the advert SDK's current state as scene objects under its overlay: a banner strip and a
 * full-screen card. Refresh is the way in: it reads the SDK's slots and full-screen record, builds
 * the strip or the card the first time one is needed, and from then on shows, hides and updates
 * the same objects. The fields remember what was drawn last, so layout, creatives and running
 * labels are written again only when they differ. Control goes back to the SDK at one point, the
 * click on the close button.
 */
#include "ads/sdk/HouseAdCards.h"

#include <algorithm>
#include <cmath>

#include "ads/sdk/HouseAdSdk.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace ZedovIrod::AdSdk {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// The gap around the banner's picture, in the strip (canvas units).
constexpr float kBannerInset = 8;

Object* Node(Object* parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position = {}) {
    Object* o = parent->GetScene().CreateObject(name, parent);
    o->Rect().Place(anchor, size, position);
    return o;
}

Object* Fill(Object* parent, const std::string& name, float l = 0, float b = 0, float r = 0, float t = 0) {
    Object* o = parent->GetScene().CreateObject(name, parent);
    o->Rect().Stretch(l, b, r, t);
    return o;
}

Image* AddImage(Object* o, Color colour, Image::Shape shape = Image::Shape::Rectangle, float radius = 0) {
    auto* image = o->AddComponent<Image>();
    image->SetColor(colour);
    image->SetShape(shape);
    if (radius > 0) image->SetCornerRadius(radius);
    return image;
}

Text* AddText(Object* o, const std::string& font, float size, Color colour,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* text = o->AddComponent<Text>();
    text->SetFont(font);
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(alignment);
    // Labels let touches through, so the icon text lying over the close button does not take the
    // click meant for the button's face.
    text->SetRaycastTarget(false);
    return text;
}

// `shown` is the caller's record of what this text displays, so later writes to the text have to
// come through here with the same string. A countdown then updates its text once a second, not
// once a frame.
void SetTextIfChanged(Text* text, std::string& shown, const std::string& value) {
    if (shown == value) return;
    shown = value;
    text->SetText(value);
}

const Color kInk(0.16f, 0.13f, 0.28f, 1);
const Color kWhite = Color::White();

}  // namespace

// Nothing is built yet. The SDK is held by reference and has to outlive this object.
HouseAdCards::HouseAdCards(HouseAdSdk& owner) : sdk(owner) {}

// Divides by the scale of the canvas around the overlay: 150 pixels at a scale of 1.5 are 100
// units. Without a canvas, or with a scale that is not positive, pixels count as units. The
// overlay must be set.
float HouseAdCards::PixelsToUnits(float pixels) const {
    Engine::Canvas* canvas = sdk.overlay->GetComponentInParent<Engine::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    return pixels / scale;
}

void HouseAdCards::BuildBanner() {
    banner = sdk.overlay->GetScene().CreateObject("house_banner", sdk.overlay);
    bannerFace = AddImage(banner, Color(0.36f, 0.27f, 0.72f, 1));
    Object* tag = Node(banner, "ad_tag", {0, 0.5f}, {64, 40}, {14, 0});
    AddImage(tag, Color(1, 0.8f, 0.25f, 1), Image::Shape::Rounded, 8)->SetRaycastTarget(false);
    AddText(Fill(tag, "label"), sdk.look.titleFont, 22, kInk)->SetText("AD");
    Object* picture = Node(banner, "picture", {1, 0.5f}, {120, 100}, {-14, 0});
    bannerPicture = AddImage(picture, kWhite, Image::Shape::Rounded, 10);
    bannerPicture->SetRaycastTarget(false);
    // The margins keep 96 units free on the left for the tag and 150 on the right for the picture.
    bannerHeadline = AddText(Fill(banner, "headline", 96, 0, 150, 0), sdk.look.titleFont, 40, kWhite,
                             TextAnchor::MiddleLeft);
    bannerHeadline->SetBestFit(true, 20);
    bannerBody = nullptr;
}

void HouseAdCards::BuildCard() {
    card = Fill(sdk.overlay, "house_advert");
    AddImage(Fill(card, "backdrop"), Color(0.03f, 0.02f, 0.08f, 0.86f));  // takes every touch
    Object* panel = Node(card, "panel", {0.5f, 0.5f}, {900, 1380});
    cardPanel = AddImage(panel, Color(0.36f, 0.27f, 0.72f, 1), Image::Shape::Rounded, 48);
    cardPanel->SetShadow({0, -16}, Color(0, 0, 0, 0.4f), 28);
    Object* tag = Node(panel, "ad_tag", {0, 1}, {170, 56}, {40, -40});
    AddImage(tag, Color(1, 0.8f, 0.25f, 1), Image::Shape::Rounded, 14)->SetRaycastTarget(false);
    cardTag = AddText(Fill(tag, "label"), sdk.look.titleFont, 30, kInk);
    Object* picture = Node(panel, "picture", {0.5f, 1}, {780, 620}, {0, -130});
    cardPicture = AddImage(picture, kWhite, Image::Shape::Rounded, 32);
    cardPicture->SetCover(true);
    cardPicture->SetRaycastTarget(false);
    cardHeadline =
        AddText(Node(panel, "headline", {0.5f, 1}, {800, 120}, {0, -790}), sdk.look.titleFont, 70, kWhite);
    cardHeadline->SetBestFit(true, 36);
    cardBody = AddText(Node(panel, "body", {0.5f, 1}, {780, 200}, {0, -930}), sdk.look.textFont, 44, kWhite);
    cardBody->SetWrap(true);
    rewardLine =
        AddText(Node(panel, "reward_line", {0.5f, 0}, {800, 110}, {0, 70}), sdk.look.titleFont, 52, kWhite);

    // The disc and the close button share one corner, size and offset, so Refresh has to keep just
    // one of them active.
    countdownDisc = Node(panel, "countdown", {1, 1}, {96, 96}, {-30, -30});
    AddImage(countdownDisc, Color(0, 0, 0, 0.35f), Image::Shape::Circle)->SetRaycastTarget(false);
    countdown = AddText(Fill(countdownDisc, "seconds"), sdk.look.titleFont, 46, kWhite);

    Object* close = Node(panel, "ad_close_button", {1, 1}, {96, 96}, {-30, -30});
    auto* face = AddImage(close, kWhite, Image::Shape::Circle);
    closeButton = close->AddComponent<Engine::Button>();
    closeButton->targetGraphic = face;
    AddText(Fill(close, "icon"), sdk.look.iconFont, 48, kInk)->SetText(sdk.look.closeIcon);
    HouseAdSdk* owner = &sdk;
    // The subscription is kept in a field so that the handler stays connected. It calls the SDK,
    // which decides whether the advert may be closed yet.
    closeClick = closeButton->OnClick.Subscribe([owner] { owner->CloseAdOnScreen(); });
}

// A creativeFor callback wins; otherwise the number wraps round the list, so number 7 with three
// creatives shows index 1. With an empty list a built-in advert appears in the default colour.
// `body` may be null, as it is for the banner.
void HouseAdCards::ShowCreative(int creative, Image* panel, Image* picture, Text* headline, Text* body) {
    HouseAdSdk::Creative shown;
    if (sdk.creativeFor)
        shown = sdk.creativeFor(creative);
    else if (!sdk.creatives.empty())
        shown = sdk.creatives[static_cast<size_t>(creative) % sdk.creatives.size()];
    else
        shown = {"Word Puzzles", "New packs of words are waiting for you.", "", shown.colour};
    panel->SetColor(shown.colour);
    picture->SetSprite(shown.picture);
    // Without this an advert that has no picture would leave a blank white box.
    picture->GameObject().SetActive(!shown.picture.empty());
    headline->SetText(shown.headline);
    if (body) body->SetText(shown.body);
}

void HouseAdCards::Refresh() {
    // The banner strip: its slot's size and position, while the SDK has one visible and loaded.
    const HouseAdSdk::Slot* shownBanner = nullptr;
    int shownBannerId = 0;
    // The map is walked in id order, so of several visible, loaded banners the one with the lowest
    // id is shown.
    for (auto& [id, slot] : sdk.slots)
        if (slot.format == HouseAdSdk::Format::Banner && slot.visible &&
            slot.state == HouseAdSdk::SlotState::Loaded) {
            shownBanner = &slot;
            shownBannerId = id;
            break;
        }
    if (shownBanner && !banner) BuildBanner();
    if (banner) {
        // The strip is hidden, not destroyed, and bannerSlot keeps its value, so the same banner
        // coming back at the same height needs no new layout.
        banner->SetActive(shownBanner != nullptr);
        // Laid out again when another banner shows or the window's scale changed (a live resize): the strip
        // keeps its height in pixels, and its picture stays inside it.
        const float height =
            shownBanner ? PixelsToUnits(static_cast<float>(shownBanner->size.height)) : bannerHeight;
        if (shownBanner && (shownBannerId != bannerSlot || std::fabs(height - bannerHeight) > 0.5f)) {
            // Has to be read before bannerSlot is overwritten. A change of height alone keeps the
            // creative.
            const bool newBanner = shownBannerId != bannerSlot;
            bannerSlot = shownBannerId;
            bannerHeight = height;
            if (bannerPicture) {
                // A strip 116 units high leaves 100 between the insets, so the picture becomes 120
                // by 100. The floor of 0 keeps a very low strip from giving a negative size.
                const float pictureHeight = std::max(0.f, bannerHeight - 2 * kBannerInset);
                bannerPicture->GameObject().Rect().SetSizeDelta({pictureHeight * 1.2f, pictureHeight});
            }
            const bool top = shownBanner->position == AdPosition::Top ||
                             shownBanner->position == AdPosition::TopLeft ||
                             shownBanner->position == AdPosition::TopRight;
            Engine::RectTransform& r = banner->Rect();
            // Both anchors lie on one edge and span its width, so a width delta of 0 means as wide
            // as the overlay, and the matching pivot makes the strip grow inwards from that edge.
            r.SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
            r.SetPivot({0.5f, top ? 1.f : 0.f});
            r.SetSizeDelta({0, bannerHeight});
            r.SetAnchoredPosition({0, 0});
            if (newBanner)
                ShowCreative(shownBanner->creative, bannerFace, bannerPicture, bannerHeadline, nullptr);
        }
    }

    // The full-screen card.
    const auto* full = sdk.fullScreen.get();
    if (full && !card) BuildCard();
    if (!card) return;
    card->SetActive(full != nullptr);
    if (!full) {
        // Forgetting the slot makes the next showing fill the card afresh, even for the same slot.
        cardSlot = 0;
        return;
    }
    const bool reward = full->format == HouseAdSdk::Format::Reward;
    if (cardSlot != full->slot) {
        cardSlot = full->slot;
        const HouseAdSdk::Slot* slot = sdk.FindSlot(full->slot);
        ShowCreative(slot ? slot->creative : 0, cardPanel, cardPicture, cardHeadline, cardBody);
        cardTag->SetText(reward ? "REWARD" : "ADVERT");
        // Puts the card above the banner strip, which may have been built after it.
        card->SetAsLastSibling();
    }
    const float wait = reward ? sdk.RewardSecondsLeft() : sdk.SecondsUntilClosable();
    // Rounding up shows 3 for 2.1 seconds left, so 0 is not reached while time remains.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(wait)));
    // An interstitial shows its countdown where the close button will be; a reward advert can always
    // be closed and counts down in its own line.
    const bool closable = reward || wait <= 0;
    countdownDisc->SetActive(!closable);
    closeButton->GameObject().SetActive(closable);
    if (!closable) SetTextIfChanged(countdown, countdownShown, seconds);
    rewardLine->GameObject().SetActive(reward);
    if (reward)
        SetTextIfChanged(rewardLine, rewardLineShown,
                         full->rewarded ? "Reward earned! Close to collect" : "Reward in " + seconds + " s");
}

}  // namespace ZedovIrod::AdSdk
