/*
 * Prepares the pack list and the level list: the two screens with their scrolling contents, and
 * one template for each kind of entry. BuildTemplates puts the pack, category and level entries
 * under the canvas's templates node, while Build makes the screens with empty lists whose layouts
 * will arrange the entries. Both leave their results in game.lists, and Wire hands these to the UI
 * controller, so it has to come after the two of them. A template fixes the looks of an entry and
 * gives its item component pointers to the parts that vary.
 */
#include "app/scene/ListsSceneBuilder.h"

#include "engine/Layout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "framework/Screen.h"
#include "framework/SoundManager.h"
#include "framework/game/UIAnimation.h"
#include "screens/CategoryItemUI.h"
#include "screens/LevelItemUI.h"
#include "screens/LevelPreviewText.h"
#include "screens/OffscreenCulling.h"
#include "screens/PackItemUI.h"
#include "screens/ScaleToFit.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// Shared by the pulse animations and the level item that refers to them; with two different ids
// the item would no longer name its own animations.
constexpr const char* kCurrentLevelAnimationId = "current_level";
constexpr float kListTop = 230;  // the lists start below the top bar

// A vertical list in a clipped viewport; returns its content, which grows downwards with its entries.
Object* BuildScrollList(UiKit& kit, Object* parent, const std::string& name, float top) {
    // The viewport fills its parent except for the given strip at the top, which stays free for
    // the top bar and the header.
    Object* viewport = kit.FillNode(parent, name, 0, 0, 0, top);
    Object* content = nullptr;
    // AddScrollView sets content, which is why it has to run before the culling gets its pointer
    // and before the return.
    kit.AddScrollView(viewport, content);
    viewport->AddComponent<OffscreenCulling>()->content = content;
    return content;
}

// A round badge with an icon glyph; its disc is returned for tinting.
Image* IconDisc(UiKit& kit, Object* parent, const std::string& name, const std::string& glyph, float size,
                Vector2 anchor, Vector2 position, Color disc, Color icon) {
    Object* o = kit.Node(parent, name, anchor, {size, size}, position);
    Centre(o);
    auto* image = kit.AddImage(o, disc, Image::Shape::Circle);
    image->SetRaycastTarget(false);
    // The glyph is sized from the disc, so the two scale together: a disc of 110 gets an icon of
    // 110 * 0.46 = 50.6.
    kit.Label(o, "icon", glyph, kit.GetTheme().iconFont, size * 0.46f, icon);
    return image;
}

}  // namespace

ListsSceneBuilder::ListsSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

void ListsSceneBuilder::BuildTemplates() {
    game.lists.packItemTemplate = BuildPackItemTemplate(game.canvas.templates);
    game.lists.categoryItemTemplate = BuildCategoryItemTemplate(game.canvas.templates);
    game.lists.levelItemTemplate = BuildLevelItemTemplate(game.canvas.templates);
}

const ListsArea& ListsSceneBuilder::Build() {
    BuildPackScreen();
    BuildLevelScreen();
    return game.lists;
}

// Copies the pointers as they are now, so templates or lists built again later would have to be
// wired again.
void ListsSceneBuilder::Wire(const ManagerParts& managers) {
    UIController* ui = managers.uiController;
    ui->packItemUITemplate = game.lists.packItemTemplate;
    ui->categoryItemUI = game.lists.categoryItemTemplate;
    ui->packListContainer = game.lists.packListContent;
    ui->levelItemUITemplate = game.lists.levelItemTemplate;
    ui->levelListContainer = game.lists.levelListContent;
}

PackItemUI* ListsSceneBuilder::BuildPackItemTemplate(Object* parent) {
    // The pack's name on a band of its colour; its categories are laid out under it.
    Object* o = kit.Node(parent, "pack_item", {0.5f, 1}, {980, 200});
    // The height of 200 given above is just a start, as the pack list sets its entries' heights.
    // What counts is this layout's sum: a header and three categories need 130 + 3 * (22 + 170) =
    // 706.
    auto* layout = o->AddComponent<Engine::VerticalLayout>();
    layout->spacing = 22;
    layout->controlChildWidth = true;
    layout->controlChildHeight = true;
    layout->forceExpandWidth = true;
    Object* band = kit.Node(o, "header", {0.5f, 1}, {980, 130});
    // The layout controls its children's heights, so the band states its own as a preference; the
    // category card does the same with 170.
    band->AddComponent<Engine::LayoutElement>()->preferredHeight = 130;
    auto* bandImage = kit.AddImage(band, Color::White(), Image::Shape::Rounded, 65);
    bandImage->SetRaycastTarget(false);
    Object* name = kit.FillNode(band, "pack_name", 60, 0, 60, 0);
    auto* nameText = kit.AddText(name, "", theme.boldFont, 62, Color::White());
    nameText->SetBestFit(true, 30);
    nameText->SetShadow(theme.textShadow, {0, -3});
    auto* item = o->AddComponent<PackItemUI>();
    item->displayNameText = nameText;
    // The entry is its own category container: categories added to it become siblings of the
    // header and fall into the same vertical layout, below the band.
    item->categoryListContainer = o;
    // The band starts out white and is listed here so that the item can give it the pack's colour.
    item->coloredGraphics = {bandImage};
    return item;
}

