// The screens around the game: home, the pack list, the level list, the top bar over them, their list
// entries, and the level-complete, settings and rate popups.
#include "app/scene/GameSceneBuilder.h"
#include "engine/AlphaGroup.h"
#include "engine/Layout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/ToggleSlider.h"
#include "framework/game/UIAnimation.h"
#include "screens/CategoryItemUI.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/LevelCompletePopup.h"
#include "screens/LevelItemUI.h"
#include "screens/LevelPreviewText.h"
#include "screens/OffscreenCulling.h"
#include "screens/PackItemUI.h"
#include "screens/RateAppPrompt.h"
#include "screens/ScaleToFit.h"
#include "screens/SettingsPopup.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// Shared by the two pulse animations of a level item and by the LevelItemUI that refers to them.
// They are matched by this id, so both sides must use the same constant.
constexpr const char* kCurrentLevelAnimationId = "current_level";
constexpr float kListTop = 230;  // the lists start below the top bar

// Puts the pivot in the middle, so a node's position means its centre and scaling works evenly
// around it. Positions passed along with a call to this are therefore centres.
void Centre(Object* o) {
    o->Rect().SetPivot({0.5f, 0.5f});
}

// A vertical list in a clipped viewport; returns its content, which grows downwards with its entries.
Object* BuildScrollList(UiKit& kit, Object* parent, const std::string& name, float top) {
    // The viewport fills its parent except for `top` units left free above it for the top bar.
    Object* viewport = kit.FillNode(parent, name, 0, 0, 0, top);
    kit.AddImage(viewport, Color::Clear());  // takes drags between the entries
    viewport->AddComponent<Engine::RectMask>();
    Object* content = kit.GetScene().CreateObject("content", viewport);
    // Anchored along the viewport's top edge with a top pivot, the content takes the full width (a
    // size delta of 0) and extends downwards as its height grows.
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    content->Rect().SetAnchoredPosition({0, 0});
    // The height comes from the content's preferred size, which needs a layout on the same object.
    // The callers add it afterwards: a vertical one for packs, a grid for levels. Without it the
    // content would have no height to scroll through.
    auto* fitter = content->AddComponent<Engine::SizeFitter>();
    fitter->verticalFit = Engine::SizeFitter::Fit::PreferredSize;
    auto* scroll = viewport->AddComponent<Engine::ScrollView>();
    scroll->content = content;
    // The culling works on the same content as the scroll view, so both must be given the same
    // object.
    viewport->AddComponent<OffscreenCulling>()->content = content;
    return content;
}

// A round badge with an icon glyph; its disc is returned for tinting.
Image* IconDisc(UiKit& kit, Object* parent, const std::string& name, const std::string& glyph, float size,
                Vector2 anchor, Vector2 position, Color disc, Color icon) {
    // The glyph is set at 46% of the disc, about 51 for a disc of 110. The disc is no raycast
    // target, so a tap on it goes to the entry below.
    Object* o = kit.Node(parent, name, anchor, {size, size}, position);
    Centre(o);
    auto* image = kit.AddImage(o, disc, Image::Shape::Circle);
    image->SetRaycastTarget(false);
    kit.Label(o, "icon", glyph, kit.GetTheme().iconFont, size * 0.46f, icon);
    return image;
}

}  // namespace

// Makes a screen that fills the canvas and appends it to `game.screens`. It has to run once per
// screen, as a repeated call would add a second entry with the same id.
Tolvik::Screen* GameSceneBuilder::BuildScreen(const std::string& name, const std::string& id, bool swipe) {
    Object* o = kit.FillNode(game.canvas, name);
    auto* screen = o->AddComponent<Tolvik::Screen>();
    screen->id = id;
    // Showing and hiding get the same settings, so a screen leaves the way it came: a swipe of
    // 0.32 seconds for the lists, a fade of 0.25 for home.
    for (auto* t : {&screen->showTransition, &screen->hideTransition}) {
        t->animate = true;
        t->animationType =
            swipe ? Tolvik::Screen::TransitionInfo::Type::Swipe : Tolvik::Screen::TransitionInfo::Type::Fade;
        t->animationDuration = swipe ? 0.32f : 0.25f;
        t->animationStyle = Tolvik::UIAnimation::Style::EaseOut;
    }
    game.screens.push_back(screen);
    return screen;
}

