/*
 * Puts together the game's popups out of shared cards, buttons and text nodes, and files them in
 * the scene's registry under the ids they are opened by. Build makes the cards in turn and takes
 * the gift, reward and consent popups from two other builders. A popup function lays out nodes on
 * a card, adds the popup component, hands it pointers to the parts it works with, ties the clicks
 * to it and finishes the card. The results meet in the shared GameScene: the coins popup reads the
 * advert button from it, so the play area has to be built first. Wire comes last, as it joins the
 * rating card from Build to the prompt from BuildRatePrompt.
 */
#include "app/scene/PopupsSceneBuilder.h"

#include <tuple>

#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/ButtonNames.h"
#include "app/scene/CardFit.h"
#include "app/scene/DailySceneBuilder.h"
#include "engine/Layout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "framework/Popup.h"
#include "framework/SoundManager.h"
#include "framework/ToggleSlider.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "screens/DailyGiftPopup.h"
#include "screens/DictionaryPopup.h"
#include "screens/ExtraWordsPopup.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/LevelCompletePopup.h"
#include "screens/NotEnoughCoinsPopup.h"
#include "screens/RateAppPrompt.h"
#include "screens/RewardAdGrantedPopup.h"
#include "screens/ScrollCue.h"
#include "screens/SettingsPopup.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// A cue that the view scrolls: a fade of the card's colour over its top and its foot, each shown
// while more lies beyond that edge, the foot's with an arrow.
ScrollCue* AddScrollCue(UiKit& kit, Engine::ScrollView* scroll) {
    const Theme& theme = kit.GetTheme();
    constexpr int kStrips = 8;
    constexpr float kStripHeight = 10;
    auto fade = [&](const std::string& name, bool top) {
        // The fade hangs on the scroll view's own object and not on its content, so it stays at
        // the edge while the text moves beneath it.
        Object* edge = kit.GetScene().CreateObject(name, &scroll->GameObject());
        // The same y serves as anchor and pivot: 1 pins the fade to the top edge, 0 to the bottom.
        // With the anchors stretched from 0 to 1 across, a width of 0 means as wide as the view,
        // and the height comes to 8 * 10 = 80.
        const float y = top ? 1.f : 0.f;
        edge->Rect().SetAnchors({0, y}, {1, y});
        edge->Rect().SetPivot({0.5f, y});
        edge->Rect().SetSizeDelta({0, kStrips * kStripHeight});
        edge->Rect().SetAnchoredPosition({0, 0});
        // Strips from the edge inwards, each a little clearer: the text fades into the card.
        for (int i = 0; i < kStrips; ++i) {
            // Opacity falls evenly from the edge: strip 0 has 0.95, strip 4 has 0.95 * (1 - 4/8) =
            // 0.475, and strip 7 about 0.12, so the innermost strip nearly vanishes.
            const float alpha = 0.95f * (1 - static_cast<float>(i) / kStrips);
            const float offset = static_cast<float>(i) * kStripHeight;
            // y grows upwards, so the top fade steps down with negative offsets and the bottom one
            // steps up. Strip 3 sits at -30 under the top edge or at +30 over the bottom one.
            Object* strip =
                kit.Node(edge, "strip", {0.5f, y}, {0, kStripHeight}, {0, top ? -offset : offset});
            // The node was made with a single anchor point and no width; spreading the anchors
            // from side to side is what gives the strip its width.
            strip->Rect().SetAnchors({0, y}, {1, y});
            // The strips lie over the text, so they must let the pointer through, or a drag that
            // starts near an edge would not reach the view.
            kit.AddImage(strip, theme.popupPanel.WithAlpha(alpha))->SetRaycastTarget(false);
        }
        // Both fades start hidden, so a text that fits its view shows no cue before the ScrollCue
        // has looked at it.
        edge->SetActive(false);
        return edge;
    };
    auto* cue = scroll->GameObject().AddComponent<ScrollCue>();
    cue->topFade = fade("scroll_fade_top", true);
    cue->bottomFade = fade("scroll_fade_bottom", false);
    // The arrow is a child of the bottom fade, so it appears and disappears with it and needs no
    // switching of its own.
    Object* arrow = kit.Node(cue->bottomFade, "more_below", {0.5f, 0}, {60, 50}, {0, 0});
    kit.AddText(arrow, theme.iconMore, theme.iconFont, 40, theme.popupButtonFace)->SetRaycastTarget(false);
    cue->scrollView = scroll;
    return cue;
}

}  // namespace

