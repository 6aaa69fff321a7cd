/*
 * Builds the screen on which a level is played, from the top bar and the boards to the wheel, the
 * hint buttons and the coach, and then joins these parts to the managers. BuildTemplates comes
 * first, since Build copies the template pointers into the boards and the wheel. Build then makes
 * the parts in an order in which later ones lean on earlier ones through game.play. Wire comes
 * last: it needs the finished parts, the canvas's coin objects, the toggles of the settings and
 * the managers, and only there do the buttons get their actions.
 */
#include "app/scene/PlaySceneBuilder.h"

#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/ButtonNames.h"
#include "app/scene/GameScreenLayout.h"
#include "board/WordBoardCell.h"
#include "board/WordBoardGrid.h"
#include "board/WordBoardList.h"
#include "engine/AlphaGroup.h"
#include "engine/Layout.h"
#include "framework/PointerWording.h"
#include "framework/PopupManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/SoundIds.h"
#include "game/GameController.h"
#include "screens/AccessibilitySwitches.h"
#include "screens/CoinController.h"
#include "screens/FirstRunCoach.h"
#include "screens/HintPriceTags.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/LevelCaption.h"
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

// Keeps references to the kit, its theme and the scene, all of which must outlive the builder.
PlaySceneBuilder::PlaySceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// Has to run before Build, which copies these pointers at once and does not look at them again
// later. The list's cell is the grid's at 0.72 of its size: a cell size of 100 gives 72.
void PlaySceneBuilder::BuildTemplates() {
    game.play.gridCellTemplate = BuildCellTemplate(game.canvas.templates, "grid_cell", theme.cellSize);
    game.play.listCellTemplate =
        BuildCellTemplate(game.canvas.templates, "list_cell", theme.cellSize * 0.72f);
    game.play.letterTemplate = BuildLetterTemplate(game.canvas.templates);
}