// Adds a button at the end of the home column, so the order of calls is the order on screen. The
// column must exist by then: BuildHomeScreen creates it first.
Engine::Button* GameSceneBuilder::AddHomeButton(const std::string& name, const std::string& caption,
                                                const std::string& icon, bool primary) {
    const float height = primary ? 190.f : 150.f;
    Object* o = kit.Node(game.homeButtonColumn, name, {0.5f, 1}, {primary ? 760.f : 640.f, height});
    // The column controls the size of its children, so the preferred size given here is what
    // counts in the layout. It repeats the node's own size, and the two should be changed
    // together.
    auto* element = o->AddComponent<Engine::LayoutElement>();
    element->preferredWidth = primary ? 760.f : 640.f;
    element->preferredHeight = height;
    // A radius of half the height makes the ends round: 95 for the primary button, 75 for the
    // others.
    auto* face = kit.AddImage(o, primary ? theme.popupButtonFace : theme.buttonFace, Image::Shape::Rounded,
                              height / 2);
    face->SetShadow({0, -10}, theme.panelShadow, 16);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    const Color ink = primary ? Color::White() : theme.buttonIcon;
    // With an icon the caption starts at 130 instead of 40. The glyph is centred at 95 with a font
    // size of 60, so it ends at about 125. The node's name matters too, as BuildHomeScreen finds
    // the text by "caption".
    Object* captionObject = kit.FillNode(o, "caption", icon.empty() ? 40.f : 130.f, 0, 40, 0);
    auto* text = kit.AddText(captionObject, caption, theme.boldFont, primary ? 70.f : 56.f, ink);
    text->SetBestFit(true, 30);
    if (!icon.empty()) {
        Object* glyph = kit.Node(o, "icon", {0, 0.5f}, {110, 110}, {95, 0});
        Centre(glyph);
        kit.AddText(glyph, icon, theme.iconFont, 60, ink);
    }
    return button;
}

// Builds home with placeholder texts, "PLAY LEVEL 1" and "0" points, and keeps pointers to those
// texts in `game` so they can be replaced once the progress is known.
void GameSceneBuilder::BuildHomeScreen() {
    game.homeScreen = BuildScreen("main_screen", "main", false);
    Object* screen = &game.homeScreen->GameObject();

    Object* title = kit.Node(screen, "title", {0.5f, 1}, {980, 220}, {0, -330});
    Centre(title);
    // The home picture is a night sky: white ink, outlined so it also reads on a light band.
    auto* titleText = kit.AddText(title, theme.gameTitle, theme.boldFont, 150, Color::White());
    titleText->SetBestFit(true, 60);
    titleText->SetOutline(theme.titleText, 5);
    titleText->SetShadow(theme.textShadow, {0, -8});
    Object* tagline = kit.Node(screen, "tagline", {0.5f, 1}, {900, 70}, {0, -470});
    Centre(tagline);
    kit.AddText(tagline, "Spin the letters, find the words", theme.regularFont, 46, Color::White())
        ->SetShadow(theme.textShadow, {0, -3});

    // The player's game points: a trophy and the number, in a soft pill.
    Object* points = kit.Node(screen, "game_points", {0.5f, 1}, {420, 120}, {0, -640});
    Centre(points);
    // The radius is half the height of 120. The pill is there to be read and takes no taps.
    kit.AddImage(points, theme.coinPill, Image::Shape::Rounded, 60)->SetRaycastTarget(false);
    Object* trophy = kit.Node(points, "trophy", {0, 0.5f}, {100, 100}, {70, 0});
    Centre(trophy);
    kit.AddText(trophy, theme.iconTrophy, theme.iconFont, 60, theme.coinGold);
    Object* number = kit.FillNode(points, "game_points_text", 120, 0, 30, 0);
    game.gamePointsText = kit.AddText(number, "0", theme.boldFont, 64, Color::White());
    game.gamePointsText->SetBestFit(true, 30);

    // The buttons, top to bottom; see AddHomeButton.
    game.homeButtonColumn = kit.Node(screen, "home_buttons", {0.5f, 0}, {800, 700}, {0, 300});
    game.homeButtonColumn->Rect().SetPivot({0.5f, 0});
    auto* column = game.homeButtonColumn->AddComponent<Engine::VerticalLayout>();
    column->spacing = 44;
    column->childAlignment = TextAnchor::UpperCenter;
    // Both flags are needed for the preferred sizes set in AddHomeButton to be applied.
    column->controlChildWidth = true;
    column->controlChildHeight = true;
    game.playButton = AddHomeButton("play_button", "PLAY LEVEL 1", "", true);
    // Relies on AddHomeButton naming the caption's node "caption" and putting the text on that
    // very node. The result is used unchecked.
    game.playButtonText = game.playButton->GameObject().Find("caption")->GetComponent<Text>();
    game.levelsButton = AddHomeButton("levels_button", "LEVELS", theme.iconLevels, false);

    game.settingsButton =
        kit.IconButton(screen, "settings_button", theme.iconSettings, 124, {1, 1}, {-100, -100});
    Centre(&game.settingsButton->GameObject());
    game.settingsButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
}