namespace {

// One switch row of the settings card: an icon, a caption and a sliding switch. The row is the switch
// (it has the switch's name): a click anywhere on it flips it, and the focus ring goes round it.
Tolvik::ToggleSlider* BuildSwitchRow(UiKit& kit, Object* panel, const std::string& name,
                                     const std::string& icon, const std::string& caption, float y) {
    const Theme& theme = kit.GetTheme();
    Object* row = kit.Node(panel, name, {0.5f, 1}, {760, 124}, {0, y});  // 130 apart: rows never overlap
    Centre(row);
    kit.AddImage(row, Color::Clear(), Image::Shape::Rounded, 40);  // takes the clicks between the parts
    Object* glyph = kit.Node(row, "icon", {0, 0.5f}, {100, 100}, {50, 0});
    Centre(glyph);
    kit.AddText(glyph, icon, theme.iconFont, 58, theme.popupTitle);
    Object* label = kit.Node(row, "caption", {0, 0.5f}, {400, 90}, {120, 0});
    label->Rect().SetPivot({0, 0.5f});
    kit.AddText(label, caption, theme.boldFont, 54, theme.popupText, TextAnchor::MiddleLeft);

    // The row already carries the plain name, so the track gets a suffix; a search for the
    // switch's name then finds the row, where the ToggleSlider sits.
    Object* toggle = kit.Node(row, name + "_track", {1, 0.5f}, {200, 100}, {-110, 0});
    Centre(toggle);
    auto* track = kit.AddImage(toggle, theme.switchOff, Image::Shape::Rounded, 50);
    // The slide area covers the middle half of the track, from 50 to 150 of its 200. A knob 84
    // wide centred on either end of it leaves 50 - 42 = 8 to the end of the track. Change the
    // three widths together.
    Object* area = kit.Node(toggle, "slide_area", {0.5f, 0.5f}, {100, 80});
    Centre(area);
    Object* knob = kit.Node(area, "knob", {0.5f, 0.5f}, {84, 84});
    Centre(knob);
    auto* knobImage = kit.AddImage(knob, Color::White(), Image::Shape::Circle);
    knobImage->SetShadow({0, -4}, theme.panelShadow, 8);
    knob->AddComponent<Tolvik::ToggleSliderHandle>();
    // ON is centred at 50 and OFF at 150 along the track, the same places as the two ends of the
    // slide area.
    Object* on = kit.Node(toggle, "on", {0, 0.5f}, {100, 100}, {50, 0});
    Centre(on);
    auto* onText = kit.AddText(on, "ON", theme.boldFont, 30, Color::White());
    Object* off = kit.Node(toggle, "off", {1, 0.5f}, {100, 100}, {-50, 0});
    Centre(off);
    auto* offText = kit.AddText(off, "OFF", theme.boldFont, 30, theme.popupText);
    // The component sits on the row while its parts lie inside the track. The track was painted in
    // the off colour above, which matches handleOffColor, so a row that is still off looks right
    // from the start.
    auto* slider = row->AddComponent<Tolvik::ToggleSlider>();
    slider->handle = &knob->Rect();
    slider->handleSlideArea = &area->Rect();
    slider->handleAnimSpeed = 0.18f;
    slider->handleFollowsMouse = true;
    slider->handleColorGraphic = track;
    slider->handleOffColor = theme.switchOff;
    slider->handleOnColor = theme.popupButtonFace;
    slider->onText = onText;
    slider->offText = offText;
    return slider;
}

}  // namespace

