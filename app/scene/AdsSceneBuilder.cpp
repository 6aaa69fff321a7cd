/*
 * Puts the advert parts into the game scene and settles which advert settings the game runs with.
 * LoadSettings and SwitchOff are static and install the shared MobileAdsSettings instance;
 * BuildAdvertLayer reads it, so one of them comes first. The build steps leave their results in
 * game.ads, which is how BuildAdsManager finds the SDK that BuildAdvertLayer made. While the game
 * runs, the consent buttons pass the player's answer to the advert manager, and the claim button
 * hands over to the reward popup.
 */
#include "app/scene/AdsSceneBuilder.h"

#include <filesystem>

#include "ads/MobileAdsManager.h"
#include "ads/MobileAdsSettings.h"
#include "ads/sdk/HouseAdSdk.h"
#include "app/scene/ButtonNames.h"
#include "app/scene/HousePromotion.h"
#include "engine/Log.h"
#include "framework/Popup.h"
#include "framework/Screen.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "game/GameController.h"
#include "screens/RewardAdButton.h"
#include "screens/RewardAdGrantedPopup.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Vector2;

namespace {
const char* const kFilm = "\xef\x80\x88";  // the icon font's film strip
// Used twice in BuildConsentPopup, to place the message and to work out the card's height, so both
// move together.
constexpr float kConsentMessageTop = 230;
}  // namespace

// Keeps references only: the kit and the theme come from areaKit, so it and the scene must outlive
// this builder.
AdsSceneBuilder::AdsSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// Ends with an instance installed whether or not the file could be read, so later steps need not
// care which happened.
void AdsSceneBuilder::LoadSettings(const std::string& contentDir, const std::string& file, bool noAds) {
    // An explicit file is used as given; the content folder matters only when `file` is empty.
    const std::string path =
        !file.empty() ? file : (std::filesystem::path(contentDir) / MobileAdsSettings::kFileName).string();
    Engine::Expected<MobileAdsSettings> read = MobileAdsSettings::FromFile(path);
    MobileAdsSettings settings;
    if (read) {
        settings = std::move(*read);
    } else {
        Engine::Log::Warning("[MobileAdsSettings] The ads settings '" + path + "' " + read.Error() +
                             "; the game runs without adverts");
        // The settings are still the defaults here; only the master switch changes.
        settings.adsEnabled = false;
    }
    // Applied after the read, so it wins over a file that turns adverts on. A false `noAds` leaves
    // the file's own choice alone.
    if (noAds) settings.adsEnabled = false;
    MobileAdsSettings::SetInstance(std::make_unique<MobileAdsSettings>(std::move(settings)));
}

// Installs default settings with the master switch off. The other fields keep their defaults, so
// BuildAdvertLayer can still read them.
void AdsSceneBuilder::SwitchOff() {
    auto settings = std::make_unique<MobileAdsSettings>();
    settings->adsEnabled = false;
    MobileAdsSettings::SetInstance(std::move(settings));
}

void AdsSceneBuilder::BuildRewardButton(Object* screen) {
    if (auto* gameScreen = screen->GetComponent<Tolvik::Screen>()) gameScreen->adjustForBannerAd = true;
    // A pill under the coin counter: "+25" and a film strip.
    Object* pill = kit.Node(screen, ButtonName::kRewardAd, {1, 1}, {236, 92}, {-36, -168});
    // The corner radius of 46 is half the pill's height of 92, which makes the ends full half
    // circles.
    auto* face = kit.AddImage(pill, theme.coinGold, Image::Shape::Rounded, 46);
    face->SetShadow({0, -6}, theme.panelShadow, 10);
    auto* button = pill->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    pill->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    // The right inset of 96 leaves room for the icon, which is 80 wide and 14 in from the edge (94
    // together). The amount gets 236 - 18 - 96 = 122.
    Object* amount = kit.FillNode(pill, "amount", 18, 0, 96, 0);
    kit.AddText(amount, "+" + std::to_string(kCoinsToReward), theme.boldFont, 50, theme.costText);
    Object* icon = kit.Node(pill, "icon", {1, 0.5f}, {80, 80}, {-14, 0});
    kit.AddText(icon, kFilm, theme.iconFont, 48, theme.costText);

    game.ads.rewardButton = pill->AddComponent<RewardAdButton>();
    game.ads.rewardButton->button = button;
    // The same constant as the label above, so the button gives what it shows.
    game.ads.rewardButton->coinsToReward = kCoinsToReward;
    game.ads.rewardButton->testMode = false;  // a development setting; never in the shipped scene
}