// The title is centred at 100 and ends at 155, and the list begins at 230, so packs scroll beneath
// the header without touching it.
void GameSceneBuilder::BuildPackScreen() {
    game.packScreen = BuildScreen("pack_screen", "pack", true);
    Object* screen = &game.packScreen->GameObject();
    Object* header = kit.Node(screen, "header", {0.5f, 1}, {640, 110}, {0, -100});
    Centre(header);
    kit.AddText(header, "PACKS", theme.boldFont, 72, theme.titleText)->SetShadow(theme.titleGlow, {0, -4});
    game.packListContent = BuildScrollList(kit, screen, "pack_list", kListTop);
    auto* list = game.packListContent->AddComponent<Engine::VerticalLayout>();
    list->padding = {50, 50, 20, 80};
    list->spacing = 48;
    // Entries are stretched to the list's width less the padding, and their height comes from
    // their own layout. That lets a pack grow with the number of its categories.
    list->controlChildWidth = true;
    list->controlChildHeight = true;
    list->forceExpandWidth = true;
}

// This screen has no title of its own: the top bar has a line for the pack and one for the
// category. The list starts 20 lower than the pack list to clear them.
void GameSceneBuilder::BuildLevelScreen() {
    game.levelScreen = BuildScreen("level_screen", "level", true);
    Object* screen = &game.levelScreen->GameObject();
    game.levelListContent = BuildScrollList(kit, screen, "level_list", kListTop + 20);
    auto* grid = game.levelListContent->AddComponent<Engine::GridLayout>();
    // Three cells of 300 with two gaps of 36 take 972 across, and the block is centred in the
    // list. The cell has the size of the level item's template, so a change there belongs here as
    // well.
    grid->cellSize = {300, 340};
    grid->spacing = {36, 40};
    grid->padding = {0, 0, 30, 90};
    grid->constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
}

void GameSceneBuilder::BuildScreenTopBar() {
    game.topBar = kit.Node(game.canvas, "top_bar", {0.5f, 1}, {1080, theme.topBarHeight});
    // The node starts with a single anchor point and is then stretched along the canvas's top
    // edge. Once the anchors span the width, the size delta is relative to it, so it is set again
    // to 0 across, or the bar would be 1080 too wide.
    game.topBar->Rect().SetAnchors({0, 1}, {1, 1});
    game.topBar->Rect().SetPivot({0.5f, 1});
    game.topBar->Rect().SetSizeDelta({0, theme.topBarHeight});
    game.topBar->Rect().SetAnchoredPosition({0, 0});
    // The position is the button's centre, so with a size of 116 it covers 38 to 154 from the left
    // edge.
    game.backButton = kit.IconButton(game.topBar, "back_button", theme.iconBack, 116, {0, 1}, {96, -102});
    Centre(&game.backButton->GameObject());
    game.backButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    game.backButton->GameObject().AddComponent<Tolvik::ScreenBackButton>()->fadeDuration = 0.3f;

    // The two lines are centred at 78 and 152. With heights of 90 and 60 they meet at about 122
    // without visible overlap, and each shrinks to fit its 700 when a name is long.
    Object* pack = kit.Node(game.topBar, "top_bar_pack", {0.5f, 1}, {700, 90}, {0, -78});
    Centre(pack);
    game.topBarPackText = kit.AddText(pack, "", theme.boldFont, 64, theme.titleText);
    game.topBarPackText->SetBestFit(true, 30);
    game.topBarPackText->SetShadow(theme.titleGlow, {0, -4});
    Object* category = kit.Node(game.topBar, "top_bar_category", {0.5f, 1}, {700, 60}, {0, -152});
    Centre(category);
    game.topBarCategoryText =
        kit.AddText(category, "", theme.regularFont, 44, theme.titleText.WithAlpha(0.85f));
    game.topBarCategoryText->SetBestFit(true, 24);
    game.topBarCategoryText->SetShadow(theme.titleGlow, {0, -3});
}

// One notice panel is reused for all messages: its text is kept in `game.noticeText` and the panel
// itself starts hidden.
void GameSceneBuilder::BuildNoticeLayer() {
    game.noticeLayer = kit.FillNode(game.canvas, "notice_layer");
    Object* notice = kit.Node(game.noticeLayer, "notice", {0.5f, 0}, {860, 130}, {0, 260});
    Centre(notice);
    auto* group = notice->AddComponent<Engine::AlphaGroup>();
    // The panel lies over the buttons at the foot of the screen, and this lets taps pass through
    // to them.
    group->SetBlocksPointer(false);
    kit.AddImage(notice, theme.noticeBackground, Image::Shape::Rounded, 65)->SetRaycastTarget(false);
    Object* label = kit.FillNode(notice, "notice_text", 40, 0, 40, 0);
    game.noticeText = kit.AddText(label, "", theme.boldFont, 44, Color::White());
    game.noticeText->SetBestFit(true, 24);
    notice->SetActive(false);  // the UI controller shows it with a notice (its noticePanel)
}