// Measures everything as a share of size, so the grid's cell and the list's cell look alike at any
// scale. For a size of 100 the corners are 17, the shadow drops 4 with a softness of 6, the letter
// is 60 and the coin 34.
WordBoardCell* PlaySceneBuilder::BuildCellTemplate(Object* parent, const std::string& name, float size) {
    Object* o = kit.Node(parent, name, {0.5f, 0.5f}, {size, size});
    // The blank tile takes the clicks; the found tile and the letter lie on it.
    auto* tile = kit.AddImage(o, theme.cellTile, Image::Shape::Rounded, size * 0.17f);
    tile->SetShadow({0, -size * 0.04f}, theme.panelShadow, size * 0.06f);
    Object* found = kit.FillNode(o, "letter_background");
    auto* foundImage = kit.AddImage(found, Color::White(), Image::Shape::Rounded, size * 0.17f);
    foundImage->SetRaycastTarget(false);
    Object* letter = kit.FillNode(o, "letter_text");
    auto* letterText = kit.AddText(letter, "", theme.boldFont, size * 0.6f, theme.cellLetter);
    // The coin's middle lies at 82% of the width and height. With a cell of 100 and a coin of 34
    // it covers 65 to 99, so it sits in the upper right corner without passing the tile's edge.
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

// Makes one letter of the wheel: a circle that marks it as selected, and the character over it.
// The circle is created first so that the character lies on top.
LetterUI* PlaySceneBuilder::BuildLetterTemplate(Object* parent) {
    float size = theme.letterSize;
    Object* o = kit.Node(parent, "letter", {0.5f, 0.5f}, {size, size});
    Object* indicator = kit.FillNode(o, "selected_indicator");
    auto* indicatorImage = kit.AddImage(indicator, Color::White(), Image::Shape::Circle);
    indicatorImage->SetRaycastTarget(false);
    indicatorImage->SetShadow({0, -5}, theme.panelShadow, 8);
    // Only the image is switched off, not its object, so a new letter starts unselected and
    // LetterUI can show the mark by enabling the image it is given below.
    indicatorImage->SetEnabled(false);
    Object* label = kit.FillNode(o, "letter_text");
    auto* text = kit.AddText(label, "", theme.boldFont, size * 0.66f, theme.wheelLetter);
    auto* letter = o->AddComponent<LetterUI>();
    letter->letterText = text;
    letter->selectedIndicator = indicatorImage;
    return letter;
}

// Needs BuildTemplates and the home screen to be done. The order of the calls matters: the
// selected letters go into the KeyboardPlay that BuildWheel creates, the coach's hand hangs on the
// wheel, and BuildLayout follows pointers to nearly all of it.
const PlayArea& PlaySceneBuilder::Build(AdsSceneBuilder& ads) {
    game.play.screen = areas.BuildScreen("game_screen", "game", Tolvik::Screen::TransitionInfo::Type::Fade);
    Object* screen = &game.play.screen->GameObject();
    BuildTopBar(screen);
    ads.BuildRewardButton(screen);
    BuildBoardArea(screen);
    BuildWheel(screen);
    BuildSelectedLetters(screen);
    BuildCoach(screen);
    BuildSideButtons(screen);
    BuildHintOverlay(screen);
    // Stays last, because it dereferences the wheel, the pill, the coach's caption and the six
    // side buttons, none of which it tests.
    BuildLayout(screen);
    return game.play;
}

// Gives GameScreenLayout the objects that it has to arrange. It gets the address of the kit's
// theme and not a copy, so the theme must live as long as the screen, well beyond this builder.
void PlaySceneBuilder::BuildLayout(Object* screen) {
    auto* layout = screen->AddComponent<GameScreenLayout>();
    layout->theme = &theme;
    layout->boardArea = game.play.boardArea;
    layout->wheel = &game.play.letterWheel->GameObject();
    layout->pill = &game.play.selectedLetters->GameObject();
    layout->coachCaption = &game.play.firstRunCoach->caption->GameObject();
    layout->hintOverlay = game.play.hintSelectOverlay;
    // Both lists run in row order, 0 to 2, the same order in which BuildSideButtons places the
    // buttons.
    for (Engine::Button* b :
         {game.play.shuffleButton, game.play.dictionaryButton, game.play.extraWordsButton})
        layout->leftButtons.push_back(&b->GameObject());
    for (Engine::Button* b : {game.play.hintButton, game.play.multiHintButton, game.play.targetHintButton})
        layout->rightButtons.push_back(&b->GameObject());
    game.play.layout = layout;
}

// Makes the title, the caption, the coin counter and the settings button. The counter's controller
// is only partly filled here: where its coins fly, and from what template, is set in Wire.
void PlaySceneBuilder::BuildTopBar(Object* screen) {
    // Narrow enough to stay clear of the coin counter; long numbers shrink to fit.
    Object* title = kit.Node(screen, "level_title", {0.5f, 1}, {440, 110}, {0, -48});
    game.play.levelTitle = kit.AddText(title, "", theme.boldFont, 60, theme.titleText);
    game.play.levelTitle->SetBestFit(true, 36);
    // Under the title, between the settings button and the reward button.
    Object* caption = kit.Node(screen, "level_caption", {0.5f, 1}, {520, 50}, {0, -150});
    game.play.levelCaption = caption->AddComponent<LevelCaption>();
    game.play.levelCaption->captionText = kit.AddText(caption, "", theme.regularFont, 34, theme.titleText);
    game.play.levelCaption->captionText->SetBestFit(true, 24);
    game.play.levelTitle->SetShadow(theme.titleGlow, {0, -3});

    Object* counter = kit.Node(screen, "coin_counter", {1, 1}, {300, 104}, {-36, -50});
    // The counter is for reading only, so its background lets pointer events through.
    kit.AddImage(counter, theme.coinPill, Image::Shape::Rounded, 50)->SetRaycastTarget(false);
    game.play.coinIcon = kit.Coin(counter, "coin_icon", 84, {0, 0.5f}, {10, 0});
    // The coin covers 10 to 94 of the counter's width, so the number begins at 96. With 22 free on
    // the right, 300 - 96 - 22 = 182 is left for it.
    Object* amount = kit.FillNode(counter, "coins_text", 96, 0, 22, 0);
    game.play.coinsText = kit.AddText(amount, "0", theme.boldFont, 54, theme.coinText);
    game.play.coinsText->SetShadow(theme.textShadow, {0, -3});
    game.play.coinController = counter->AddComponent<CoinController>();
    game.play.coinController->coinsText = game.play.coinsText;
    game.play.coinController->homeCoinsText = game.home.coinsText;  // home is built before play
    // The home screen's coin icon and its screen are both optional: without them the controller
    // keeps its own defaults for these two pointers.
    if (game.home.coinIcon) game.play.coinController->homeAnimateTo = &game.home.coinIcon->Rect();
    if (game.home.screen) game.play.coinController->homeScreen = &game.home.screen->GameObject();
    game.play.coinController->animationDuration = theme.coinFlightDuration;
    game.play.coinController->delayBetweenCoins = theme.delayBetweenCoins;

    // Beside the top bar's back button.
    game.play.settingsButton =
        kit.IconButton(screen, "game_settings_button", theme.iconSettings, 116, {0, 1}, {230, -102});
    // Makes the position given above mean the button's middle: 116 wide around 230, it covers 172
    // to 288 from the left edge.
    Centre(&game.play.settingsButton->GameObject());
    game.play.settingsButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
}

// Lays two boards over the same area, a grid and a list of words. They share the reveal timing and
// the ink colour for light tiles, but each has its own cell template, so a change to the timing
// has to be made for both.
void PlaySceneBuilder::BuildBoardArea(Object* screen) {
    // The insets run left, bottom, right, top. BuildHintOverlay works from the same boardBottom,
    // so that its shade ends below the board.
    game.play.boardArea = kit.FillNode(screen, "board_area", theme.boardSideInset, theme.boardBottom,
                                       theme.boardSideInset, theme.boardTopInset);
    Object* gridObject = kit.FillNode(game.play.boardArea, "word_board_grid");
    game.play.wordBoardGrid = gridObject->AddComponent<WordBoardGrid>();
    // The upper limit is the size at which the grid's template was built.
    game.play.wordBoardGrid->maxCellSize = theme.cellSize;
    game.play.wordBoardGrid->cellSpacing = 12;
    game.play.wordBoardGrid->wordBoardCellTemplate = game.play.gridCellTemplate;
    game.play.wordBoardGrid->foundTextOnLightTiles = theme.inkText;
    game.play.wordBoardGrid->animationDuration = theme.revealDuration;
    game.play.wordBoardGrid->delayBetweenCells = theme.delayBetweenCells;

    Object* listObject = kit.FillNode(game.play.boardArea, "word_board_list");
    game.play.wordBoardList = listObject->AddComponent<WordBoardList>();
    game.play.wordBoardList->maxNumberOfColumns = 4;
    game.play.wordBoardList->fitColumnsToBoard = true;
    game.play.wordBoardList->preferredWordsPerColumn = 5;
    game.play.wordBoardList->spaceBetweenLetters = 8;
    game.play.wordBoardList->spaceBetweenRows = 16;
    game.play.wordBoardList->spaceBetweenColumns = 84;  // well over a letter gap: columns read apart
    game.play.wordBoardList->wordBoardCellTemplate = game.play.listCellTemplate;
    game.play.wordBoardList->foundTextOnLightTiles = theme.inkText;
    game.play.wordBoardList->animationDuration = theme.revealDuration;
    game.play.wordBoardList->delayBetweenCells = theme.delayBetweenCells;
}

// Makes the disc with its shadow, the line that joins the selected letters, the wheel itself and
// the keyboard's way into it. The letter template must exist by now.
void PlaySceneBuilder::BuildWheel(Object* screen) {
    Object* wheelObject = kit.Node(screen, "letter_wheel", {0.5f, 0}, {530, 530}, {0, theme.wheelCenterY});
    Centre(wheelObject);
    // The disc is the wheel's own child, so a touch anywhere on it reaches the wheel; it grows with the
    // wheel's size for the level, leaving room for the letters around the circle.
    float margin = theme.letterSize * 0.62f;
    // Its shadow is a single translucent disc: the disc covers much of the screen, and every layer of a
    // soft shadow is a full extra pass of it for a software renderer.
    Object* shadow =
        kit.FillNode(wheelObject, "wheel_disc_shadow", -margin - 6, -margin - 18, -margin - 6, -margin + 2);
    // Measured against the disc, the shadow reaches 6 further on the left and right, 18 further at
    // the bottom and 2 less at the top, so its middle lies 10 lower and it shows mostly below. A
    // panel shadow with an alpha of 0.5 would be drawn here at 0.3.
    kit.AddImage(shadow, theme.panelShadow.WithAlpha(theme.panelShadow.a * 0.6f), Image::Shape::Circle);
    // Negative insets make the disc larger than its parent. A letter size of 100 gives a margin of
    // 62, so a wheel of 530 gets a disc of 530 + 2 * 62 = 654.
    Object* disc = kit.FillNode(wheelObject, "wheel_disc", -margin, -margin, -margin, -margin);
    kit.AddImage(disc, theme.wheelDisc, Image::Shape::Circle);

    Object* lineObject = kit.Node(wheelObject, "selection_line", {0.5f, 0.5f}, {10, 10});
    game.play.uiLine = lineObject->AddComponent<UILine>();
    game.play.uiLine->thickness = theme.lineThickness;
    game.play.uiLine->lineRoundness = 12;
    game.play.uiLine->cubicSpline = false;
    // The line lies over the disc, so it must not catch the touches that are meant for the wheel.
    game.play.uiLine->SetRaycastTarget(false);

    game.play.letterWheel = wheelObject->AddComponent<LetterWheel>();
    game.play.letterWheel->uiLine = game.play.uiLine;
    game.play.letterWheel->letterUITemplate = game.play.letterTemplate;
    game.play.letterWheel->selectThreshold = theme.selectThreshold;
    game.play.letterWheel->lineFollowsFinger = true;
    game.play.letterWheel->normalTextColor = theme.wheelLetter;
    game.play.letterWheel->selectedTextColor = theme.wheelSelectedLetter;
    // Emptied first, so that the theme's table replaces whatever sizes LetterWheel starts with
    // instead of adding to them.
    game.play.letterWheel->scaleInfos.clear();
    for (auto& s : theme.wheelSizes)
        game.play.letterWheel->scaleInfos.push_back({s.letterCount, s.letterScale, s.rectangleSize});

    // Sits on the screen's object rather than on the wheel. Its second pointer, to the selected
    // letters, follows in BuildSelectedLetters, because they do not exist yet.
    game.play.keyboardPlay = screen->AddComponent<KeyboardPlay>();
    game.play.keyboardPlay->letterWheel = game.play.letterWheel;
}

// Two nested objects share the work: the outer pill keeps a fixed place and size, and the
// container within it takes the width of the current word and carries the background, the text and
// the transparency.
void PlaySceneBuilder::BuildSelectedLetters(Object* screen) {
    Object* pill = kit.Node(screen, "selected_letters", {0.5f, 0}, {900, theme.pillHeight}, {0, theme.pillY});
    Centre(pill);
    Object* container = kit.Node(pill, "container", {0.5f, 0.5f}, {theme.pillHeight, theme.pillHeight});
    auto* group = container->AddComponent<AlphaGroup>();
    group->SetAlpha(0);  // nothing selected yet
    // The pill only shows the word, so neither its group nor its background stands in the way of
    // the pointer.
    group->SetBlocksPointer(false);
    // No drop shadow: the pill's leaving animations fade its colour, and a shadow would stay behind.
    auto* background =
        kit.AddImage(container, Color::White(), Image::Shape::Rounded, theme.pillHeight / 2 - 1);
    background->SetRaycastTarget(false);
    auto* layout = container->AddComponent<Engine::HorizontalLayout>();
    // The padding is part of the container's preferred size: a word 200 wide gives a pill of 52 +
    // 200 + 52 = 304.
    layout->padding = {52, 52, 12, 12};
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The layout sizes the text to its preferred size and the fitter then sizes the container
    // around it, so the sizes given to these two nodes are only starting values.
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    auto* fitter = container->AddComponent<Engine::SizeFitter>();
    fitter->horizontalFit = Engine::SizeFitter::Fit::PreferredSize;
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    Object* letters = kit.Node(container, "letters", {0.5f, 0.5f}, {10, 80});
    auto* text = kit.AddText(letters, "", theme.boldFont, 68, Color::White());
    text->SetShadow(theme.textShadow, {0, -3});

    game.play.selectedLetters = pill->AddComponent<SelectedLetters>();
    game.play.selectedLetters->container = container;
    game.play.selectedLetters->backgroundImage = background;
    game.play.selectedLetters->selectedLettersText = text;
    game.play.selectedLetters->errorColor = theme.errorPill;
    game.play.selectedLetters->lightText = Color::White();
    game.play.selectedLetters->darkText = theme.inkText;
    game.play.selectedLetters->shakeAmount = theme.pillShakeAmount;
    // Completes the component made in BuildWheel, which is why the wheel has to be built before
    // the pill.
    game.play.keyboardPlay->selectedLetters = game.play.selectedLetters;
}

// Makes the hint for a first game: a caption, and a hand that moves over the wheel. Both are
// switched off at the end and left for FirstRunCoach to show.
void PlaySceneBuilder::BuildCoach(Object* screen) {
    // Both parts lie over things the player has to touch, so their groups neither block the
    // pointer nor react to it. The group is returned because the coach holds the AlphaGroup
    // itself, not the object.
    auto fadeGroup = [](Object* o) {
        auto* group = o->AddComponent<AlphaGroup>();
        group->SetBlocksPointer(false);
        group->SetInteractable(false);
        return group;
    };
    // Takes the same position, height and outer width as the pill of selected letters, so the
    // caption stands exactly where the chosen word would appear.
    Object* caption = kit.Node(screen, "coach_caption", {0.5f, 0}, {900, theme.pillHeight}, {0, theme.pillY});
    Centre(caption);
    kit.AddImage(caption, theme.coinPill, Image::Shape::Rounded, theme.pillHeight / 2 - 1)
        ->SetRaycastTarget(false);
    kit.Label(caption, "text", FirstRunCoach::kCaption, theme.boldFont, 46, Color::White())
        ->SetShadow(theme.textShadow, {0, -3});

    // The hand's fingertip sits on the point the coach moves it to.
    Object* hand = kit.Node(&game.play.letterWheel->GameObject(), "coach_hand", {0.5f, 0.5f}, {0, 0});
    Centre(hand);
    // The hand is a point without size, and as a child of the wheel it moves in the wheel's own
    // coordinates. The glyph hangs from it by (28, -62) so that the fingertip meets the point;
    // another icon, font or size would need another offset.
    Object* glyph = kit.Node(hand, "glyph", {0.5f, 0.5f}, {150, 150}, {28, -62});
    Centre(glyph);
    // A dark hand with a white rim: it reads on the pale wheel and on its dark letters alike.
    auto* icon = kit.AddText(glyph, theme.iconHand, theme.iconFont, 130, theme.buttonIcon);
    icon->SetRaycastTarget(false);
    icon->SetOutline(Color::White(), 6);
    icon->SetShadow(theme.textShadow, {0, -6});

    game.play.firstRunCoach = screen->AddComponent<FirstRunCoach>();
    game.play.firstRunCoach->letterWheel = game.play.letterWheel;
    game.play.firstRunCoach->caption = fadeGroup(caption);
    game.play.firstRunCoach->hand = fadeGroup(hand);
    // Inactive objects can still be reached by pointer, so BuildLayout can go on to take the
    // caption's object.
    caption->SetActive(false);
    hand->SetActive(false);
}

// Places three buttons on each side of the wheel, the tools on the left and the hints on the
// right, and puts the counter of extra words on its button.
void PlaySceneBuilder::BuildSideButtons(Object* screen) {
    const Vector2 bottom{0.5f, 0};
    // Column -1 is left of the middle and 1 is right of it. With a sideButtonX of 400, at(-1, 2)
    // gives x = -400 and the third row's height. The row is used as an index, so the theme must
    // supply at least three heights.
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
    game.play.shuffleButton = button(ButtonName::kShuffle, theme.iconShuffle, at(-1, 0));
    game.play.dictionaryButton = button(ButtonName::kDictionary, theme.iconDictionary, at(-1, 1));
    game.play.extraWordsButton = button(ButtonName::kExtraWords, theme.iconExtraWords, at(-1, 2));
    game.play.hintButton = button(ButtonName::kHint, theme.iconHint, at(1, 0));
    game.play.multiHintButton = button(ButtonName::kMultiHint, theme.iconMultiHint, at(1, 1));
    game.play.targetHintButton = button(ButtonName::kTargetHint, theme.iconTargetHint, at(1, 2));

    // The component lives on the button's own object, next to the Button whose click opens the
    // list.
    game.play.extraWords = game.play.extraWordsButton->GameObject().AddComponent<ExtraWords>();
    game.play.extraWords->extraWordsText =
        kit.CountBadge(&game.play.extraWordsButton->GameObject(), "count_badge");
    // CountBadge returns the number's text, and the badge is that text's parent. The component
    // gets both, so the whole badge can be hidden and not just its number.
    game.play.extraWords->badge = game.play.extraWords->extraWordsText->GameObject().Parent();
    game.play.extraWords->badge->SetActive(false);  // nothing to count yet
}

void PlaySceneBuilder::BuildHintOverlay(Object* screen) {
    // Shown over the wheel while the player picks a board cell for a targeted hint; a tap on it cancels.
    Object* overlay = kit.GetScene().CreateObject("hint_select_overlay", screen);
    // Anchored along the whole bottom edge. The zero width in the size below means no difference
    // from the parent, so the shade is as wide as the screen whatever the screen's size.
    overlay->Rect().SetAnchors({0, 0}, {1, 0});
    overlay->Rect().SetPivot({0.5f, 0});
    // Ends 30 below the board area, which begins at boardBottom: 900 would give a shade 870 high.
    // The tiles stay uncovered, so the player can still tap one while the shade is up.
    overlay->Rect().SetSizeDelta({0, theme.boardBottom - 30});
    overlay->Rect().SetAnchoredPosition({0, 0});
    kit.AddImage(overlay, theme.hintOverlay);
    // WireKeyboardAndAccess looks this label up by its name, so the two strings must stay the
    // same.
    Object* label = kit.Node(overlay, "hint_select_text", {0.5f, 1}, {1000, 200}, {0, -60});
    auto* text = kit.AddText(label, "Tap a tile on the board\nto reveal its letter", theme.boldFont, 54,
                             Color::White());
    text->SetShadow(theme.textShadow, {0, -3});
    // A tap on it ends the choice (BindControls); the shade itself never lights up under the mouse.
    overlay->AddComponent<Engine::Button>()->WithoutHoverLook();
    // Starts hidden. The stored pointer is how the UI controller, the layout and BindControls
    // reach it from now on.
    overlay->SetActive(false);
    game.play.hintSelectOverlay = overlay;
}

// Gives the controls their actions. The subscriptions are kept by the wheel, the game controller
// or the popup manager, whichever one the handler calls.
void PlaySceneBuilder::BindControls(const ManagerParts& managers) {
    // The scene owns these components for its whole life; the handlers keep plain pointers to them.
    GameController* gc = managers.gameController;
    LetterWheel* wheel = game.play.letterWheel;
    // Shuffling concerns the wheel alone, so it goes straight there; the other five side buttons
    // go through the game controller.
    wheel->GameObject().Keep(game.play.shuffleButton->OnClick.Subscribe([wheel] { wheel->Scramble(); }));
    gc->GameObject().Keep(game.play.dictionaryButton->OnClick.Subscribe([gc] { gc->OnDictionaryClicked(); }));
    gc->GameObject().Keep(game.play.extraWordsButton->OnClick.Subscribe([gc] { gc->ShowExtraWords(); }));
    gc->GameObject().Keep(game.play.hintButton->OnClick.Subscribe([gc] { gc->ShowHint(); }));
    gc->GameObject().Keep(game.play.multiHintButton->OnClick.Subscribe([gc] { gc->ShowMultiHint(); }));
    gc->GameObject().Keep(
        game.play.targetHintButton->OnClick.Subscribe([gc] { gc->TogglePlayerSelectingHint(); }));
    // The targeted hint's button toggles the choice of a tile, while a tap on the shade can only
    // end it.
    if (auto* cancel = game.play.hintSelectOverlay->GetComponent<Engine::Button>())
        gc->GameObject().Keep(cancel->OnClick.Subscribe([gc] { gc->EndPlayerSelectingHint(); }));
    Tolvik::PopupManager* popups = managers.popupManager;
    popups->GameObject().Keep(
        game.play.settingsButton->OnClick.Subscribe([popups] { popups->Show("settings"); }));
}

// Runs once per scene, after Build, as it adds badges, components and subscriptions that a second
// run would add again. The popups must be there too, for their two toggles are copied as they
// stand at this moment.
void PlaySceneBuilder::Wire(const ManagerParts& managers) {
    // Coins fly from where they were won to the counter, on the canvas's coin layer.
    game.play.coinController->animateTo = &game.play.coinIcon->Rect();
    game.play.coinController->animationContainer = &game.canvas.coinLayer->Rect();
    game.play.coinController->coinTemplate = &game.canvas.coinTemplate->Rect();
    WireHintPrices(managers);
    WireKeyboardAndAccess(managers);
    BindControls(managers);
}

// Adds the price badges, passes their texts to the UI controller and then describes each hint
// button to HintPriceTags. The badges must come first, because the tags find their parts through
// the texts that CostBadge returns.
void PlaySceneBuilder::WireHintPrices(const ManagerParts& managers) {
    UIController* ui = managers.uiController;
    ui->topBarLevelText = game.play.levelTitle;
    ui->coinsPerHintText = kit.CostBadge(&game.play.hintButton->GameObject(), 10);
    ui->coinsPerMultiHintText = kit.CostBadge(&game.play.multiHintButton->GameObject(), 50);
    ui->coinsPerTargetHintText = kit.CostBadge(&game.play.targetHintButton->GameObject(), 25);
    // This is the Image on the button's own object, so it is the button's face that changes
    // between the normal colour and gold, not the glyph on it.
    ui->hintSelectIcon = game.play.targetHintButton->GetComponent<Image>();
    ui->hintSelectIconNormalColor = theme.buttonFace;
    ui->hintSelectIconActiveColor = theme.coinGold;
    ui->hintSelectOverlay = game.play.hintSelectOverlay;

    // One component serves all three hints, so it sits on the object that holds the hint button
    // and not on any one button.
    auto* prices = game.play.hintButton->GameObject().Parent()->AddComponent<HintPriceTags>();
    prices->faceColor = theme.buttonFace;
    prices->iconColor = theme.buttonIcon;
    prices->priceColor = theme.coinGold;
    prices->priceTextColor = theme.costText;
    prices->greyFaceColor = theme.buttonFaceDisabled;
    prices->greyIconColor = theme.buttonIconDisabled;
    prices->greyPriceColor = theme.costDisabled;
    prices->greyPriceTextColor = theme.costTextDisabled;
    using Hint = HintPriceTags::Hint;
    // Collects the parts of one hint's button that change colour. The badge's background is found
    // as the parent of the price text, and the glyph as the child named "icon"; if there is no
    // such child, the tag keeps its default for it.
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
    tag(Hint::Single, game.play.hintButton, ui->coinsPerHintText, true);
    tag(Hint::Multi, game.play.multiHintButton, ui->coinsPerMultiHintText, true);
    // Passes false because the UI controller already colours this face while a tile is being
    // chosen, and two owners of one colour would overwrite each other.
    tag(Hint::Target, game.play.targetHintButton, ui->coinsPerTargetHintText, false);
    game.play.hintPriceTags = prices;
    game.play.hintPriceTags->gameController = managers.gameController;
}

// Hands the managers to the parts that were built without them, and adds the components for
// accessibility, wording and shortcuts. These go on the screen manager's object rather than on the
// game screen.
void PlaySceneBuilder::WireKeyboardAndAccess(const ManagerParts& managers) {
    // The controller gets both boards together with the wheel, the pill and the extra words, so
    // all of them must be built by now.
    managers.gameController->SetViews({game.play.wordBoardGrid, game.play.wordBoardList,
                                       game.play.letterWheel, game.play.selectedLetters,
                                       game.play.extraWords});
    game.play.levelCaption->gameController = managers.gameController;
    game.play.firstRunCoach->gameController = managers.gameController;
    game.play.layout->gameController = managers.gameController;

    game.play.accessibilitySwitches =
        managers.screenManager->GameObject().AddComponent<AccessibilitySwitches>();
    game.play.accessibilitySwitches->largerTextToggle = game.popups.largerTextToggle;
    game.play.accessibilitySwitches->reducedMotionToggle = game.popups.reducedMotionToggle;
    game.play.accessibilitySwitches->normalText = {1, theme.textFloor, {theme.iconFont}};
    game.play.accessibilitySwitches->largerTextSize = {
        theme.largerTextScale, theme.largerTextFloor, {theme.iconFont}};

    game.play.pointerWording = managers.screenManager->GameObject().AddComponent<PointerWording>();
    // Playing from the keyboard uses a pointer id of its own. It is ignored here, so that typing
    // does not count as a pointer when the wording is chosen.
    game.play.pointerWording->ignoredPointers = {KeyboardPlay::kPointerId};
    // If the label is not found under this name, its text simply keeps the wording it was built
    // with.
    if (Object* hintText = game.play.hintSelectOverlay->Find("hint_select_text"))
        game.play.pointerWording->Add(hintText->GetComponent<Engine::Text>());

    // Takes its parts from both sides: the wheel, the pill and KeyboardPlay from this screen, and
    // the popup, screen and sound managers from outside it.
    game.play.keyboardShortcuts = managers.screenManager->GameObject().AddComponent<KeyboardShortcuts>();
    game.play.keyboardShortcuts->gameController = managers.gameController;
    game.play.keyboardShortcuts->keyboardPlay = game.play.keyboardPlay;
    game.play.keyboardShortcuts->letterWheel = game.play.letterWheel;
    game.play.keyboardShortcuts->selectedLetters = game.play.selectedLetters;
    game.play.keyboardShortcuts->popupManager = managers.popupManager;
    game.play.keyboardShortcuts->screenManager = managers.screenManager;
    game.play.keyboardShortcuts->soundManager = managers.soundManager;
    // These are object names, so a button that is renamed where it is built must be renamed here
    // too. Three of them are plain strings without a constant in ButtonName, and the compiler will
    // not notice when those go out of step.
    game.play.keyboardShortcuts->defaultButtonNames = {ButtonName::kNext,
                                                       ButtonName::kOk,
                                                       "stay_button",
                                                       ButtonName::kDictionaryClose,
                                                       ButtonName::kExtraWordsClose,
                                                       ButtonName::kDailyGiftClose,
                                                       "settings_close_button",
                                                       "rate_later_button"};
}

}  // namespace ZedovIrod