PopupsSceneBuilder::PopupsSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// Makes the popups and registers them as it goes. Both the scene's fields and the registry hold
// the same pointers: the fields for code that needs the exact type, the registry for opening by
// id. Call it after the play area, whose advert button one of the cards takes, and before Wire,
// which reads ratePopup.
const PopupsArea& PopupsSceneBuilder::Build(DailySceneBuilder& daily, AdsSceneBuilder& ads) {
    game.popups.layer = kit.FillNode(game.canvas.root, "popups");
    game.popups.levelCompletePopup = BuildLevelCompletePopup();
    game.registry.popups.push_back({PopupId::kLevelComplete, game.popups.levelCompletePopup});
    game.popups.notEnoughCoinsPopup = BuildNotEnoughCoinsPopup();
    game.registry.popups.push_back({PopupId::kNotEnoughCoins, game.popups.notEnoughCoinsPopup});
    game.popups.dictionaryPopup = BuildDictionaryPopup();
    game.registry.popups.push_back({PopupId::kDictionary, game.popups.dictionaryPopup});
    game.popups.extraWordsPopup = BuildExtraWordsPopup();
    game.registry.popups.push_back({PopupId::kExtraWords, game.popups.extraWordsPopup});
    // These three cards belong to the daily and adverts builders; here they are just registered,
    // with no pointer put into game.popups by this function.
    game.registry.popups.push_back({PopupId::kDailyGift, daily.BuildGiftPopup()});
    game.registry.popups.push_back({PopupId::kRewardAdGranted, ads.BuildRewardPopup()});
    game.registry.popups.push_back({PopupId::kConsent, ads.BuildConsentPopup()});
    game.popups.settingsPopup = BuildSettingsPopup();
    game.popups.settingsPopup->privacyPolicyUrl = WORDGAME_PRIVACY_POLICY_URL;
    game.registry.popups.push_back({"settings", game.popups.settingsPopup});
    game.popups.ratePopup = BuildRatePopup();
    // The id has to stay the same as the popupId that BuildRatePrompt gives the prompt, since both
    // are written out as plain strings.
    game.registry.popups.push_back({"rate_app", game.popups.ratePopup});
    game.popups.quitPopup = BuildQuitPopup();
    game.registry.popups.push_back({KeyboardShortcuts::kQuitPopupId, game.popups.quitPopup});
    return game.popups;
}