// Makes the pattern for one pack entry. Its texts are empty and its band is white, since the
// colour is applied through `coloredGraphics`.
PackItemUI* GameSceneBuilder::BuildPackItemTemplate(Object* parent) {
    // The pack's name on a band of its colour; its categories are laid out under it.
    Object* o = kit.Node(parent, "pack_item", {0.5f, 1}, {980, 200});
    auto* layout = o->AddComponent<Engine::VerticalLayout>();
    layout->spacing = 22;
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    layout->forceExpandWidth = true;
    Object* band = kit.Node(o, "header", {0.5f, 1}, {980, 130});
    // The entry's layout sets the children's heights, so the band states its 130 here. With two
    // categories the entry comes to 130 + 22 + 170 + 22 + 170 = 514.
    band->AddComponent<Engine::LayoutElement>()->preferredHeight = 130;
    auto* bandImage = kit.AddImage(band, Color::White(), Image::Shape::Rounded, 65);
    bandImage->SetRaycastTarget(false);
    Object* name = kit.FillNode(band, "pack_name", 60, 0, 60, 0);
    auto* nameText = kit.AddText(name, "", theme.boldFont, 62, Color::White());
    nameText->SetBestFit(true, 30);
    nameText->SetShadow(theme.textShadow, {0, -3});
    auto* item = o->AddComponent<PackItemUI>();
    item->displayNameText = nameText;
    // The entry is its own container: category items become its children, after the band. The band
    // was added first, which keeps it on top of them.
    item->categoryListContainer = o;
    item->coloredGraphics = {bandImage};
    return item;
}

// Makes the pattern for one category entry. Its fixed height of 170 is given as a preferred
// height, because the pack entry's layout decides the sizes of its children.
CategoryItemUI* GameSceneBuilder::BuildCategoryItemTemplate(Object* parent) {
    Object* o = kit.Node(parent, "category_item", {0.5f, 1}, {980, 170});
    o->AddComponent<Engine::LayoutElement>()->preferredHeight = 170;
    // List entries go without soft shadows: a list shows dozens, and each shadow is extra passes of
    // its card for a software renderer.
    auto* card = kit.AddImage(o, theme.listCard, Image::Shape::Rounded, 44);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = card;
    // At 980 wide, pressing takes the card to about 960 and hovering to about 1000.
    button->pressedScale = 0.98f;
    button->hoveredScale = 1.02f;  // a card as wide as the list lifts less, or it would touch its neighbours
    o->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    Object* stripe = kit.Node(o, "stripe", {0, 0.5f}, {18, 110}, {34, 0});
    Centre(stripe);
    auto* stripeImage = kit.AddImage(stripe, Color::White(), Image::Shape::Rounded, 9);
    stripeImage->SetRaycastTarget(false);
    // Name and level count are left-aligned at 80, just past the stripe. They end at 720, well
    // before the icon disc, which begins at 835. Vertically they leave 2 between them, so a larger
    // box for one would run into the other.
    Object* name = kit.Node(o, "category_name", {0, 0.5f}, {640, 70}, {80, 26});
    name->Rect().SetPivot({0, 0.5f});
    auto* nameText = kit.AddText(name, "", theme.boldFont, 54, theme.listText, TextAnchor::MiddleLeft);
    nameText->SetBestFit(true, 28);
    Object* levels = kit.Node(o, "number_of_levels", {0, 0.5f}, {640, 50}, {80, -36});
    levels->Rect().SetPivot({0, 0.5f});
    auto* levelsText =
        kit.AddText(levels, "", theme.regularFont, 38, theme.listMutedText, TextAnchor::MiddleLeft);
    levelsText->SetBestFit(true, 20);

    // The three discs lie on the same spot at the right end of the card, and none is switched off
    // here. Which of them shows is left to the CategoryItemUI that receives them.
    const Vector2 right{1, 0.5f};
    Image* play =
        IconDisc(kit, o, "play_icon", theme.iconPlay, 110, right, {-90, 0}, Color::White(), Color::White());
    IconDisc(kit, o, "locked_icon", theme.iconLock, 110, right, {-90, 0}, theme.lockedTint, Color::White());
    Image* done = IconDisc(kit, o, "completed_icon", theme.iconCheck, 110, right, {-90, 0}, Color::White(),
                           Color::White());

    auto* item = o->AddComponent<CategoryItemUI>();
    item->uiButton = button;
    item->categoryNameText = nameText;
    item->numberOfLevelsText = levelsText;
    item->playIcon = &play->GameObject();
    // Looked up by name because the locked disc's image was not kept. It is also missing from
    // `coloredGraphics`, so it stays in the locked tint whatever the pack's colour.
    item->lockedIcon = o->Find("locked_icon");
    item->completedIcon = &done->GameObject();
    item->coloredGraphics = {stripeImage, play, done};
    return item;
}