CategoryItemUI* ListsSceneBuilder::BuildCategoryItemTemplate(Object* parent) {
    Object* o = kit.Node(parent, "category_item", {0.5f, 1}, {980, 170});
    o->AddComponent<Engine::LayoutElement>()->preferredHeight = 170;
    // List entries go without soft shadows: a list shows dozens, and each shadow is extra passes of
    // its card for a software renderer.
    auto* card = kit.AddImage(o, theme.listCard, Image::Shape::Rounded, 44);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = card;
    button->disabledTint = theme.lockedCard;  // a locked card: opaque, its texts as readable
    // The scales stay close to 1 because the card is so wide: at 1.02 it grows from 980 to about
    // 1000, some 10 units on either side.
    button->pressedScale = 0.98f;
    button->hoveredScale = 1.02f;  // a card as wide as the list lifts less, or it would touch its neighbours
    o->AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    Object* stripe = kit.Node(o, "stripe", {0, 0.5f}, {18, 110}, {34, 0});
    Centre(stripe);
    auto* stripeImage = kit.AddImage(stripe, Color::White(), Image::Shape::Rounded, 9);
    stripeImage->SetRaycastTarget(false);
    Object* name = kit.Node(o, "category_name", {0, 0.5f}, {640, 70}, {80, 26});
    // A pivot on the left edge makes 80 the place where the text starts, clear of the stripe. The
    // box then ends at 80 + 640 = 720, short of the badge, whose left edge is at 980 - 90 - 55 =
    // 835.
    name->Rect().SetPivot({0, 0.5f});
    auto* nameText = kit.AddText(name, "", theme.boldFont, 54, theme.listText, TextAnchor::MiddleLeft);
    nameText->SetBestFit(true, 28);
    Object* levels = kit.Node(o, "number_of_levels", {0, 0.5f}, {640, 50}, {80, -36});
    levels->Rect().SetPivot({0, 0.5f});
    auto* levelsText =
        kit.AddText(levels, "", theme.regularFont, 38, theme.listMutedText, TextAnchor::MiddleLeft);
    levelsText->SetBestFit(true, 20);

    const Vector2 right{1, 0.5f};
    // The play, locked and completed badges share one spot and one size, so they would cover one
    // another if shown together; the item holds a pointer to each of them to switch between them.
    Image* play =
        IconDisc(kit, o, "play_icon", theme.iconPlay, 110, right, {-90, 0}, Color::White(), Color::White());
    // The disc returned here is not kept, as it stays in the locked tint and does not join the
    // coloured graphics. The item therefore gets this badge by its name further down, and the two
    // names must match.
    IconDisc(kit, o, "locked_icon", theme.iconLock, 110, right, {-90, 0}, theme.lockedTint, Color::White());
    Image* done = IconDisc(kit, o, "completed_icon", theme.iconCheck, 110, right, {-90, 0}, Color::White(),
                           Color::White());

    auto* item = o->AddComponent<CategoryItemUI>();
    item->uiButton = button;
    item->categoryNameText = nameText;
    item->numberOfLevelsText = levelsText;
    item->playIcon = &play->GameObject();
    item->lockedIcon = o->Find("locked_icon");
    item->completedIcon = &done->GameObject();
    item->coloredGraphics = {stripeImage, play, done};
    return item;
}