// Lays the card out from the top by fixed distances: picture, level, points, total, category bar,
// then the lines that depend on the result. The texts start empty or with a sample value; the
// popup component gets a pointer to each one it has to fill.
LevelCompletePopup* PopupsSceneBuilder::BuildLevelCompletePopup() {
    PopupCard card = areas.BuildPopupCard("level_complete_popup", {920, 1460}, "");
    Object* panel = card.panel;
    // The pack's picture across the top of the card, with its name over it.
    Object* picture = kit.Node(panel, "pack_picture", {0.5f, 1}, {920, 400}, {0, 0});
    // With its pivot on the top edge, the picture hangs down from the card's top and takes up the
    // first 400 of its 1460.
    picture->Rect().SetPivot({0.5f, 1});
    picture->AddComponent<Engine::RectMask>();
    auto* pictureImage = kit.AddImage(picture, Color::White(), Image::Shape::Rounded, theme.popupCorner);
    pictureImage->SetCover(true);
    pictureImage->SetRaycastTarget(false);
    // The name on a dark band of its own: white letters read on any pack's picture.
    Object* nameBand = kit.Node(picture, "pack_name_band", {0.5f, 0}, {760, 110}, {0, 70});
    Centre(nameBand);
    kit.AddImage(nameBand, theme.coinPill, Image::Shape::Rounded, 55)->SetRaycastTarget(false);
    // The name keeps 40 clear at both sides of the band, which leaves 760 - 80 = 680 for the
    // letters; a longer name shrinks, down to size 30.
    Object* packName = kit.FillNode(nameBand, "pack_name", 40, 0, 40, 0);
    auto* packText = kit.AddText(packName, "", theme.boldFont, 66, Color::White());
    packText->SetBestFit(true, 30);
    packText->SetShadow(theme.textShadow, {0, -5});
    // The pack's name stands in for the heading, so the card's own title, made with an empty
    // string, is switched off.
    card.title->GameObject().SetActive(false);

    Object* level = kit.Node(panel, "level_text", {0.5f, 1}, {840, 100}, {0, -470});
    Centre(level);
    auto* levelText = kit.AddText(level, "", theme.boldFont, 64, theme.popupTitle);
    levelText->SetBestFit(true, 30);

    Object* points = kit.Node(panel, "game_points", {0.5f, 1}, {520, 110}, {0, -575});
    Centre(points);
    // The trophy and the count are centred together, however wide the count grows.
    auto* pointsRow = points->AddComponent<Engine::HorizontalLayout>();
    pointsRow->spacing = 16;
    pointsRow->childAlignment = TextAnchor::MiddleCenter;
    pointsRow->controlChildWidth = true;
    Object* trophy = kit.Node(points, "trophy", {0, 0.5f}, {100, 100});
    Centre(trophy);
    // The row sets its children's widths from their LayoutElements, so the trophy has to state its
    // 100. With a count 150 wide the pair takes 100 + 16 + 150 = 266 and starts 127 into the 520
    // wide row.
    trophy->AddComponent<Engine::LayoutElement>()->preferredWidth = 100;
    kit.AddImage(trophy, theme.coinGold, Image::Shape::Circle)->SetRaycastTarget(false);
    kit.Label(trophy, "icon", theme.iconTrophy, theme.iconFont, 54, theme.costText);
    Object* pointsLabel = kit.Node(points, "game_points_text", {0, 0.5f}, {100, 110});
    pointsLabel->AddComponent<Engine::LayoutElement>();  // its width: the count's last value's (the popup's)
    auto* pointsText =
        kit.AddText(pointsLabel, "+0", theme.boldFont, 84, theme.popupText, TextAnchor::MiddleLeft);
    Object* total = kit.Node(panel, "total_points_text", {0.5f, 1}, {800, 60}, {0, -670});
    Centre(total);
    auto* totalText = kit.AddText(total, "", theme.regularFont, 40, theme.popupMutedText);
    totalText->SetBestFit(true, 26);

    Object* category = kit.Node(panel, "category_text", {0.5f, 1}, {760, 70}, {0, -760});
    Centre(category);
    auto* categoryText = kit.AddText(category, "", theme.regularFont, 46, theme.popupMutedText);
    categoryText->SetBestFit(true, 24);

    // The bar is moved 40 to the left to make room for the prize coin: its right end lies at -40 +
    // 320 = 280, and the coin, 96 wide around 330, begins at 282. Widening either one makes them
    // overlap.
    Object* sliderObject = kit.Node(panel, "category_progress", {0.5f, 1}, {640, 56}, {-40, -845});
    Centre(sliderObject);
    kit.AddImage(sliderObject, theme.popupChip, Image::Shape::Rounded, 28)->SetRaycastTarget(false);
    Object* fill = kit.FillNode(sliderObject, "fill");
    auto* bar = kit.AddImage(fill, theme.coinGold, Image::Shape::Rounded, 28);
    bar->SetRaycastTarget(false);
    auto* slider = sliderObject->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    // The slider shows progress and takes no input, so a player can't drag it.
    slider->interactable = false;
    Object* prize = kit.Coin(panel, "category_prize", 96, {0.5f, 1}, {330, -845});
    Centre(prize);

    // The lines under the bar, stacked by the popup as they apply.
    Object* complete = kit.Node(panel, "category_complete_text", {0.5f, 1}, {800, 80}, {0, -940});
    Centre(complete);
    auto* completeText = kit.AddText(complete, "", theme.boldFont, 52, theme.popupTitle);
    completeText->SetBestFit(true, 28);
    Object* nextCategory = kit.Node(panel, "next_category_text", {0.5f, 1}, {800, 70}, {0, -1030});
    Centre(nextCategory);
    auto* nextCategoryText = kit.AddText(nextCategory, "", theme.regularFont, 44, theme.popupText);
    nextCategoryText->SetBestFit(true, 26);
    // The text and its coin are placed as a pair: the text spans -240 to 320, and the coin, 80
    // wide around -280, ends at -240 where the text begins.
    Object* extra = kit.Node(panel, "extra_words_text", {0.5f, 1}, {560, 80}, {40, -920});
    Centre(extra);
    auto* extraText = kit.AddText(extra, "", theme.boldFont, 48, theme.popupTitle);
    extraText->SetBestFit(true, 24);
    Object* marker = kit.Coin(panel, "extra_words_coin", 80, {0.5f, 1}, {-280, -920});
    Centre(marker);

    auto* next = areas.BuildPopupButton(panel, "next_button", "PLAY LEVEL 2");
    // The play button is moved right to share the foot of the card with the level list button. It
    // spans -230 to 370, so the round button around -330 has room up to a width of 200, and that
    // width is the theme's button height.
    next->GameObject().Rect().SetSizeDelta({600, theme.popupButtonHeight});
    next->GameObject().Rect().SetAnchoredPosition({70, 80});
    auto* back = kit.IconButton(panel, "level_complete_back_button", theme.iconLevels,
                                theme.popupButtonHeight, {0.5f, 0}, {-330, 80 + theme.popupButtonHeight / 2});
    // Centring the pivot makes the position above mean the button's middle, which is why half a
    // button height was added to the 80 that the play button uses: the two then stand on the same
    // line.
    Centre(&back->GameObject());
    back->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";

    auto* popup = card.root->AddComponent<LevelCompletePopup>();
    popup->backgroundImage = pictureImage;
    popup->packNameText = packText;
    popup->levelText = levelText;
    popup->categoryText = categoryText;
    popup->extraWordsText = extraText;
    popup->extraWordsCoinMarker = &marker->Rect();
    // The label is looked up by its name and used at once, so the button must keep a child called
    // "caption".
    popup->nextLevelButtonText = next->GameObject().Find("caption")->GetComponent<Text>();
    popup->gamePointsText = pointsText;
    popup->totalPointsText = totalText;
    popup->categoryCompleteText = completeText;
    popup->nextCategoryText = nextCategoryText;
    popup->panel = panel;
    popup->levelListButton = &back->GameObject();
    popup->categoryProgressSlider = slider;
    popup->categoryProgressBar = bar;
    popup->categoryCoinPrizeIcon = &prize->Rect();
    // The handlers capture a bare pointer to the popup, so their subscriptions are handed to the
    // popup's own object and not to the buttons.
    popup->GameObject().Keep(next->OnClick.Subscribe([popup] { popup->OnPlayNextClicked(); }));
    popup->GameObject().Keep(back->OnClick.Subscribe([popup] { popup->OnBackClicked(); }));
    // Finishing comes after the component has its fields and handlers. The other functions here
    // that start from BuildPopupCard keep the same order.
    areas.FinishPopup(popup, card);
    return popup;
}