// Makes the pattern for one level card. From the top it has the name, then the disc, and the
// locked and unavailable signs are centred on the same point as the disc.
LevelItemUI* GameSceneBuilder::BuildLevelItemTemplate(Object* parent) {
    Object* o = kit.Node(parent, "level_item", {0.5f, 0.5f}, {300, 340});
    Centre(o);
    auto* card = kit.AddImage(o, theme.listCard, Image::Shape::Rounded, 48);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = card;
    o->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";

    Object* name = kit.Node(o, "level_name", {0.5f, 1}, {260, 70}, {0, -52});
    Centre(name);
    auto* nameText = kit.AddText(name, "", theme.boldFont, 44, theme.listText);
    nameText->SetBestFit(true, 24);
    name->AddComponent<ScaleToFit>();

    // The miniature wheel: a disc of the pack's colour with the letters around its middle.
    Object* disc = kit.Node(o, "preview_disc", {0.5f, 0}, {210, 210}, {0, 130});
    Centre(disc);
    auto* discImage = kit.AddImage(disc, Color::White(), Image::Shape::Circle);
    discImage->SetRaycastTarget(false);
    Object* preview = kit.Node(disc, "level_preview", {0.5f, 0.5f}, {210, 210});
    Centre(preview);
    auto* previewText = preview->AddComponent<LevelPreviewText>();
    previewText->SetFont(theme.boldFont);
    previewText->SetFontSize(46);
    previewText->SetColor(Color::White());
    previewText->SetRaycastTarget(false);
    // A starting value. The table handed to the item below goes by word length: 3 letters use a
    // circle of 52 at size 52, 10 letters one of 78 at size 30. Half a letter added to the radius
    // gives 78 and 93, both inside the disc's radius of 105.
    previewText->radius = 66;

    Object* locked = kit.Node(o, "locked_indicator", {0.5f, 0}, {210, 210}, {0, 130});
    Centre(locked);
    // At 45% opacity the cover dims the disc without hiding it.
    kit.AddImage(locked, theme.lockedTint.WithAlpha(0.45f), Image::Shape::Circle)->SetRaycastTarget(false);
    kit.Label(locked, "icon", theme.iconLock, theme.iconFont, 86, theme.lockedTint);

    Object* unavailable = kit.Node(o, "unavailable_indicator", {0.5f, 0}, {260, 210}, {0, 130});
    Centre(unavailable);
    Object* warning = kit.Node(unavailable, "icon", {0.5f, 1}, {120, 120}, {0, -50});
    Centre(warning);
    kit.AddText(warning, theme.iconWarning, theme.iconFont, 80, theme.badge);
    Object* note = kit.Node(unavailable, "caption", {0.5f, 0}, {260, 60}, {0, 30});
    Centre(note);
    kit.AddText(note, "UNAVAILABLE", theme.boldFont, 32, theme.listMutedText)->SetBestFit(true, 18);
    // Starts hidden, unlike the locked sign, which is left on until the item decides.
    unavailable->SetActive(false);

    // The next level to play breathes gently.
    for (auto type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
        // An animation drives one axis, so it takes a pair. They must agree in duration, style and
        // range, or the card would be distorted while it pulses.
        auto* pulse = o->AddComponent<UIAnimation>();
        pulse->id = kCurrentLevelAnimationId;
        pulse->type = type;
        pulse->loopType = UIAnimation::LoopType::Reverse;
        pulse->style = UIAnimation::Style::EaseOut;
        pulse->duration = 0.7f;
        pulse->fromValue = 1;
        // At 1.07 a card of 300 becomes 321 wide, about 10 more on each side, which stays within
        // the grid's gap of 36. Reverse then brings it back to 1 at the same pace.
        pulse->toValue = 1.07f;
    }

    auto* item = o->AddComponent<LevelItemUI>();
    item->uiButton = button;
    item->displayNameText = nameText;
    item->lockedIndicator = locked;
    item->unavailableIndicator = unavailable;
    item->levelPreview = previewText;
    item->currentLevelAnimationId = kCurrentLevelAnimationId;
    // Longer words get a wider circle of smaller letters.
    item->letterPreviewSettings = {{3, 52, 52, 0}, {4, 58, 50, 0}, {5, 64, 48, 0}, {6, 68, 44, 0},
                                   {7, 72, 40, 0}, {8, 74, 36, 0}, {9, 76, 32, 0}, {10, 78, 30, 0}};
    // The disc and the name take the pack's colour, while the letters are left out and stay white
    // on the disc.
    item->coloredGraphics = {discImage, nameText};
    return item;
}