LevelItemUI* ListsSceneBuilder::BuildLevelItemTemplate(Object* parent) {
    // The same 300 x 340 as the cells of the grid in BuildLevelScreen; the parts inside are placed
    // for this size, so a change in one place needs the other too.
    Object* o = kit.Node(parent, "level_item", {0.5f, 0.5f}, {300, 340});
    Centre(o);
    auto* card = kit.AddImage(o, theme.listCard, Image::Shape::Rounded, 48);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = card;
    button->disabledTint = theme.lockedCard;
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
    previewText->radius = 66;

    // As large as the wheel's disc and on the same centre, so it covers the disc completely. It is
    // added after the disc and the letters for that reason.
    Object* locked = kit.Node(o, "locked_indicator", {0.5f, 0}, {210, 210}, {0, 130});
    Centre(locked);
    kit.AddImage(locked, theme.lockedTint, Image::Shape::Circle)->SetRaycastTarget(false);
    kit.Label(locked, "icon", theme.iconLock, theme.iconFont, 86, Color::White());

    // A solved level: a check on its wheel's rim.
    Object* solved = kit.Node(o, "solved_indicator", {1, 0}, {84, 84}, {-44, 50});
    Centre(solved);
    kit.AddImage(solved, theme.solvedMark, Image::Shape::Circle)->SetRaycastTarget(false);
    kit.Label(solved, "icon", theme.iconCheck, theme.iconFont, 44, Color::White());
    solved->SetActive(false);

    // Takes the wheel's place on the card with a warning glyph above a short caption; hidden until
    // the item turns it on.
    Object* unavailable = kit.Node(o, "unavailable_indicator", {0.5f, 0}, {260, 210}, {0, 130});
    Centre(unavailable);
    Object* warning = kit.Node(unavailable, "icon", {0.5f, 1}, {120, 120}, {0, -50});
    Centre(warning);
    kit.AddText(warning, theme.iconWarning, theme.iconFont, 80, theme.badge);
    Object* note = kit.Node(unavailable, "caption", {0.5f, 0}, {260, 60}, {0, 30});
    Centre(note);
    kit.AddText(note, "UNAVAILABLE", theme.boldFont, 32, theme.listMutedText)->SetBestFit(true, 18);
    unavailable->SetActive(false);

    // The next level to play breathes gently.
    for (auto type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
        // An animation drives one property, so the pulse takes two of them, one per axis. Their
        // settings and id have to stay equal, or the card would be stretched instead of scaled.
        auto* pulse = o->AddComponent<UIAnimation>();
        pulse->id = kCurrentLevelAnimationId;
        pulse->type = type;
        pulse->loopType = UIAnimation::LoopType::Reverse;
        pulse->style = UIAnimation::Style::EaseOut;
        pulse->duration = 0.7f;
        pulse->fromValue = 1;
        // At its largest the card is 321 wide and about 364 high, so it grows by less than 12
        // units on a side and stays within the grid's gaps of 36 and 40.
        pulse->toValue = 1.07f;
    }

    auto* item = o->AddComponent<LevelItemUI>();
    item->uiButton = button;
    item->displayNameText = nameText;
    item->lockedIndicator = locked;
    item->solvedIndicator = solved;
    item->lockedColor = theme.listMutedText;
    item->unavailableIndicator = unavailable;
    item->levelPreview = previewText;
    item->currentLevelAnimationId = kCurrentLevelAnimationId;
    // Longer words get a wider circle of smaller letters.
    item->letterPreviewSettings = {{3, 52, 52, 0}, {4, 58, 50, 0}, {5, 64, 48, 0}, {6, 68, 44, 0},
                                   {7, 72, 40, 0}, {8, 74, 36, 0}, {9, 76, 32, 0}, {10, 78, 30, 0}};
    // The name is listed along with the disc, so it takes the pack's colour too; the muted colour
    // set above is there for locked levels.
    item->coloredGraphics = {discImage, nameText};
    return item;
}

void ListsSceneBuilder::BuildPackScreen() {
    game.lists.packScreen =
        areas.BuildScreen("pack_screen", "pack", Tolvik::Screen::TransitionInfo::Type::Swipe);
    Object* screen = &game.lists.packScreen->GameObject();
    Object* header = kit.Node(screen, "header", {0.5f, 1}, {640, 110}, {0, -100});
    Centre(header);
    kit.AddText(header, "PACKS", theme.boldFont, 72, theme.titleText)->SetShadow(theme.titleGlow, {0, -4});
    game.lists.packListContent = BuildScrollList(kit, screen, "pack_list", kListTop);
    auto* list = game.lists.packListContent->AddComponent<Engine::VerticalLayout>();
    list->padding = {50, 50, 20, 80};
    list->spacing = 48;
    // Controlling the height lets a pack's entry grow with its categories; with a fixed height the
    // packs would run into one another.
    list->controlChildWidth = true;
    list->controlChildHeight = true;
    list->forceExpandWidth = true;
}

void ListsSceneBuilder::BuildLevelScreen() {
    game.lists.levelScreen =
        areas.BuildScreen("level_screen", "level", Tolvik::Screen::TransitionInfo::Type::Swipe);
    Object* screen = &game.lists.levelScreen->GameObject();
    // Starts 20 units lower than the pack list, at 250 below the top of the screen.
    game.lists.levelListContent = BuildScrollList(kit, screen, "level_list", kListTop + 20);
    auto* grid = game.lists.levelListContent->AddComponent<Engine::GridLayout>();
    grid->cellSize = {300, 340};
    grid->spacing = {36, 40};
    grid->padding = {0, 0, 30, 90};
    grid->constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    // Three columns take 3 * 300 + 2 * 36 = 972 units, close to the 980 of the cards in the pack
    // list. The count is fixed, so a wider window gives more margin and not more columns.
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
}

}  // namespace ZedovIrod
