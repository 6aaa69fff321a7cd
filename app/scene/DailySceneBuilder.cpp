/*
 * Builds the gift popup, the daily button and the two daily managers, then joins them to the rest
 * of the game through callbacks. The first three steps leave pointers in the shared scene's daily
 * area; Wire picks them up, so it must run last. The managers are built and wired under a root
 * that is still inactive, so their tables and callbacks are in place before they start. After
 * that, a tap on the button starts the day's puzzle, and the puzzle manager's events drive the
 * notices, the level-complete line and the flying coins.
 */
#include "app/scene/DailySceneBuilder.h"

#include <string>

#include "app/scene/ButtonNames.h"
#include "app/scene/HomeSceneBuilder.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "framework/Popup.h"
#include "framework/SoundManager.h"
#include "framework/UtcClock.h"
#include "framework/game/SoundIds.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "screens/CoinController.h"
#include "screens/DailyButton.h"
#include "screens/DailyGiftManager.h"
#include "screens/DailyGiftPopup.h"
#include "screens/GiftBox.h"
#include "screens/LevelCompletePopup.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Vector2;

namespace {

constexpr Vector2 kBoxSize{250, 230};
// Measured between box centres: with boxes 250 wide, 290 leaves a gap of 40, and three boxes span
// 830 of the row's 900.
constexpr float kBoxSpacing = 290;
constexpr float kPresentScale = 1.25f;
constexpr float kCardHeight = 880;
constexpr float kRowY = -137;  // the middle of the room between the subtitle and the card's foot
constexpr float kContentRise = 100;

// Each box its own wrapping: body colour, lid colour.
struct Wrapping {
    Color body, lid;
};
// Sized by kGiftBoxes, so a larger count needs a further entry here for each added box, or that
// box gets a default colour.
const Wrapping kWrappings[DailySceneBuilder::kGiftBoxes] = {
    {Color::FromBytes(0xFF, 0x7A, 0x9A), Color::FromBytes(0xF2, 0x5C, 0x82)},
    {Color::FromBytes(0x4F, 0xC3, 0xB4), Color::FromBytes(0x2F, 0xA9, 0x9A)},
    {Color::FromBytes(0x8E, 0x7C, 0xE8), Color::FromBytes(0x73, 0x60, 0xD6)},
};
// The lighter tone goes on the body's ribbon and the bow's loops, the darker on the lid's ribbon
// and the knot, so that neighbouring pieces stand apart.
const Color kRibbon = Color::FromBytes(0xFF, 0xD1, 0x4A);
const Color kRibbonShade = Color::FromBytes(0xE8, 0xA8, 0x1C);

// An ease that slows into the marker with a little overshoot.
Engine::AnimationCurve PresentCurve() {
    // Runs from 0 to 1, passing the target by 4% at three quarters of the time (value 1.04) before
    // settling.
    return Engine::AnimationCurve({{0, 0, 0, 2.4f}, {0.75f, 1.04f, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace

// Only references are kept, so the area kit and the scene must outlive this builder.
DailySceneBuilder::DailySceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

DailyGiftPopup* DailySceneBuilder::BuildGiftPopup() {
    // The boxes stand in the room under the subtitle; the chosen one grows where it stands and its gift
    // rises a little out of it, so the card needs no room beyond the row.
    PopupCard card = areas.BuildPopupCard("daily_gift_popup", {960, kCardHeight}, "DAILY GIFT");
    Object* subtitle = kit.Node(card.panel, "subtitle", {0.5f, 1}, {820, 70}, {0, -200});
    kit.AddText(subtitle, "Pick a box to open today's gift", theme.regularFont, 44, theme.popupMutedText)
        ->SetBestFit(true, 26);

    // The row of closed boxes, and the point where the chosen one is presented.
    Object* row = kit.Node(card.panel, "gift_boxes", {0.5f, 0.5f}, {900, 400}, {0, kRowY});
    // Shares the row's parent, anchor and offset, so it lies on the row's centre, where the middle
    // box stands.
    Object* marker = kit.Node(card.panel, "gift_anim_marker", {0.5f, 0.5f}, {10, 10}, {0, kRowY});
    marker->Rect().SetLocalScale({kPresentScale, kPresentScale, 1});

    auto* popup = card.root->AddComponent<DailyGiftPopup>();
    popup->giftAnimMarker = &marker->Rect();
    popup->giftAnimCurve = PresentCurve();
    for (int i = 0; i < kGiftBoxes; ++i) {
        const Wrapping& wrap = kWrappings[i];
        // Names count from one while the index counts from zero: giftBoxes[0] is the box whose
        // name ends in 1.
        const std::string name = ButtonName::kGiftBoxPrefix + std::to_string(i + 1);
        Object* boxObject =
            kit.Node(row, name, {0.5f, 0.5f}, kBoxSize, {(static_cast<float>(i) - 1) * kBoxSpacing, 0});
        // The whole box takes the tap.
        kit.AddImage(boxObject, Color::Clear());
        // Every image laid over the box has its raycast target switched off, so a tap on the lid,
        // the ribbon or the bow still lands on the box's own clear image.
        auto* button = boxObject->AddComponent<Engine::Button>();
        boxObject->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;

        // The content sits in the middle of the box, hidden until the lid is off.
        Object* container = kit.Node(boxObject, "gift_container", {0.5f, 0.5f}, {200, 260}, {0, 0});
        // The container is the box's first child, and later siblings draw over earlier ones, so
        // the body and the lid added below cover the gift.
        Object* picture = kit.Node(container, "gift_image", {0.5f, 1}, {200, 200}, {0, 0});
        auto* image = kit.AddImage(picture, Color::White());
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        Object* amount = kit.Node(container, "gift_amount", {0.5f, 0}, {240, 80}, {0, 0});
        auto* amountText = kit.AddText(amount, "", theme.boldFont, 62, theme.coinGold);
        amountText->SetOutline(theme.costText, 4);

        // The body: a rounded block with the ribbon down its middle.
        Object* body =
            kit.Node(boxObject, "gift_base", {0.5f, 0}, {kBoxSize.x - 20, kBoxSize.y - 60}, {0, 0});
        auto* bodyImage = kit.AddImage(body, wrap.body, Image::Shape::Rounded, 22);
        bodyImage->SetShadow({0, -10}, theme.panelShadow, 16);
        bodyImage->SetRaycastTarget(false);
        // A child of the body and of the same height, 230 - 60 = 170; change both heights
        // together.
        Object* ribbon = kit.Node(body, "ribbon", {0.5f, 0.5f}, {46, kBoxSize.y - 60});
        kit.AddImage(ribbon, kRibbon)->SetRaycastTarget(false);

        // The lid: wider than the body, with the ribbon and a bow on top.
        Object* lid = kit.Node(boxObject, "gift_top", {0.5f, 1}, {kBoxSize.x, 76}, {0, -10});
        auto* lidImage = kit.AddImage(lid, wrap.lid, Image::Shape::Rounded, 20);
        lidImage->SetShadow({0, -6}, theme.panelShadow, 10);
        lidImage->SetRaycastTarget(false);
        // The ribbon and the bow are children of the lid, so they go with it when the lid is moved
        // through giftTop.
        Object* lidRibbon = kit.Node(lid, "ribbon", {0.5f, 0.5f}, {46, 76});
        kit.AddImage(lidRibbon, kRibbonShade)->SetRaycastTarget(false);
        // Runs twice, for -1 and 1. The loops are 74 wide with centres 36 either side of the
        // middle, so they overlap by 2, and the knot, added after them, covers the join.
        for (int side = -1; side <= 1; side += 2) {
            Object* loop = kit.Node(lid, side < 0 ? "bow_left" : "bow_right", {0.5f, 1}, {74, 54},
                                    {static_cast<float>(side) * 36, 40});
            kit.AddImage(loop, kRibbon, Image::Shape::Circle)->SetRaycastTarget(false);
        }
        Object* knot = kit.Node(lid, "bow_knot", {0.5f, 1}, {40, 40}, {0, 26});
        kit.AddImage(knot, kRibbonShade, Image::Shape::Circle)->SetRaycastTarget(false);

        auto* box = boxObject->AddComponent<GiftBox>();
        box->contentRise = kContentRise;
        box->giftBase = &body->Rect();
        box->giftTop = &lid->Rect();
        box->giftContainer = &container->Rect();
        box->giftImage = image;
        box->giftAmountText = amountText;
        box->button = button;
        popup->giftBoxes.push_back(box);
    }

    // Closing without choosing keeps the gift for the next start.
    Engine::Button* close =
        kit.IconButton(card.panel, ButtonName::kDailyGiftClose, "\xef\x80\x8d", 110, {1, 1}, {-40, -40});
    close->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    // The popup's own object keeps the subscription, as the handler holds a plain pointer to that
    // popup. A click while a box is opening is ignored, so the opening can't be cut short as a
    // cancel.
    popup->GameObject().Keep(close->OnClick.Subscribe([popup] {
        if (!popup->IsOpening()) popup->Hide(Tolvik::Popup::Cancelled::Yes);
    }));
    areas.FinishPopup(popup, card);
    game.daily.giftPopup = popup;
    return popup;
}

void DailySceneBuilder::BuildManagers(Object* managers) {
    Object* gifts = kit.GetScene().CreateObject("daily_gift_manager", managers);
    game.daily.giftManager = gifts->AddComponent<DailyGiftManager>();
    game.daily.giftManager->giftInfos = {
        {"coin", 25, "Gifts/coin.png"},
        {"coin1", 50, "Gifts/coin1.png"},
        {"coin2", 100, "Gifts/coin2.png"},
    };
    Object* puzzles = kit.GetScene().CreateObject("daily_puzzle_manager", managers);
    game.daily.puzzleManager = puzzles->AddComponent<DailyPuzzleManager>();
}

Engine::Button* DailySceneBuilder::BuildButton(HomeSceneBuilder& home) {
    Engine::Button* button =
        home.AddHomeButton(ButtonName::kDaily, "DAILY PUZZLE", "\xef\x84\xb3", HomeSceneBuilder::Look::Plain);
    Object* object = &button->GameObject();
    // Two lines: the caption, and under it the day and the streak.
    Object* caption = object->Find("caption");
    // The caption is looked up by name and may be absent, in which case titleText stays null. Its
    // first and third insets match those of the detail line, which keeps the two lines aligned.
    if (caption) caption->Rect().Stretch(130, 62, 40, 12);
    auto* titleText = caption ? caption->GetComponent<Engine::Text>() : nullptr;
    Object* detail = kit.FillNode(object, "detail", 130, 14, 40, 92);
    auto* detailText = kit.AddText(detail, "", theme.regularFont, 38, theme.popupMutedText);
    detailText->SetBestFit(true, 22);
    auto* label = object->AddComponent<DailyButton>();
    label->titleText = titleText;
    label->detailText = detailText;
    game.daily.button = button;
    return button;
}

// Needs BuildManagers to have run, as both managers are used without a check. The daily button,
// the controllers and the level-complete popup may each be missing; what depends on them is then
// skipped.
void DailySceneBuilder::Wire(const ManagerParts& managers) {
    GameController* controller = managers.gameController;
    // The gift is paid at face value, with no multiplier: a gift of 50 adds 50. Without a
    // controller nothing is paid and the balance below reads 0.
    game.daily.giftManager->giveCoins = [controller](int amount) {
        if (controller) controller->GiveCoins(amount, GameController::Multiplier::NotApplied);
    };
    game.daily.giftManager->coinBalance = [controller] { return controller ? controller->Coins() : 0; };

    DailyPuzzleManager* manager = game.daily.puzzleManager;
    if (game.daily.button) {
        if (auto* label = game.daily.button->GameObject().GetComponent<DailyButton>())
            label->puzzles = manager;
        manager->GameObject().Keep(
            game.daily.button->OnClick.Subscribe([manager] { manager->StartTodaysPuzzle(); }));
    }
    // Before play: a day already solved pays nothing again, and a missed day has ended the run.
    UIController* ui = managers.uiController;
    manager->GameObject().Keep(
        manager->OnPuzzleStarted.Subscribe([ui, manager](Tolvik::UtcDate day, bool pays) {
            if (!ui) return;
            // Read when a puzzle starts, not when wired, so a session that runs past midnight
            // compares with the new day.
            const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
            // The replay notice comes first, so an ended streak is told only for a puzzle that
            // pays, and only for today's. A past day that still pays shows no notice.
            if (!pays)
                ui->ShowNotice(day == today ? "Solved today already: this replay pays no coins"
                                            : "Solved already: this replay pays no coins");
            else if (const int ended = manager->Streak().EndedRunOn(today); ended > 0 && day == today)
                ui->ShowNotice("Your " + std::to_string(ended) +
                               "-day streak ended: solve today's to start again");
        }));
    // The level-complete popup tells the day's streak and prize on its category line.
    LevelCompletePopup* popup = game.popups.levelCompletePopup;
    manager->GameObject().Keep(manager->OnDailyCompleted.Subscribe(
        [popup](const DailyStreak::Outcome& outcome, int before, int after) {
            // Without the popup or its line the handler stops here, so no coins fly either, as
            // they have nowhere to start from.
            Engine::Text* line = popup ? popup->categoryText : nullptr;
            if (!line) return;
            line->GameObject().SetActive(true);
            // The order of the cases matters: an ended run is tested before the plain counted day,
            // which would otherwise hide it. A counted day with streak 4 and prize 40 reads "Day 4
            // of your streak: +40 coins"; an uncounted one with prize 10 reads as a past day, and
            // with prize 0 as solved again.
            line->SetText(outcome.counted && outcome.endedRun > 0
                              ? "A new streak begins: +" + std::to_string(outcome.prize) + " coins"
                          : outcome.counted ? "Day " + std::to_string(outcome.streak) + " of your streak: +" +
                                                  std::to_string(outcome.prize) + " coins"
                          : outcome.prize > 0
                              ? "A past day solved: +" + std::to_string(outcome.prize) + " coins"
                              : "Solved again: come back tomorrow!");
            // The prize flies from the line into the counter.
            if (outcome.prize > 0)
                if (auto* coins = CoinController::Instance())
                    coins->AnimateCoins(before, after, std::vector<Engine::RectTransform*>(5, &line->Rect()));
        }));
}

}  // namespace ZedovIrod