// Builds the card with the wording for no advert, Message(false, 0), as its first text. The popup
// keeps the message, the button's caption and the close button, so that it can change them when it
// is shown with an offer.
NotEnoughCoinsPopup* PopupsSceneBuilder::BuildNotEnoughCoinsPopup() {
    PopupCard card = areas.BuildPopupCard("not_enough_coins_popup", {860, 760}, "Not Enough Coins");
    // The title keeps clear of the close button in the corner.
    card.title->Rect().SetSizeDelta({620, 140});
    Object* messageObject =
        kit.Node(card.panel, "message", {0.5f, 1}, {740, 260}, {0, -AreaKit::kMessageTop});
    auto* messageText = kit.AddText(messageObject, NotEnoughCoinsPopup::Message(false, 0), theme.regularFont,
                                    44, theme.popupText);
    // Wrapping has to be on for the fit below, as the height of the text follows from how it
    // breaks at a width of 740.
    messageText->SetWrap(true);
    // The last argument is the height the card needs besides its text: the space above the
    // message, the gap under it and the room for the button. A part added to the card has to be
    // added to this sum too.
    AreaKit::FitCardToText(card, messageText,
                           AreaKit::kMessageTop + AreaKit::kMessageGap + AreaKit::kButtonRoom);
    auto* button = areas.BuildPopupButton(card.panel, ButtonName::kOk, NotEnoughCoinsPopup::kOkCaption);
    button->GameObject().Rect().SetSizeDelta({640, theme.popupButtonHeight});
    auto* close = kit.IconButton(card.panel, ButtonName::kNotEnoughCoinsClose, theme.iconClose, 110, {1, 1},
                                 {-75, -75});
    Centre(&close->GameObject());
    close->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";

    auto* popup = card.root->AddComponent<NotEnoughCoinsPopup>();
    popup->messageText = messageText;
    popup->buttonCaption = button->GameObject().Find("caption")->GetComponent<Text>();
    popup->closeButton = &close->GameObject();
    popup->rewardAdButton = game.ads.rewardButton;  // the play area's, built before the popups
    popup->GameObject().Keep(button->OnClick.Subscribe([popup] { popup->OnMainButtonClicked(); }));
    // The corner button reports the popup as cancelled, while the main button leaves the outcome
    // to OnMainButtonClicked.
    popup->GameObject().Keep(
        close->OnClick.Subscribe([popup] { popup->Hide(Tolvik::Popup::Cancelled::Yes); }));
    areas.FinishPopup(popup, card);
    return popup;
}