// Builds the card shown after a level. The parts come first, then the popup component that gets
// pointers to them, then the two button handlers, and FinishPopup closes the work.
LevelCompletePopup* GameSceneBuilder::BuildLevelCompletePopup() {
    PopupCard card = BuildPopupCard("level_complete_popup", {920, 1460}, "");
    Object* panel = card.panel;
    // The pack's picture across the top of the card, with its name over it.
    Object* picture = kit.Node(panel, "pack_picture", {0.5f, 1}, {920, 400}, {0, 0});
    picture->Rect().SetPivot({0.5f, 1});
    // Clips the pack's name along with anything else placed in the picture's area.
    picture->AddComponent<Engine::RectMask>();
    auto* pictureImage = kit.AddImage(picture, Color::White(), Image::Shape::Rounded, theme.popupCorner);
    // The picture fills the whole 920 by 400, so an image of other proportions is stretched to it.
    pictureImage->SetPreserveAspect(false);
    pictureImage->SetRaycastTarget(false);
    Object* packName = kit.Node(picture, "pack_name", {0.5f, 0}, {820, 100}, {0, 70});
    Centre(packName);
    auto* packText = kit.AddText(packName, "", theme.boldFont, 70, Color::White());
    packText->SetBestFit(true, 30);
    packText->SetShadow(theme.textShadow, {0, -5});
    // The card comes with a title, which would lie over the picture. It is switched off here, as
    // the pack's name takes its place.
    card.title->GameObject().SetActive(false);

    Object* level = kit.Node(panel, "level_text", {0.5f, 1}, {840, 100}, {0, -470});
    Centre(level);
    auto* levelText = kit.AddText(level, "", theme.boldFont, 64, theme.popupTitle);
    levelText->SetBestFit(true, 30);

    Object* points = kit.Node(panel, "game_points", {0.5f, 1}, {520, 120}, {0, -590});
    Centre(points);
    Object* trophy = kit.Node(points, "trophy", {0, 0.5f}, {100, 100}, {70, 0});
    Centre(trophy);
    kit.AddText(trophy, theme.iconTrophy, theme.iconFont, 66, theme.coinGold);
    Object* pointsLabel = kit.FillNode(points, "game_points_text", 130, 0, 20, 0);
    auto* pointsText =
        kit.AddText(pointsLabel, "0", theme.boldFont, 84, theme.popupText, TextAnchor::MiddleLeft);

    Object* category = kit.Node(panel, "category_text", {0.5f, 1}, {760, 70}, {0, -715});
    Centre(category);
    auto* categoryText = kit.AddText(category, "", theme.regularFont, 46, theme.popupMutedText);
    categoryText->SetBestFit(true, 24);

    // Shifted 40 to the left to make room for the prize: the bar ends at 280 and the coin, 96 wide
    // around 330, begins at 282.
    Object* sliderObject = kit.Node(panel, "category_progress", {0.5f, 1}, {640, 56}, {-40, -800});
    Centre(sliderObject);
    kit.AddImage(sliderObject, theme.popupChip, Image::Shape::Rounded, 28)->SetRaycastTarget(false);
    Object* fill = kit.FillNode(sliderObject, "fill");
    auto* bar = kit.AddImage(fill, theme.coinGold, Image::Shape::Rounded, 28);
    bar->SetRaycastTarget(false);
    auto* slider = sliderObject->AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    // The slider is a progress display, so the player must not be able to drag it.
    slider->interactable = false;
    Object* prize = kit.Coin(panel, "category_prize", 96, {0.5f, 1}, {330, -800});
    Centre(prize);

    // The text is moved 40 to the right and starts at -240, exactly where the coin marker beside
    // it ends.
    Object* extra = kit.Node(panel, "extra_words_text", {0.5f, 1}, {560, 80}, {40, -920});
    Centre(extra);
    auto* extraText = kit.AddText(extra, "", theme.boldFont, 48, theme.popupTitle);
    extraText->SetBestFit(true, 24);
    Object* marker = kit.Coin(panel, "extra_words_coin", 80, {0.5f, 1}, {-280, -920});
    Centre(marker);

    auto* next = BuildPopupButton(panel, "next_button", "PLAY LEVEL 2");
    next->GameObject().Rect().SetSizeDelta({600, theme.popupButtonHeight});
    // The pair shares the foot of the card. The back button is placed by its centre, hence the
    // half button height added to the same 80, which puts both in one line.
    next->GameObject().Rect().SetAnchoredPosition({70, 80});
    auto* back = kit.IconButton(panel, "level_complete_back_button", theme.iconLevels,
                                theme.popupButtonHeight, {0.5f, 0}, {-330, 80 + theme.popupButtonHeight / 2});
    Centre(&back->GameObject());
    back->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";

    auto* popup = card.root->AddComponent<LevelCompletePopup>();
    popup->backgroundImage = pictureImage;
    popup->packNameText = packText;
    popup->levelText = levelText;
    popup->categoryText = categoryText;
    popup->extraWordsText = extraText;
    popup->extraWordsCoinMarker = &marker->Rect();
    // Depends on BuildPopupButton naming its text node "caption". The popup keeps the text because
    // "PLAY LEVEL 2" is just a placeholder.
    popup->nextLevelButtonText = next->GameObject().Find("caption")->GetComponent<Text>();
    popup->gamePointsText = pointsText;
    popup->categoryProgressSlider = slider;
    popup->categoryProgressBar = bar;
    popup->categoryCoinPrizeIcon = &prize->Rect();
    // The handlers hold a bare pointer to the popup. That works because the buttons sit on its own
    // card and belong to the same tree of objects.
    next->OnClick.Subscribe([popup] { popup->OnPlayNextClicked(); });
    back->OnClick.Subscribe([popup] { popup->OnBackClicked(); });
    FinishPopup(popup, card);
    return popup;
}