// Both answers hide the popup as not cancelled and then record the choice. No tap on the backdrop
// is wired up, so the two buttons are the ways out made here.
Tolvik::Popup* AdsSceneBuilder::BuildConsentPopup() {
    auto card = areas.BuildPopupCard("consent_popup", {900, 1000}, "Your Privacy");
    Object* message = kit.Node(card.panel, "message", {0.5f, 1}, {780, 300}, {0, -kConsentMessageTop});
    auto* text =
        kit.AddText(message,
                    "Adverts keep this game free. May our advert partners use data about how you use "
                    "the app to show you adverts that suit you? You can still play either way.",
                    theme.regularFont, 44, theme.popupText, Engine::TextAnchor::UpperCenter);
    text->SetWrap(true);
    text->SetLineSpacing(1.1f);
    // Under the text: a gap, then the two answers stacked at the foot.
    AreaKit::FitCardToText(card, text, kConsentMessageTop + 60 + 70 + 2 * theme.popupButtonHeight + 36);
    // BuildPopupButton puts every button 70 above the card's foot, so the upper one has to be
    // lifted by one button height and a gap of 36. With buttons 120 high it would stand at 226.
    // The 60, 70 and 36 in the card's fixed height above stand for the same layout: a gap under
    // the text, the foot margin and the space between the buttons. Change them together.
    auto* personalised =
        areas.BuildPopupButton(card.panel, ButtonName::kConsentPersonalized, "YES, PERSONALISE");
    personalised->GameObject().Rect().SetAnchoredPosition({0, 70 + theme.popupButtonHeight + 36});
    auto* plain = areas.BuildPopupButton(card.panel, ButtonName::kConsentNonPersonalized, "NO, THANK YOU");
    personalised->GameObject().Rect().SetSizeDelta({700, theme.popupButtonHeight});
    plain->GameObject().Rect().SetSizeDelta({700, theme.popupButtonHeight});
    if (Image* face = plain->GetComponent<Image>()) face->SetColor(theme.popupMutedText);

    auto* popup = card.root->AddComponent<Tolvik::Popup>();
    popup->GameObject().Keep(personalised->OnClick.Subscribe([popup] {
        popup->Hide(Tolvik::Popup::Cancelled::No);
        // The manager is looked up at the click, not while building, because this popup does not
        // hold on to one. Without a manager the popup still closes and the answer is dropped. 1
        // stands for personalised adverts, 0 for the other answer.
        if (auto* ads = MobileAdsManager::Instance()) ads->SetConsentStatus(1);
    }));
    popup->GameObject().Keep(plain->OnClick.Subscribe([popup] {
        popup->Hide(Tolvik::Popup::Cancelled::No);
        if (auto* ads = MobileAdsManager::Instance()) ads->SetConsentStatus(0);
    }));
    areas.FinishPopup(popup, card);
    // Has to follow FinishPopup, which sets this flag to true for every popup.
    popup->canAndroidBackClosePopup = false;  // a question that wants an answer
    game.ads.consentPopup = popup;
    return popup;
}

RewardAdGrantedPopup* AdsSceneBuilder::BuildRewardPopup() {
    auto card = areas.BuildPopupCard("reward_popup", {820, 820}, "Reward!");
    Object* coin = kit.Coin(card.panel, "coin_marker", 190, {0.5f, 0.5f}, {-110, 30});
    // With the pivot in the middle, the position (-110, 30) is that of the coin's centre.
    coin->Rect().SetPivot({0.5f, 0.5f});
    Object* amount = kit.Node(card.panel, "coins_rewarded", {0.5f, 0.5f}, {300, 160}, {120, 30});
    auto* amountText = kit.AddText(amount, "x 25", theme.boldFont, 96, theme.popupTitle);
    Object* note = kit.Node(card.panel, "note", {0.5f, 0.5f}, {700, 70}, {0, -120});
    kit.AddText(note, "Thanks for watching!", theme.regularFont, 42, theme.popupMutedText);
    auto* claim = areas.BuildPopupButton(card.panel, ButtonName::kRewardClaim, "CLAIM");

    auto* popup = card.root->AddComponent<RewardAdGrantedPopup>();
    popup->coinsRewardedText = amountText;
    popup->coinMarker = &coin->Rect();
    // The click does not hide the popup here; what follows a claim is left to
    // OnClaimButtonClicked.
    popup->GameObject().Keep(claim->OnClick.Subscribe([popup] { popup->OnClaimButtonClicked(); }));
    areas.FinishPopup(popup, card);
    game.ads.rewardPopup = popup;
    return popup;
}

// The layer is both the SDK's home and the overlay it draws on. It becomes a child of the canvas
// root, so BuildCanvas must have run.
void AdsSceneBuilder::BuildAdvertLayer() {
    game.ads.layer = kit.FillNode(game.canvas.root, "advert_layer");
    auto* sdk = game.ads.layer->AddComponent<AdSdk::HouseAdSdk>();
    const MobileAdsSettings& settings = *MobileAdsSettings::Instance();
    sdk->SetFill(AdSdk::HouseAdSdk::Format::Banner, settings.houseAds.fillBanner);
    sdk->SetFill(AdSdk::HouseAdSdk::Format::Interstitial, settings.houseAds.fillInterstitial);
    sdk->SetFill(AdSdk::HouseAdSdk::Format::Reward, settings.houseAds.fillReward);
    sdk->settings.loadSeconds = settings.houseAds.loadSeconds;
    sdk->settings.failMessage = settings.houseAds.failMessage;
    // Keeps the SDK's reward equal to the amount promised on the reward button.
    sdk->settings.rewardAmount = kCoinsToReward;
    sdk->look.titleFont = theme.boldFont;
    sdk->look.textFont = theme.regularFont;
    sdk->look.iconFont = theme.iconFont;
    sdk->overlay = game.ads.layer;
    // House adverts promote what the player can reach now, one after another.
    sdk->creativeFor = [](int n) {
        // Looked up on every call, so each advert follows the game's current state; with no
        // controller yet, an empty creative is returned.
        const GameController* gc = GameController::Instance();
        return gc ? HousePromotion::For(*gc, n) : AdSdk::HouseAdSdk::Creative{};
    };
    game.ads.sdk = sdk;
}

// Copies game.ads.sdk as it is now, so BuildAdvertLayer has to run before this.
MobileAdsManager* AdsSceneBuilder::BuildAdsManager(Object* managers) {
    auto* manager =
        kit.GetScene().CreateObject("mobile_ads_manager", managers)->AddComponent<MobileAdsManager>();
    manager->retryLoadIfFailed = true;
    manager->retryWaitTime = 3;
    manager->showConsentPopup = true;
    manager->consentPopupId = PopupId::kConsent;
    manager->sdk = game.ads.sdk;
    game.ads.manager = manager;
    return manager;
}

}  // namespace ZedovIrod