SettingsPopup* PopupsSceneBuilder::BuildSettingsPopup() {
    PopupCard card = areas.BuildPopupCard("settings_popup", {860, 1500}, "SETTINGS");
    // The four rows step down by 130 with a height of 124, so 6 stays free between them. The last
    // one ends at -722 and the privacy button begins at -750; a fifth row means moving everything
    // below it.
    auto* music = BuildSwitchRow(kit, card.panel, "music_toggle", theme.iconMusic, "Music", -270);
    auto* sound = BuildSwitchRow(kit, card.panel, "sound_toggle", theme.iconSound, "Sound", -400);
    // These two switches are stored in the scene for whoever wires the accessibility settings; the
    // SettingsPopup component is given the music and sound switches alone.
    game.popups.largerTextToggle =
        BuildSwitchRow(kit, card.panel, "larger_text_toggle", theme.iconTextSize, "Larger text", -530);
    game.popups.reducedMotionToggle =
        BuildSwitchRow(kit, card.panel, "reduced_motion_toggle", theme.iconMotion, "Less motion", -660);

    // The button covers -750 to -850 and the key legend starts at -870. The legend is 400 tall and
    // ends at -1270, which leaves 230 of the 1500 for the close button.
    Object* privacy = kit.Node(card.panel, "privacy_button", {0.5f, 1}, {560, 100}, {0, -800});
    Centre(privacy);
    auto* privacyFace = kit.AddImage(privacy, theme.popupChip, Image::Shape::Rounded, 50);
    auto* privacyButton = privacy->AddComponent<Engine::Button>();
    privacyButton->targetGraphic = privacyFace;
    privacy->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    Object* shield = kit.Node(privacy, "icon", {0, 0.5f}, {80, 80}, {60, 0});
    Centre(shield);
    kit.AddText(shield, theme.iconPrivacy, theme.iconFont, 44, theme.popupTitle);
    kit.Label(kit.FillNode(privacy, "caption_area", 90, 0, 20, 0), "caption", "Privacy policy",
              theme.boldFont, 44, theme.popupTitle);
    // The keys, for a player at a keyboard.
    // The keys, for a player at a keyboard: a column of keys, right-aligned, beside what they do.
    Object* legend = kit.Node(card.panel, "key_legend", {0.5f, 1}, {720, 400}, {0, -870});
    legend->Rect().SetPivot({0.5f, 1});
    // The columns stand at opposite sides of the legend: 250 and 440 out of 720 leave a gutter of
    // 30 between the keys and their meanings.
    Object* keys = kit.Node(legend, "keys", {0, 1}, {250, 400});
    keys->Rect().SetPivot({0, 1});
    Object* actions = kit.Node(legend, "actions", {1, 1}, {440, 400});
    actions->Rect().SetPivot({1, 1});
    for (auto [column, text, font, color, alignment] :
         {std::tuple{keys, KeyboardShortcuts::kLegendKeys, theme.boldFont, theme.popupText,
                     TextAnchor::UpperRight},
          std::tuple{actions, KeyboardShortcuts::kLegendActions, theme.regularFont, theme.popupMutedText,
                     TextAnchor::UpperLeft}}) {
        // A key and its action meet on one line just because both columns use the same size,
        // spacing and top edge. The two legend strings must therefore have the same number of
        // lines, in the same order.
        Text* lines = kit.AddText(column, text, font, 35, color, alignment);
        lines->SetLineSpacing(1.05f);
        lines->SetBestFit(true, theme.textFloor);  // larger text: both columns shrink alike to the card
    }
    auto* close = areas.BuildPopupButton(card.panel, "settings_close_button", "CLOSE");

    auto* popup = card.root->AddComponent<SettingsPopup>();
    popup->musicToggle = music;
    popup->soundToggle = sound;
    popup->GameObject().Keep(privacyButton->OnClick.Subscribe([popup] { popup->OnPrivacyPolicyClicked(); }));
    AreaKit::CloseOnButtonAndBackdrop(popup, close, card);
    areas.FinishPopup(popup, card);
    return popup;
}

// Builds the question with its two answers but gives the buttons no handlers. Wire finds them
// later by the paths "panel/rate_button" and "panel/rate_later_button", so the names used here and
// there must change together.
Tolvik::Popup* PopupsSceneBuilder::BuildRatePopup() {
    PopupCard card = areas.BuildPopupCard("rate_popup", {860, 820}, "ENJOYING THE GAME?");
    Object* thumb = kit.Node(card.panel, "icon", {0.5f, 1}, {160, 160}, {0, -270});
    Centre(thumb);
    kit.AddText(thumb, theme.iconRate, theme.iconFont, 120, theme.coinGold)->SetOutline(theme.coinRim, 3);
    Object* message = kit.Node(card.panel, "message", {0.5f, 0.5f}, {740, 150}, {0, -40});
    auto* messageText = kit.AddText(message, "Tell others what you think: rate the game, it takes a moment.",
                                    theme.regularFont, 44, theme.popupText);
    messageText->SetWrap(true);
    auto* rate = areas.BuildPopupButton(card.panel, "rate_button", "RATE");
    rate->GameObject().Rect().SetSizeDelta({380, theme.popupButtonHeight});
    // The two answers share one line: RATE covers 10 to 390 and LATER -370 to -70, which leaves 80
    // between them and keeps both inside the card's half width of 430.
    rate->GameObject().Rect().SetAnchoredPosition({200, 70});
    auto* later = areas.BuildPopupButton(card.panel, "rate_later_button", "LATER");
    later->GameObject().Rect().SetSizeDelta({300, theme.popupButtonHeight});
    later->GameObject().Rect().SetAnchoredPosition({-220, 70});
    // Both buttons come from the same call and look alike at first; the paler face and darker
    // caption mark LATER as the lesser choice.
    later->GetComponent<Image>()->SetColor(theme.popupChip);
    later->GameObject().Find("caption")->GetComponent<Text>()->SetColor(theme.popupTitle);

    auto* popup = card.root->AddComponent<Tolvik::Popup>();
    popup->canAndroidBackClosePopup = true;
    areas.FinishPopup(popup, card);
    // The prompt's answers are the RateAppPrompt's; BindControls wires them.
    return popup;
}