namespace {

// One switch row of the settings card: an icon, a caption and a sliding switch.
Tolvik::ToggleSlider* BuildSwitchRow(UiKit& kit, Object* panel, const std::string& name,
                                     const std::string& icon, const std::string& caption, float y) {
    const Theme& theme = kit.GetTheme();
    // The row has no graphic of its own. Callers place rows 130 apart although they are 140 high,
    // and the overlap of 10 stays unseen.
    Object* row = kit.Node(panel, name + "_row", {0.5f, 1}, {760, 140}, {0, y});
    Centre(row);
    Object* glyph = kit.Node(row, "icon", {0, 0.5f}, {100, 100}, {50, 0});
    Centre(glyph);
    kit.AddText(glyph, icon, theme.iconFont, 58, theme.popupTitle);
    Object* label = kit.Node(row, "caption", {0, 0.5f}, {400, 90}, {120, 0});
    label->Rect().SetPivot({0, 0.5f});
    kit.AddText(label, caption, theme.boldFont, 54, theme.popupText, TextAnchor::MiddleLeft);

    // The switch's node carries the plain name and the row around it the same name with "_row", so
    // a lookup for the switch must use the plain one.
    Object* toggle = kit.Node(row, name, {1, 0.5f}, {200, 100}, {-110, 0});
    Centre(toggle);
    auto* track = kit.AddImage(toggle, theme.switchOff, Image::Shape::Rounded, 50);
    // The area is 100 wide in the middle of a switch of 200, so its ends lie at 50 and 150. Those
    // are also the centres of the "ON" and "OFF" labels, so a knob at one end leaves the label of
    // the other half in view.
    Object* area = kit.Node(toggle, "slide_area", {0.5f, 0.5f}, {100, 80});
    Centre(area);
    Object* knob = kit.Node(area, "knob", {0.5f, 0.5f}, {84, 84});
    Centre(knob);
    auto* knobImage = kit.AddImage(knob, Color::White(), Image::Shape::Circle);
    knobImage->SetShadow({0, -4}, theme.panelShadow, 8);
    knob->AddComponent<Tolvik::ToggleSliderHandle>();
    Object* on = kit.Node(toggle, "on", {0, 0.5f}, {100, 100}, {50, 0});
    Centre(on);
    auto* onText = kit.AddText(on, "ON", theme.boldFont, 30, Color::White());
    Object* off = kit.Node(toggle, "off", {1, 0.5f}, {100, 100}, {-50, 0});
    Centre(off);
    auto* offText = kit.AddText(off, "OFF", theme.boldFont, 30, theme.popupMutedText);
    // The component comes last because it ties the parts together: the knob, the area it slides
    // in, both labels and the track whose colour goes from off to on.
    auto* slider = toggle->AddComponent<Tolvik::ToggleSlider>();
    slider->handle = &knob->Rect();
    slider->handleSlideArea = &area->Rect();
    slider->handleAnimSpeed = 0.18f;
    slider->handleColorGraphic = track;
    slider->handleOffColor = theme.switchOff;
    slider->handleOnColor = theme.popupButtonFace;
    slider->onText = onText;
    slider->offText = offText;
    return slider;
}

}  // namespace

