#include "app/scene/GameSceneBuilder.h"

#include "ads/MobileAdsManager.h"
#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/ButtonNames.h"
#include "app/scene/DailySceneBuilder.h"
#include "app/scene/GameScreenLayout.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/AlphaGroup.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "framework/BackdropPicture.h"
#include "framework/PointerWording.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "game/GameController.h"
#include "screens/AccessibilitySwitches.h"
#include "screens/CoinController.h"
#include "screens/DailyGiftManager.h"
#include "screens/DailyGiftPopup.h"
#include "screens/DictionaryPopup.h"
#include "screens/ExtraWordsPopup.h"
#include "screens/FirstRunCoach.h"
#include "screens/HintPriceTags.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/LevelCaption.h"
#include "screens/LevelCompletePopup.h"
#include "screens/RateAppPrompt.h"
#include "screens/RewardAdGrantedPopup.h"
#include "screens/SettingsPopup.h"
#include "screens/UIController.h"
#include "wheel/ExtraWords.h"
#include "wheel/KeyboardPlay.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"
#include "wheel/UILine.h"

namespace ZedovIrod {

using Engine::AlphaGroup;
using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// Anchored at a normalised point of the parent, but centred on its own middle.
void Centre(Object* o) {
    o->Rect().SetPivot({0.5f, 0.5f});
}

// A soft overshoot for popups and letters popping in.
Engine::AnimationCurve Overshoot() {
    return Engine::AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace

GameSceneBuilder::GameSceneBuilder(Engine::Scene& target, const Theme& look)
    : scene(target), theme(look), kit(target, look) {}

GameScene GameSceneBuilder::Build() {
    Assemble();
    Activate();
    return game;
}

void GameSceneBuilder::Assemble() {
    BuildCanvas();
    BuildTemplates();
    BuildBackground(game.canvas);
    BuildHomeScreen();
    game.dailyButton = DailySceneBuilder(*this, game).BuildDailyButton();
    BuildPackScreen();
    BuildLevelScreen();
    BuildGameScreen();
    BuildScreenTopBar();
    BuildCoinLayer();
    BuildPopups();
    BuildNoticeLayer();
    game.flyingLayer = kit.FillNode(game.canvas, "flying_layer");
    AdsSceneBuilder(*this, game).BuildAdvertLayer();
    BuildManagers();
    BindControls();
}

void GameSceneBuilder::BuildCanvas() {
    game.canvas = scene.CreateCanvas("canvas");
    if (auto* canvas = game.canvas->GetComponent<Engine::Canvas>())
        canvas->SetClearColor(theme.screenBackground);
    // Built inactive, so that no component starts before its settings are in place.
    game.canvas->SetActive(false);
}

void GameSceneBuilder::BuildTemplates() {
    game.templates = scene.CreateObject("templates", game.canvas);
    game.templates->SetActive(false);
    game.gridCellTemplate = BuildCellTemplate(game.templates, "grid_cell", theme.cellSize);
    game.listCellTemplate = BuildCellTemplate(game.templates, "list_cell", theme.cellSize * 0.72f);
    game.letterTemplate = BuildLetterTemplate(game.templates);
    game.coinTemplate = BuildCoinTemplate(game.templates);
    game.packItemTemplate = BuildPackItemTemplate(game.templates);
    game.categoryItemTemplate = BuildCategoryItemTemplate(game.templates);
    game.levelItemTemplate = BuildLevelItemTemplate(game.templates);
}

WordBoardCell* GameSceneBuilder::BuildCellTemplate(Object* parent, const std::string& name, float size) {
    Object* o = kit.Node(parent, name, {0.5f, 0.5f}, {size, size});
    // The blank tile takes the clicks; the found tile and the letter lie on it.
    auto* tile = kit.AddImage(o, theme.cellTile, Image::Shape::Rounded, size * 0.17f);
    tile->SetShadow({0, -size * 0.04f}, theme.panelShadow, size * 0.06f);
    Object* found = kit.FillNode(o, "letter_background");
    auto* foundImage = kit.AddImage(found, Color::White(), Image::Shape::Rounded, size * 0.17f);
    foundImage->SetRaycastTarget(false);
    Object* letter = kit.FillNode(o, "letter_text");
    auto* letterText = kit.AddText(letter, "", theme.boldFont, size * 0.6f, theme.cellLetter);
    Object* coin = kit.Coin(o, "coin", size * 0.34f, {0.82f, 0.82f});
    Centre(coin);
    auto* cell = o->AddComponent<WordBoardCell>();
    cell->letterText = letterText;
    cell->letterBackground = foundImage;
    cell->coinObject = coin;
    cell->normalTextColor = theme.hintLetter;
    cell->foundTextColor = theme.cellLetter;
    return cell;
}

LetterUI* GameSceneBuilder::BuildLetterTemplate(Object* parent) {
    float size = theme.letterSize;
    Object* o = kit.Node(parent, "letter", {0.5f, 0.5f}, {size, size});
    Object* indicator = kit.FillNode(o, "selected_indicator");
    auto* indicatorImage = kit.AddImage(indicator, Color::White(), Image::Shape::Circle);
    indicatorImage->SetRaycastTarget(false);
    indicatorImage->SetShadow({0, -5}, theme.panelShadow, 8);
    indicatorImage->SetEnabled(false);
    Object* label = kit.FillNode(o, "letter_text");
    auto* text = kit.AddText(label, "", theme.boldFont, size * 0.66f, theme.wheelLetter);
    auto* letter = o->AddComponent<LetterUI>();
    letter->letterText = text;
    letter->selectedIndicator = indicatorImage;
    return letter;
}

Object* GameSceneBuilder::BuildCoinTemplate(Object* parent) {
    return kit.Coin(parent, "flying_coin", 84);
}

void GameSceneBuilder::BuildGameScreen() {
    game.gameScreen = BuildScreen("game_screen", "game", false);
    Object* screen = &game.gameScreen->GameObject();
    BuildTopBar(screen);
    AdsSceneBuilder(*this, game).BuildRewardButton(screen);
    BuildBoardArea(screen);
    BuildWheel(screen);
    BuildSelectedLetters(screen);
    BuildCoach(screen);
    BuildSideButtons(screen);
    BuildHintOverlay(screen);

    auto* layout = screen->AddComponent<GameScreenLayout>();
    layout->theme = &theme;
    layout->boardArea = game.boardArea;
    layout->wheel = &game.letterWheel->GameObject();
    layout->pill = &game.selectedLetters->GameObject();
    layout->coachCaption = &game.firstRunCoach->caption->GameObject();
    layout->hintOverlay = game.hintSelectOverlay;
    for (Engine::Button* b : {game.shuffleButton, game.dictionaryButton, game.extraWordsButton})
        layout->leftButtons.push_back(&b->GameObject());
    for (Engine::Button* b : {game.hintButton, game.multiHintButton, game.targetHintButton})
        layout->rightButtons.push_back(&b->GameObject());
    game.gameScreenLayout = layout;
}

void GameSceneBuilder::BuildBackground(Object* screen) {
    Object* bg = kit.FillNode(screen, "background");
    game.background = kit.AddImage(bg, Color::White());
    game.background->SetRaycastTarget(false);
    game.background->SetPreserveAspect(false);
    bg->AddComponent<BackdropPicture>()->image = game.background;
}

void GameSceneBuilder::BuildTopBar(Object* screen) {
    // Narrow enough to stay clear of the coin counter; long numbers shrink to fit.
    Object* title = kit.Node(screen, "level_title", {0.5f, 1}, {440, 110}, {0, -48});
    game.levelTitle = kit.AddText(title, "", theme.boldFont, 60, theme.titleText);
    game.levelTitle->SetBestFit(true, 36);
    Object* caption = kit.Node(screen, "level_caption", {0.5f, 1}, {440, 50}, {0, -150});
    game.levelCaption = caption->AddComponent<LevelCaption>();
    game.levelCaption->captionText = kit.AddText(caption, "", theme.regularFont, 34, theme.titleText);
    game.levelCaption->captionText->SetBestFit(true, 22);
    game.levelTitle->SetShadow(theme.titleGlow, {0, -3});

    Object* counter = kit.Node(screen, "coin_counter", {1, 1}, {300, 104}, {-36, -50});
    kit.AddImage(counter, theme.coinPill, Image::Shape::Rounded, 50)->SetRaycastTarget(false);
    game.coinIcon = kit.Coin(counter, "coin_icon", 84, {0, 0.5f}, {10, 0});
    Object* amount = kit.FillNode(counter, "coins_text", 96, 0, 22, 0);
    game.coinsText = kit.AddText(amount, "0", theme.boldFont, 54, theme.coinText);
    game.coinsText->SetShadow(theme.textShadow, {0, -3});
    game.coinController = counter->AddComponent<CoinController>();
    game.coinController->coinsText = game.coinsText;
    game.coinController->animationDuration = theme.coinFlightDuration;
    game.coinController->delayBetweenCoins = theme.delayBetweenCoins;

    // Beside the top bar's back button.
    game.gameSettingsButton =
        kit.IconButton(screen, "game_settings_button", theme.iconSettings, 116, {0, 1}, {230, -102});
    Centre(&game.gameSettingsButton->GameObject());
    game.gameSettingsButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
}

void GameSceneBuilder::BuildCoinLayer() {
    // Coins fly over the board, the wheel and the top bar, and stay under any popup.
    game.coinLayer = kit.FillNode(game.canvas, "coin_layer");
    game.coinController->animateTo = &game.coinIcon->Rect();
    game.coinController->animationContainer = &game.coinLayer->Rect();
    game.coinController->coinTemplate = &game.coinTemplate->Rect();
}

void GameSceneBuilder::BuildBoardArea(Object* screen) {
    game.boardArea = kit.FillNode(screen, "board_area", theme.boardSideInset, theme.boardBottom,
                                  theme.boardSideInset, theme.boardTopInset);
    Object* gridObject = kit.FillNode(game.boardArea, "word_board_grid");
    game.wordBoardGrid = gridObject->AddComponent<WordBoardGrid>();
    game.wordBoardGrid->maxCellSize = theme.cellSize;
    game.wordBoardGrid->cellSpacing = 12;
    game.wordBoardGrid->wordBoardCellTemplate = game.gridCellTemplate;
    game.wordBoardGrid->foundTextOnLightTiles = theme.inkText;
    game.wordBoardGrid->animationDuration = theme.revealDuration;
    game.wordBoardGrid->delayBetweenCells = theme.delayBetweenCells;

    Object* listObject = kit.FillNode(game.boardArea, "word_board_list");
    game.wordBoardList = listObject->AddComponent<WordBoardList>();
    game.wordBoardList->maxNumberOfColumns = 4;
    game.wordBoardList->fitColumnsToBoard = true;
    game.wordBoardList->preferredWordsPerColumn = 5;
    game.wordBoardList->spaceBetweenLetters = 8;
    game.wordBoardList->spaceBetweenRows = 16;
    game.wordBoardList->spaceBetweenColumns = 84;  // well over a letter gap: columns read apart
    game.wordBoardList->wordBoardCellTemplate = game.listCellTemplate;
    game.wordBoardList->foundTextOnLightTiles = theme.inkText;
    game.wordBoardList->animationDuration = theme.revealDuration;
    game.wordBoardList->delayBetweenCells = theme.delayBetweenCells;
}

void GameSceneBuilder::BuildWheel(Object* screen) {
    Object* wheelObject = kit.Node(screen, "letter_wheel", {0.5f, 0}, {530, 530}, {0, theme.wheelCenterY});
    Centre(wheelObject);
    // The disc is the wheel's own child, so a touch anywhere on it reaches the wheel; it grows with the
    // wheel's size for the level, leaving room for the letters around the circle.
    float margin = theme.letterSize * 0.62f;
    // Its shadow is a single translucent disc: the disc covers much of the screen, and every layer of a
    // soft shadow is a full extra pass of it for a software renderer.
    Object* shadow =
        kit.FillNode(wheelObject, "wheel_disc_shadow", -margin - 6, -margin - 18, -margin - 6, -margin + 2);
    kit.AddImage(shadow, theme.panelShadow.WithAlpha(theme.panelShadow.a * 0.6f), Image::Shape::Circle);
    Object* disc = kit.FillNode(wheelObject, "wheel_disc", -margin, -margin, -margin, -margin);
    kit.AddImage(disc, theme.wheelDisc, Image::Shape::Circle);

    Object* lineObject = kit.Node(wheelObject, "selection_line", {0.5f, 0.5f}, {10, 10});
    game.uiLine = lineObject->AddComponent<UILine>();
    game.uiLine->thickness = theme.lineThickness;
    game.uiLine->lineRoundness = 12;
    game.uiLine->cubicSpline = false;
    game.uiLine->SetRaycastTarget(false);

    game.letterWheel = wheelObject->AddComponent<LetterWheel>();
    game.letterWheel->uiLine = game.uiLine;
    game.letterWheel->letterUITemplate = game.letterTemplate;
    game.letterWheel->selectThreshold = theme.selectThreshold;
    game.letterWheel->lineFollowsFinger = true;
    game.letterWheel->normalTextColor = theme.wheelLetter;
    game.letterWheel->selectedTextColor = theme.wheelSelectedLetter;
    game.letterWheel->scaleInfos.clear();
    for (auto& s : theme.wheelSizes)
        game.letterWheel->scaleInfos.push_back({s.letterCount, s.letterScale, s.rectangleSize});

    game.keyboardPlay = screen->AddComponent<KeyboardPlay>();
    game.keyboardPlay->letterWheel = game.letterWheel;
}

void GameSceneBuilder::BuildSelectedLetters(Object* screen) {
    Object* pill = kit.Node(screen, "selected_letters", {0.5f, 0}, {900, theme.pillHeight}, {0, theme.pillY});
    Centre(pill);
    Object* container = kit.Node(pill, "container", {0.5f, 0.5f}, {theme.pillHeight, theme.pillHeight});
    auto* group = container->AddComponent<AlphaGroup>();
    group->SetAlpha(0);  // nothing selected yet
    group->SetBlocksPointer(false);
    // No drop shadow: the pill's leaving animations fade its colour, and a shadow would stay behind.
    auto* background =
        kit.AddImage(container, Color::White(), Image::Shape::Rounded, theme.pillHeight / 2 - 1);
    background->SetRaycastTarget(false);
    auto* layout = container->AddComponent<Engine::HorizontalLayout>();
    layout->padding = {52, 52, 12, 12};
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    auto* fitter = container->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    Object* letters = kit.Node(container, "letters", {0.5f, 0.5f}, {10, 80});
    auto* text = kit.AddText(letters, "", theme.boldFont, 68, Color::White());
    text->SetShadow(theme.textShadow, {0, -3});

    game.selectedLetters = pill->AddComponent<SelectedLetters>();
    game.selectedLetters->container = container;
    game.selectedLetters->backgroundImage = background;
    game.selectedLetters->selectedLettersText = text;
    game.selectedLetters->errorColor = theme.errorPill;
    game.selectedLetters->lightText = Color::White();
    game.selectedLetters->darkText = theme.inkText;
    game.selectedLetters->shakeAmount = theme.pillShakeAmount;
    game.keyboardPlay->selectedLetters = game.selectedLetters;
}

void GameSceneBuilder::BuildCoach(Object* screen) {
    auto fadeGroup = [](Object* o) {
        auto* group = o->AddComponent<AlphaGroup>();
        group->SetBlocksPointer(false);
        group->SetInteractable(false);
        return group;
    };
    Object* caption = kit.Node(screen, "coach_caption", {0.5f, 0}, {900, theme.pillHeight}, {0, theme.pillY});
    Centre(caption);
    kit.AddImage(caption, theme.coinPill, Image::Shape::Rounded, theme.pillHeight / 2 - 1)
        ->SetRaycastTarget(false);
    kit.Label(caption, "text", FirstRunCoach::kCaption, theme.boldFont, 46, Color::White())
        ->SetShadow(theme.textShadow, {0, -3});

    // The hand's fingertip sits on the point the coach moves it to.
    Object* hand = kit.Node(&game.letterWheel->GameObject(), "coach_hand", {0.5f, 0.5f}, {0, 0});
    Centre(hand);
    Object* glyph = kit.Node(hand, "glyph", {0.5f, 0.5f}, {150, 150}, {28, -62});
    Centre(glyph);
    auto* icon = kit.AddText(glyph, theme.iconHand, theme.iconFont, 130, Color::White());
    icon->SetRaycastTarget(false);
    icon->SetOutline(theme.buttonIcon, 5);
    icon->SetShadow(theme.textShadow, {0, -6});

    game.firstRunCoach = screen->AddComponent<FirstRunCoach>();
    game.firstRunCoach->letterWheel = game.letterWheel;
    game.firstRunCoach->caption = fadeGroup(caption);
    game.firstRunCoach->hand = fadeGroup(hand);
    caption->SetActive(false);
    hand->SetActive(false);
}

void GameSceneBuilder::BuildSideButtons(Object* screen) {
    const Vector2 bottom{0.5f, 0};
    auto at = [&](int column, int row) {
        return Vector2{static_cast<float>(column) * theme.sideButtonX,
                       theme.sideButtonRows[static_cast<size_t>(row)]};
    };
    auto button = [&](const std::string& name, const std::string& icon, Vector2 position) {
        auto* b = kit.IconButton(screen, name, icon, theme.sideButtonSize, bottom, position);
        Centre(&b->GameObject());
        b->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
        return b;
    };
    game.shuffleButton = button(ButtonName::kShuffle, theme.iconShuffle, at(-1, 0));
    game.dictionaryButton = button(ButtonName::kDictionary, theme.iconDictionary, at(-1, 1));
    game.extraWordsButton = button(ButtonName::kExtraWords, theme.iconExtraWords, at(-1, 2));
    game.hintButton = button(ButtonName::kHint, theme.iconHint, at(1, 0));
    game.multiHintButton = button(ButtonName::kMultiHint, theme.iconMultiHint, at(1, 1));
    game.targetHintButton = button(ButtonName::kTargetHint, theme.iconTargetHint, at(1, 2));

    game.extraWords = game.extraWordsButton->GameObject().AddComponent<ExtraWords>();
    game.extraWords->extraWordsText = kit.CountBadge(&game.extraWordsButton->GameObject(), "count_badge");
    game.extraWords->badge = game.extraWords->extraWordsText->GameObject().Parent();
    game.extraWords->badge->SetActive(false);  // nothing to count yet
}

void GameSceneBuilder::BindControls() {
    // The scene owns these components for its whole life; the handlers keep plain pointers to them.
    GameController* gc = game.gameController;
    LetterWheel* wheel = game.letterWheel;
    game.shuffleButton->OnClick.Subscribe([wheel] { wheel->Scramble(); });
    game.dictionaryButton->OnClick.Subscribe([gc] { gc->OnDictionaryClicked(); });
    game.extraWordsButton->OnClick.Subscribe([gc] { gc->ShowExtraWords(); });
    game.hintButton->OnClick.Subscribe([gc] { gc->ShowHint(); });
    game.multiHintButton->OnClick.Subscribe([gc] { gc->ShowMultiHint(); });
    game.targetHintButton->OnClick.Subscribe([gc] { gc->TogglePlayerSelectingHint(); });
    if (auto* cancel = game.hintSelectOverlay->GetComponent<Engine::Button>())
        cancel->OnClick.Subscribe([gc] { gc->EndPlayerSelectingHint(); });

    UIController* ui = game.uiController;
    Tolvik::PopupManager* popups = game.popupManager;
    Tolvik::ScreenManager* screens = game.screenManager;
    game.playButton->OnClick.Subscribe([ui] { ui->OnMainScreenPlayClicked(); });
    game.levelsButton->OnClick.Subscribe([screens] { screens->Show(UIController::kPackScreenId); });
    for (Engine::Button* settings : {game.settingsButton, game.gameSettingsButton})
        settings->OnClick.Subscribe([popups] { popups->Show("settings"); });
    RateAppPrompt* prompt = game.ratePrompt;
    if (auto* rate = game.ratePopup->GameObject().Find("panel/rate_button"))
        rate->GetComponent<Engine::Button>()->OnClick.Subscribe([prompt] { prompt->OnRateClicked(); });
    if (auto* later = game.ratePopup->GameObject().Find("panel/rate_later_button"))
        later->GetComponent<Engine::Button>()->OnClick.Subscribe([prompt] { prompt->OnLaterClicked(); });
}

void GameSceneBuilder::BuildHintOverlay(Object* screen) {
    // Shown over the wheel while the player picks a board cell for a targeted hint; a tap on it cancels.
    Object* overlay = scene.CreateObject("hint_select_overlay", screen);
    overlay->Rect().SetAnchors({0, 0}, {1, 0});
    overlay->Rect().SetPivot({0.5f, 0});
    overlay->Rect().SetSizeDelta({0, theme.boardBottom - 30});
    overlay->Rect().SetAnchoredPosition({0, 0});
    kit.AddImage(overlay, theme.hintOverlay);
    Object* label = kit.Node(overlay, "hint_select_text", {0.5f, 1}, {1000, 200}, {0, -60});
    auto* text = kit.AddText(label, "Tap a tile on the board\nto reveal its letter", theme.boldFont, 54,
                             Color::White());
    text->SetShadow(theme.textShadow, {0, -3});
    // A tap on it ends the choice (BindControls); the shade itself never lights up under the mouse.
    overlay->AddComponent<Engine::Button>()->WithoutHoverLook();
    overlay->SetActive(false);
    game.hintSelectOverlay = overlay;
}

GameSceneBuilder::PopupCard GameSceneBuilder::BuildPopupCard(const std::string& name, Vector2 size,
                                                             const std::string& title) {
    PopupCard card;
    card.root = kit.FillNode(game.popupLayer, name);
    Object* backdrop = kit.FillNode(card.root, "backdrop");
    kit.AddImage(backdrop, theme.popupBackdrop);  // takes the pointer: nothing below is touched
    card.panel = kit.Node(card.root, "panel", {0.5f, 0.5f}, size);
    auto* panelImage = kit.AddImage(card.panel, theme.popupPanel, Image::Shape::Rounded, theme.popupCorner);
    panelImage->SetShadow({0, -16}, theme.panelShadow, 28);
    Object* titleObject = kit.Node(card.panel, "title", {0.5f, 1}, {size.x - 80, 140}, {0, -95});
    card.title = kit.AddText(titleObject, title, theme.boldFont, theme.popupTitleSize, theme.popupTitle);
    card.title->SetBestFit(true, 40);
    return card;
}

Engine::Button* GameSceneBuilder::BuildPopupButton(Object* panel, const std::string& name,
                                                   const std::string& caption) {
    Object* buttonObject = kit.Node(panel, name, {0.5f, 0}, {520, theme.popupButtonHeight}, {0, 70});
    auto* face =
        kit.AddImage(buttonObject, theme.popupButtonFace, Image::Shape::Rounded, theme.popupButtonHeight / 2);
    face->SetShadow({0, -8}, theme.panelShadow, 12);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    buttonObject->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    kit.Label(buttonObject, "caption", caption, theme.boldFont, 60, Color::White());
    return button;
}

void GameSceneBuilder::FinishPopup(Tolvik::Popup* popup, const PopupCard& card) {
    popup->animType = Tolvik::Popup::AnimType::Zoom;
    popup->animDuration = 0.35f;
    popup->animCurve = Overshoot();
    popup->animContainer = &card.panel->Rect();
    popup->canAndroidBackClosePopup = true;
    card.root->SetActive(false);
}

Tolvik::Popup* GameSceneBuilder::BuildMessagePopup(const std::string& name, const std::string& title,
                                                   const std::string& message, const std::string& buttonName,
                                                   const std::string& buttonCaption,
                                                   const std::string& action) {
    PopupCard card = BuildPopupCard(name, {860, 700}, title);
    Object* messageObject = kit.Node(card.panel, "message", {0.5f, 0.5f}, {760, 200}, {0, 10});
    auto* messageText = kit.AddText(messageObject, message, theme.regularFont, 48, theme.popupText);
    messageText->SetWrap(true);
    auto* button = BuildPopupButton(card.panel, buttonName, buttonCaption);

    auto* popup = card.root->AddComponent<Tolvik::Popup>();
    button->OnClick.Subscribe([popup, action] { popup->HideWithAction(action); });
    FinishPopup(popup, card);
    return popup;
}

namespace {

// A viewport that scrolls its content child vertically, clipped to its rectangle. The content is
// anchored to the viewport's top, as wide as it, and grows downwards with what it holds.
Engine::ScrollView* AddScrollView(UiKit& kit, Object* viewport, Object*& content) {
    kit.AddImage(viewport, Color::Clear());  // takes drags between the items
    viewport->AddComponent<Engine::RectMask>();
    content = kit.GetScene().CreateObject("content", viewport);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    content->Rect().SetAnchoredPosition({0, 0});
    auto* fitter = content->AddComponent<Engine::SizeFitter>();
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    auto* scroll = viewport->AddComponent<Engine::ScrollView>();
    scroll->content = content;
    return scroll;
}

// A tap beside the card closes a popup that only shows something.
void CloseOnBackdropTap(Tolvik::Popup* popup, const GameSceneBuilder::PopupCard& card) {
    Object* backdrop = card.root->Find("backdrop");
    if (!backdrop) return;
    auto* button = backdrop->AddComponent<Engine::Button>();
    button->pressedScale = 1;  // the shade stays put under the finger
    button->WithoutHoverLook();
    button->OnClick.Subscribe([popup] { popup->Hide(true); });
}

}  // namespace

DictionaryPopup* GameSceneBuilder::BuildDictionaryPopup() {
    PopupCard card = BuildPopupCard("dictionary_popup", {900, 1320}, DictionaryPopup::kTitle);
    Object* viewport = kit.FillNode(card.panel, "text_scroll_view", 70, 250, 70, 215);
    Object* content = nullptr;
    Engine::ScrollView* scroll = AddScrollView(kit, viewport, content);
    auto* description =
        kit.AddText(content, "", theme.regularFont, 46, theme.popupText, TextAnchor::UpperCenter);
    description->SetWrap(true);
    description->SetRichText(true);
    description->SetLineSpacing(1.1f);
    auto* button = BuildPopupButton(card.panel, ButtonName::kDictionaryClose, "CLOSE");

    auto* popup = card.root->AddComponent<DictionaryPopup>();
    popup->title = card.title;
    popup->description = description;
    popup->textScrollView = scroll;
    button->OnClick.Subscribe([popup] { popup->Hide(false); });
    CloseOnBackdropTap(popup, card);
    FinishPopup(popup, card);
    return popup;
}

ExtraWordsPopup* GameSceneBuilder::BuildExtraWordsPopup() {
    PopupCard card = BuildPopupCard("extra_words_popup", {900, 1200}, "EXTRA WORDS");
    Object* subtitle = kit.Node(card.panel, "subtitle", {0.5f, 1}, {780, 60}, {0, -228});
    kit.AddText(subtitle, "Valid words that are not on the board", theme.regularFont, 36,
                theme.popupMutedText)
        ->SetBestFit(true, 24);
    Object* reward = kit.Node(card.panel, "reward_note", {0.5f, 1}, {780, 52}, {0, -282});
    kit.AddText(reward, "Each one pays a coin when you complete the level", theme.boldFont, 34,
                theme.popupTitle)
        ->SetBestFit(true, 22);

    // One entry: a rounded chip with the word.
    Object* entry = kit.Node(game.templates, "extra_word", {0.5f, 0.5f}, {236, 96});
    kit.AddImage(entry, theme.popupChip, Image::Shape::Rounded, 48)->SetRaycastTarget(false);
    Object* label = kit.FillNode(entry, "word", 16, 0, 16, 0);
    kit.AddText(label, "", theme.boldFont, 46, theme.popupTitle)->SetBestFit(true, 22);

    Object* viewport = kit.FillNode(card.panel, "extra_words_scroll_view", 50, 250, 50, 330);
    Object* list = nullptr;
    AddScrollView(kit, viewport, list);
    auto* grid = list->AddComponent<Engine::GridLayout>();
    grid->cellSize = {236, 96};
    grid->spacing = {22, 22};
    grid->padding = {12, 12, 10, 10};
    grid->constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;

    Object* none = kit.Node(card.panel, "no_words", {0.5f, 0.5f}, {780, 460}, {0, 20});
    Object* star = kit.Node(none, "icon", {0.5f, 1}, {180, 180}, {0, -20});
    kit.AddText(star, theme.iconExtraWords, theme.iconFont, 170, theme.popupChip);
    Object* noneTitle = kit.Node(none, "caption", {0.5f, 0.5f}, {780, 80}, {0, -40});
    kit.AddText(noneTitle, "No extra words yet", theme.boldFont, 54, theme.popupText);
    Object* noneText = kit.Node(none, "hint", {0.5f, 0}, {700, 130}, {0, 20});
    kit.AddText(noneText, "Spell a valid word that is not on the board to add it here.", theme.regularFont,
                38, theme.popupMutedText)
        ->SetWrap(true);
    auto* button = BuildPopupButton(card.panel, ButtonName::kExtraWordsClose, "CLOSE");

    auto* popup = card.root->AddComponent<ExtraWordsPopup>();
    popup->noWordsContainer = none;
    popup->extraWordsListContainer = list;
    popup->extraWordsTextTemplate = entry;
    button->OnClick.Subscribe([popup] { popup->Hide(false); });
    CloseOnBackdropTap(popup, card);
    FinishPopup(popup, card);
    return popup;
}

void GameSceneBuilder::BuildPopups() {
    game.popupLayer = kit.FillNode(game.canvas, "popups");
    game.levelCompletePopup = BuildLevelCompletePopup();
    game.popups.push_back({PopupId::kLevelComplete, game.levelCompletePopup});
    game.notEnoughCoinsPopup = BuildMessagePopup("not_enough_coins_popup", "Not Enough Coins",
                                                 "Find extra words and finish categories to earn more coins.",
                                                 ButtonName::kOk, "OK", "ok");
    game.popups.push_back({PopupId::kNotEnoughCoins, game.notEnoughCoinsPopup});
    game.dictionaryPopup = BuildDictionaryPopup();
    game.popups.push_back({PopupId::kDictionary, game.dictionaryPopup});
    game.extraWordsPopup = BuildExtraWordsPopup();
    game.popups.push_back({PopupId::kExtraWords, game.extraWordsPopup});
    game.dailyGiftPopup = DailySceneBuilder(*this, game).BuildGiftPopup();
    game.popups.push_back({PopupId::kDailyGift, game.dailyGiftPopup});
    game.popups.push_back({PopupId::kRewardAdGranted, AdsSceneBuilder(*this, game).BuildRewardPopup()});
    game.popups.push_back({PopupId::kConsent, AdsSceneBuilder(*this, game).BuildConsentPopup()});
    game.settingsPopup = BuildSettingsPopup();
    game.settingsPopup->privacyPolicyUrl = WORDGAME_PRIVACY_POLICY_URL;
    game.popups.push_back({"settings", game.settingsPopup});
    game.ratePopup = BuildRatePopup();
    game.popups.push_back({"rate_app", game.ratePopup});
    game.quitPopup = BuildQuitPopup();
    game.popups.push_back({KeyboardShortcuts::kQuitPopupId, game.quitPopup});
}

Tolvik::Popup* GameSceneBuilder::BuildQuitPopup() {
    // Staying is the wide default button (Enter, Escape and a tap beside the card all stay).
    Tolvik::Popup* popup = BuildMessagePopup("quit_popup", "Quit the game?", "Your progress is saved.",
                                             "stay_button", "KEEP PLAYING", "stay");
    Object* panel = popup->GameObject().Find("panel");
    panel->Rect().SetSizeDelta({860, 820});
    if (Object* message = panel->Find("message")) message->Rect().SetAnchoredPosition({0, 90});
    Object* quit = kit.Node(panel, "quit_button", {0.5f, 0}, {520, 120}, {0, 250});
    auto* face = kit.AddImage(quit, theme.popupChip, Image::Shape::Rounded, 60);
    auto* button = quit->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    quit->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    kit.Label(quit, "caption", "QUIT", theme.boldFont, 52, theme.popupTitle);
    button->OnClick.Subscribe([popup] { popup->HideWithAction(KeyboardShortcuts::kQuitAction); });
    return popup;
}

void GameSceneBuilder::BuildManagers() {
    game.managers = scene.CreateObject("managers");
    game.managers->SetActive(false);
    auto child = [&](const char* name) { return scene.CreateObject(name, game.managers); };

    game.saveManager = child("save_manager")->AddComponent<Tolvik::SaveManager>();

    game.soundManager = child("sound_manager")->AddComponent<Tolvik::SoundManager>();
    using Sound = Tolvik::SoundManager::SoundInfo;
    using Type = Tolvik::SoundManager::SoundType;
    for (const char* id : SoundId::kEffects)
        game.soundManager->soundInfos.push_back(Sound{id, id, Type::SoundEffect, false, 0.8f});
    game.soundManager->soundInfos.push_back(Sound{SoundId::kMusic, SoundId::kMusic, Type::Music, true, 0.3f});

    game.popupManager = child("popup_manager")->AddComponent<Tolvik::PopupManager>();
    for (auto& [id, popup] : game.popups) game.popupManager->popupInfos.push_back({id, popup});

    game.screenManager = child("screen_manager")->AddComponent<Tolvik::ScreenManager>();
    game.screenManager->homeScreenId = game.homeScreenId;
    game.screenManager->screens = game.screens;

    game.uiController = child("ui_controller")->AddComponent<UIController>();
    game.uiController->backgroundImage = game.background;
    game.uiController->mainBackgroundSprite = theme.homeBackground;
    game.uiController->gamePointsText = game.gamePointsText;
    game.uiController->playButton = &game.playButton->GameObject();
    game.uiController->playButtonText = game.playButtonText;
    game.uiController->packItemUITemplate = game.packItemTemplate;
    game.uiController->categoryItemUI = game.categoryItemTemplate;
    game.uiController->packListContainer = game.packListContent;
    game.uiController->levelItemUITemplate = game.levelItemTemplate;
    game.uiController->levelListContainer = game.levelListContent;
    game.uiController->topBarBackButton = &game.backButton->GameObject();
    game.uiController->topBarPackText = game.topBarPackText;
    game.uiController->topBarCategoryText = game.topBarCategoryText;
    game.uiController->topBarLevelText = game.levelTitle;
    game.uiController->noticeText = game.noticeText;
    game.uiController->noticePanel = game.noticeText->GameObject().Parent();
    game.uiController->coinsPerHintText = kit.CostBadge(&game.hintButton->GameObject(), 10);
    game.uiController->coinsPerMultiHintText = kit.CostBadge(&game.multiHintButton->GameObject(), 50);
    game.uiController->coinsPerTargetHintText = kit.CostBadge(&game.targetHintButton->GameObject(), 25);
    game.uiController->hintSelectIcon = game.targetHintButton->GetComponent<Image>();
    game.uiController->hintSelectIconNormalColor = theme.buttonFace;
    game.uiController->hintSelectIconActiveColor = theme.coinGold;
    game.uiController->hintSelectOverlay = game.hintSelectOverlay;

    auto* prices = game.hintButton->GameObject().Parent()->AddComponent<HintPriceTags>();
    prices->faceColor = theme.buttonFace;
    prices->iconColor = theme.buttonIcon;
    prices->priceColor = theme.coinGold;
    prices->priceTextColor = theme.costText;
    prices->greyFaceColor = theme.buttonFaceDisabled;
    prices->greyIconColor = theme.buttonIconDisabled;
    prices->greyPriceColor = theme.costDisabled;
    prices->greyPriceTextColor = theme.costTextDisabled;
    using Hint = HintPriceTags::Hint;
    auto tag = [&](Hint hint, Engine::Button* button, Text* price, bool face) {
        HintPriceTags::Tag t;
        t.hint = hint;
        // The targeted hint's face shows whether a tile is being chosen; its tag and icon grey instead.
        t.buttonFace = face ? button->GetComponent<Image>() : nullptr;
        if (Object* icon = button->GameObject().Find("icon")) t.buttonIcon = icon->GetComponent<Text>();
        t.priceBackground = price->GameObject().Parent()->GetComponent<Image>();
        t.priceText = price;
        prices->tags.push_back(t);
    };
    tag(Hint::Single, game.hintButton, game.uiController->coinsPerHintText, true);
    tag(Hint::Multi, game.multiHintButton, game.uiController->coinsPerMultiHintText, true);
    tag(Hint::Target, game.targetHintButton, game.uiController->coinsPerTargetHintText, false);
    game.hintPriceTags = prices;

    game.ratePrompt = child("rate_prompt")->AddComponent<RateAppPrompt>();
    game.ratePrompt->popupId = "rate_app";
    game.ratePrompt->storeUrl = WORDGAME_STORE_URL;

    AdsSceneBuilder(*this, game).BuildAdsManager(game.managers);

    game.gameController = child("game_controller")->AddComponent<GameController>();
    game.gameController->SetViews(
        {game.wordBoardGrid, game.wordBoardList, game.letterWheel, game.selectedLetters, game.extraWords});
    game.levelCaption->gameController = game.gameController;
    game.hintPriceTags->gameController = game.gameController;
    game.firstRunCoach->gameController = game.gameController;

    game.accessibilitySwitches = game.screenManager->GameObject().AddComponent<AccessibilitySwitches>();
    game.accessibilitySwitches->largerTextToggle = game.largerTextToggle;
    game.accessibilitySwitches->reducedMotionToggle = game.reducedMotionToggle;
    game.accessibilitySwitches->gameController = game.gameController;
    game.accessibilitySwitches->pillText = game.selectedLetters->selectedLettersText;
    game.accessibilitySwitches->boards = {game.wordBoardGrid, game.wordBoardList};
    game.accessibilitySwitches->cellTemplates = {game.gridCellTemplate, game.listCellTemplate};

    game.pointerWording = game.screenManager->GameObject().AddComponent<PointerWording>();
    game.pointerWording->ignoredPointers = {KeyboardPlay::kPointerId};
    if (Object* hintText = game.hintSelectOverlay->Find("hint_select_text"))
        game.pointerWording->Add(hintText->GetComponent<Engine::Text>());

    game.keyboardShortcuts = game.screenManager->GameObject().AddComponent<KeyboardShortcuts>();
    game.keyboardShortcuts->gameController = game.gameController;
    game.keyboardShortcuts->keyboardPlay = game.keyboardPlay;
    game.keyboardShortcuts->letterWheel = game.letterWheel;
    game.keyboardShortcuts->selectedLetters = game.selectedLetters;
    game.keyboardShortcuts->popupManager = game.popupManager;
    game.keyboardShortcuts->screenManager = game.screenManager;
    game.keyboardShortcuts->soundManager = game.soundManager;
    game.keyboardShortcuts->defaultButtonNames = {ButtonName::kNext,
                                                  ButtonName::kOk,
                                                  "stay_button",
                                                  ButtonName::kDictionaryClose,
                                                  ButtonName::kExtraWordsClose,
                                                  ButtonName::kDailyGiftClose,
                                                  "settings_close_button",
                                                  "rate_later_button"};
    // After the game controller: the gift pays into its balance, and its popup opens at start-up.
    game.dailyGiftManager = DailySceneBuilder(*this, game).BuildGiftManager(game.managers);
    game.dailyPuzzleManager = DailySceneBuilder(*this, game).BuildPuzzleManager(game.managers);
}

void GameSceneBuilder::Activate() {
    // The views first, then the managers in order: the save manager before those that load from it,
    // the game controller last, as it sets up the boards and the wheel.
    game.canvas->SetActive(true);
    game.managers->SetActive(true);
}

}  // namespace ZedovIrod