// Builds a card whose text may be longer than its window: the description sits on the scrolled
// content, and the heading is passed to the popup along with it, so both can change with the word.
DictionaryPopup* PopupsSceneBuilder::BuildDictionaryPopup() {
    PopupCard card = areas.BuildPopupCard("dictionary_popup", {900, 1320}, DictionaryPopup::kTitle);
    Object* viewport = kit.FillNode(card.panel, "text_scroll_view", 70, 250, 70, 215);
    // AddScrollView fills this pointer in through its second argument, so the text can be added
    // only after that call.
    Object* content = nullptr;
    Engine::ScrollView* scroll = kit.AddScrollView(viewport, content);
    auto* description =
        kit.AddText(content, "", theme.regularFont, 46, theme.popupText, TextAnchor::UpperCenter);
    description->SetWrap(true);
    description->SetRichText(true);
    description->SetLineSpacing(1.1f);
    AddScrollCue(kit, scroll);
    auto* button = areas.BuildPopupButton(card.panel, ButtonName::kDictionaryClose, "CLOSE");

    auto* popup = card.root->AddComponent<DictionaryPopup>();
    popup->title = card.title;
    popup->description = description;
    popup->textScrollView = scroll;
    // Closing is the normal way out of this card, so the button reports it as not cancelled.
    popup->GameObject().Keep(
        button->OnClick.Subscribe([popup] { popup->Hide(Tolvik::Popup::Cancelled::No); }));
    AreaKit::CloseOnBackdropTap(popup, card);
    areas.FinishPopup(popup, card);
    return popup;
}

// Builds a card with two faces: a scrolling grid of found words and a message for when there are
// none. The popup gets both containers and the template of an entry, and the grid starts with no
// entries.
ExtraWordsPopup* PopupsSceneBuilder::BuildExtraWordsPopup() {
    PopupCard card = areas.BuildPopupCard("extra_words_popup", {900, 1080}, "EXTRA WORDS");
    Object* subtitle = kit.Node(card.panel, "subtitle", {0.5f, 1}, {780, 60}, {0, -228});
    kit.AddText(subtitle, "Valid words that are not on the board", theme.regularFont, 36,
                theme.popupMutedText)
        ->SetBestFit(true, 24);
    Object* reward = kit.Node(card.panel, "reward_note", {0.5f, 1}, {780, 52}, {0, -282});
    kit.AddText(reward, "Each one pays a coin when you complete the level", theme.boldFont, 34,
                theme.popupTitle)
        ->SetBestFit(true, 22);

    // One entry: a rounded chip with the word.
    Object* entry = kit.Node(game.canvas.templates, "extra_word", {0.5f, 0.5f}, {236, 96});
    // The entry is made under the canvas's templates and not in the list, so it takes up no cell
    // itself. Its corner radius of 48 is half its height of 96, which gives fully round ends.
    kit.AddImage(entry, theme.popupChip, Image::Shape::Rounded, 48)->SetRaycastTarget(false);
    Object* label = kit.FillNode(entry, "word", 16, 0, 16, 0);
    kit.AddText(label, "", theme.boldFont, 46, theme.popupTitle)->SetBestFit(true, 22);

    Object* viewport = kit.FillNode(card.panel, "extra_words_scroll_view", 50, 250, 50, 330);
    Object* list = nullptr;
    AddScrollCue(kit, kit.AddScrollView(viewport, list));
    auto* grid = list->AddComponent<Engine::GridLayout>();
    // The cell has the same size as the entry template, 236 by 96; change them together. Three
    // columns and two gaps make 3 * 236 + 2 * 22 = 752, which fits the 800 that the view keeps of
    // the card's 900.
    grid->cellSize = {236, 96};
    grid->spacing = {22, 22};
    grid->padding = {12, 12, 10, 10};
    grid->constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;

    // The star, the caption and the hint share one parent, so the popup can show or hide the whole
    // message by switching a single object.
    Object* none = kit.Node(card.panel, "no_words", {0.5f, 0.5f}, {780, 460}, {0, -20});
    Object* star = kit.Node(none, "icon", {0.5f, 1}, {180, 180}, {0, -20});
    kit.AddText(star, theme.iconExtraWords, theme.iconFont, 170, theme.popupButtonFace);
    Object* noneTitle = kit.Node(none, "caption", {0.5f, 0.5f}, {780, 80}, {0, -40});
    kit.AddText(noneTitle, "No extra words yet", theme.boldFont, 54, theme.popupText);
    Object* noneText = kit.Node(none, "hint", {0.5f, 0}, {700, 130}, {0, 20});
    kit.AddText(noneText, "Spell a valid word that is not on the board to add it here.", theme.regularFont,
                38, theme.popupMutedText)
        ->SetWrap(true);
    auto* button = areas.BuildPopupButton(card.panel, ButtonName::kExtraWordsClose, "CLOSE");

    auto* popup = card.root->AddComponent<ExtraWordsPopup>();
    popup->noWordsContainer = none;
    popup->extraWordsListContainer = list;
    popup->extraWordsTextTemplate = entry;
    popup->GameObject().Keep(
        button->OnClick.Subscribe([popup] { popup->Hide(Tolvik::Popup::Cancelled::No); }));
    AreaKit::CloseOnBackdropTap(popup, card);
    areas.FinishPopup(popup, card);
    return popup;
}