// Builds the card from the top: four switches, the privacy button from 750 to 850 and the key
// legend from 870 to 1270. What is left of the 1500 belongs to the close button.
SettingsPopup* GameSceneBuilder::BuildSettingsPopup() {
    PopupCard card = BuildPopupCard("settings_popup", {860, 1500}, "SETTINGS");
    auto* music = BuildSwitchRow(kit, card.panel, "music_toggle", theme.iconMusic, "Music", -270);
    auto* sound = BuildSwitchRow(kit, card.panel, "sound_toggle", theme.iconSound, "Sound", -400);
    // These two switches are kept in `game` and are not given to the popup, unlike music and sound
    // below, so their handling has to be attached through `game`.
    game.largerTextToggle =
        BuildSwitchRow(kit, card.panel, "larger_text_toggle", theme.iconTextSize, "Larger text", -530);
    game.reducedMotionToggle =
        BuildSwitchRow(kit, card.panel, "reduced_motion_toggle", theme.iconMotion, "Less motion", -660);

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
    // Keys take 250 on the left and actions 440 on the right, which leaves 30 between them in the
    // 720.
    Object* keys = kit.Node(legend, "keys", {0, 1}, {250, 400});
    keys->Rect().SetPivot({0, 1});
    Object* actions = kit.Node(legend, "actions", {1, 1}, {440, 400});
    actions->Rect().SetPivot({1, 1});
    for (auto [column, text, font, color, alignment] :
         {std::tuple{keys, KeyboardShortcuts::kLegendKeys, theme.boldFont, theme.popupText,
                     TextAnchor::UpperRight},
          std::tuple{actions, KeyboardShortcuts::kLegendActions, theme.regularFont, theme.popupMutedText,
                     TextAnchor::UpperLeft}})
        kit.AddText(column, text, font, 35, color, alignment)->SetLineSpacing(1.05f);
    auto* close = BuildPopupButton(card.panel, "settings_close_button", "CLOSE");

    auto* popup = card.root->AddComponent<SettingsPopup>();
    popup->musicToggle = music;
    popup->soundToggle = sound;
    privacyButton->OnClick.Subscribe([popup] { popup->OnPrivacyPolicyClicked(); });
    close->OnClick.Subscribe([popup] { popup->Hide(false); });
    Object* backdrop = card.root->Find("backdrop");
    // Makes the area around the card close the popup. It calls Hide with true where the close
    // button passes false.
    auto* beside = backdrop->AddComponent<Engine::Button>();
    // The backdrop is a button in function but not in looks: without these two settings the whole
    // background would shrink on a press or react to the pointer.
    beside->pressedScale = 1;
    beside->WithoutHoverLook();
    beside->OnClick.Subscribe([popup] { popup->Hide(true); });
    FinishPopup(popup, card);
    return popup;
}

// Builds the card and its two answers but subscribes nothing to them. Until that is done
// elsewhere, neither "RATE" nor "LATER" has a handler.
Tolvik::Popup* GameSceneBuilder::BuildRatePopup() {
    PopupCard card = BuildPopupCard("rate_popup", {860, 820}, "ENJOYING THE GAME?");
    Object* thumb = kit.Node(card.panel, "icon", {0.5f, 1}, {160, 160}, {0, -270});
    Centre(thumb);
    kit.AddText(thumb, theme.iconRate, theme.iconFont, 120, theme.coinGold)->SetOutline(theme.coinRim, 3);
    Object* message = kit.Node(card.panel, "message", {0.5f, 0.5f}, {740, 150}, {0, -40});
    auto* messageText = kit.AddText(message, "Tell others what you think: rate the game, it takes a moment.",
                                    theme.regularFont, 44, theme.popupText);
    messageText->SetWrap(true);
    auto* rate = BuildPopupButton(card.panel, "rate_button", "RATE");
    // The default size and place suit a single button, so both are set anew for a pair: "RATE"
    // covers 10 to 390 and "LATER" -370 to -70, with 80 between them.
    rate->GameObject().Rect().SetSizeDelta({380, theme.popupButtonHeight});
    rate->GameObject().Rect().SetAnchoredPosition({200, 70});
    auto* later = BuildPopupButton(card.panel, "rate_later_button", "LATER");
    later->GameObject().Rect().SetSizeDelta({300, theme.popupButtonHeight});
    later->GameObject().Rect().SetAnchoredPosition({-220, 70});
    // "LATER" is toned down to the chip colour so that "RATE" stands out. The caption is
    // recoloured with it, as its usual ink was chosen for the other face.
    later->GetComponent<Image>()->SetColor(theme.popupChip);
    later->GameObject().Find("caption")->GetComponent<Text>()->SetColor(theme.popupTitle);

    auto* popup = card.root->AddComponent<Tolvik::Popup>();
    // Lets the Android back button close this popup, so the player can leave without giving either
    // answer.
    popup->canAndroidBackClosePopup = true;
    FinishPopup(popup, card);
    // The prompt's answers are the RateAppPrompt's; BindControls wires them.
    return popup;
}

}  // namespace ZedovIrod