// Takes the ready message card, with "stay" as the action of its main button, and adds a second
// button above that one.
Tolvik::Popup* PopupsSceneBuilder::BuildQuitPopup() {
    // Staying is the wide default button (Enter, Escape and a tap beside the card all stay).
    Tolvik::Popup* popup = areas.BuildMessagePopup("quit_popup", "Quit the game?", "Your progress is saved.",
                                                   "stay_button", "KEEP PLAYING", "stay");
    Object* panel = popup->GameObject().Find("panel");
    // Quitting stands over it; the card grows by that row.
    constexpr float kQuitHeight = 120, kQuitGap = 30;
    // The card's height is worked out from its text plus a fixed part, so the new row is added to
    // that part: 120 + 30 = 150. Without it the quit button would run into the message.
    if (auto* fit = panel->GetComponent<CardFit>()) fit->fixedHeight += kQuitHeight + kQuitGap;
    Object* quit =
        kit.Node(panel, "quit_button", {0.5f, 0}, {520, kQuitHeight}, {0, AreaKit::kButtonRoom + kQuitGap});
    auto* face = kit.AddImage(quit, theme.popupChip, Image::Shape::Rounded, 60);
    auto* button = quit->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    quit->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    kit.Label(quit, "caption", "QUIT", theme.boldFont, 52, theme.popupTitle);
    // The click doesn't end the game here: it hides the popup with the quit action, which tells
    // whoever opened it that the player did not choose "stay".
    popup->GameObject().Keep(
        button->OnClick.Subscribe([popup] { popup->HideWithAction(KeyboardShortcuts::kQuitAction); }));
    return popup;
}

// Creates the prompt on an object under the given managers, apart from the card it opens. Call it
// before Wire, which takes the pointer stored here; the prompt refers to its card by id, so it
// does not need the card to exist yet.
RateAppPrompt* PopupsSceneBuilder::BuildRatePrompt(Object* managers) {
    game.popups.ratePrompt =
        kit.GetScene().CreateObject("rate_prompt", managers)->AddComponent<RateAppPrompt>();
    game.popups.ratePrompt->popupId = "rate_app";
    game.popups.ratePrompt->storeUrl = WORDGAME_STORE_URL;
    return game.popups.ratePrompt;
}

// Joins the rating card's two buttons to the prompt. Both Build and BuildRatePrompt must have run,
// since the card and the prompt are used without a check.
void PopupsSceneBuilder::Wire(const ManagerParts& /*managers*/) {
    RateAppPrompt* prompt = game.popups.ratePrompt;
    // A button that isn't found under this path is passed over, and its answer then does nothing.
    // The subscription is kept by the prompt's object, because the prompt is what the handler
    // points to, even though the button belongs to the card.
    if (auto* rate = game.popups.ratePopup->GameObject().Find("panel/rate_button"))
        prompt->GameObject().Keep(
            rate->GetComponent<Engine::Button>()->OnClick.Subscribe([prompt] { prompt->OnRateClicked(); }));
    if (auto* later = game.popups.ratePopup->GameObject().Find("panel/rate_later_button"))
        prompt->GameObject().Keep(
            later->GetComponent<Engine::Button>()->OnClick.Subscribe([prompt] { prompt->OnLaterClicked(); }));
}

}  // namespace ZedovIrod
