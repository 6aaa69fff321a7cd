/*
 * Builds the canvas and the layers around the screens, then hands the UI controller the parts it
 * updates. BuildCanvas comes first, since everything else hangs under the root or the templates
 * object it makes. Later children of the root are drawn over earlier ones, so the order of the
 * calls is the stacking order. Wire comes last, as it reads the top bar, background and notice
 * that the other steps stored in game.canvas.
 */
#include "app/scene/CanvasSceneBuilder.h"

#include "engine/AlphaGroup.h"
#include "engine/Canvas.h"
#include "framework/BackdropPicture.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;

CanvasSceneBuilder::CanvasSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

void CanvasSceneBuilder::BuildCanvas() {
    game.canvas.root = kit.GetScene().CreateCanvas("canvas");
    if (auto* canvas = game.canvas.root->GetComponent<Engine::Canvas>())
        canvas->SetClearColor(theme.screenBackground);
    // Built inactive, so that no component starts before its settings are in place.
    game.canvas.root->SetActive(false);
    game.canvas.templates = kit.GetScene().CreateObject("templates", game.canvas.root);
    // Switched off on its own as well as through the root, so the templates stay inactive once the
    // canvas is activated.
    game.canvas.templates->SetActive(false);
}

// Lives under the templates object, so BuildCanvas must have run.
void CanvasSceneBuilder::BuildCoinTemplate() {
    game.canvas.coinTemplate = kit.Coin(game.canvas.templates, "flying_coin", 84);
}

void CanvasSceneBuilder::BuildBackground() {
    Object* bg = kit.FillNode(game.canvas.root, "background");
    game.canvas.background = kit.AddImage(bg, Color::White());
    // The picture fills the whole canvas and is only for show, so it must not take the pointer.
    game.canvas.background->SetRaycastTarget(false);
    game.canvas.background->SetCover(true);
    // The pictures are light at the top, where the titles are: a wide window keeps the top in view.
    game.canvas.background->SetCoverAlignment({0.5f, 1});
    bg->AddComponent<BackdropPicture>()->image = game.canvas.background;
}

void CanvasSceneBuilder::BuildTopBar() {
    game.canvas.topBar = kit.Node(game.canvas.root, "top_bar", {0.5f, 1}, {1080, theme.topBarHeight});
    // The node was made with a fixed width of 1080. These anchors stretch it across the top edge
    // instead, and a width of 0 in the size delta then means exactly as wide as the canvas,
    // whatever the window's shape.
    game.canvas.topBar->Rect().SetAnchors({0, 1}, {1, 1});
    game.canvas.topBar->Rect().SetPivot({0.5f, 1});
    game.canvas.topBar->Rect().SetSizeDelta({0, theme.topBarHeight});
    game.canvas.topBar->Rect().SetAnchoredPosition({0, 0});
    // Once centred, the button of 116 spans 38 to 154 from the left edge and 44 to 160 below the
    // top.
    game.canvas.backButton =
        kit.IconButton(game.canvas.topBar, "back_button", theme.iconBack, 116, {0, 1}, {96, -102});
    Centre(&game.canvas.backButton->GameObject());
    game.canvas.backButton->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = "btn-click";
    game.canvas.backButton->GameObject().AddComponent<Tolvik::ScreenBackButton>()->fadeDuration = 0.3f;

    Object* pack = kit.Node(game.canvas.topBar, "top_bar_pack", {0.5f, 1}, {700, 90}, {0, -78});
    Centre(pack);
    // Both titles start empty and are reached later through the UI controller. They shrink to fit
    // 700, so a long pack name stays on its line.
    game.canvas.topBarPackText = kit.AddText(pack, "", theme.boldFont, 64, theme.titleText);
    game.canvas.topBarPackText->SetBestFit(true, 30);
    game.canvas.topBarPackText->SetShadow(theme.titleGlow, {0, -4});
    Object* category = kit.Node(game.canvas.topBar, "top_bar_category", {0.5f, 1}, {700, 60}, {0, -152});
    Centre(category);
    game.canvas.topBarCategoryText =
        kit.AddText(category, "", theme.regularFont, 44, theme.titleText.WithAlpha(0.85f));
    game.canvas.topBarCategoryText->SetBestFit(true, 24);
    game.canvas.topBarCategoryText->SetShadow(theme.titleGlow, {0, -3});
}

void CanvasSceneBuilder::BuildCoinLayer() {
    // Coins fly over the board, the wheel and the top bar, and stay under any popup.
    game.canvas.coinLayer = kit.FillNode(game.canvas.root, "coin_layer");
}

// The strip sits near the foot of the canvas. Neither the group nor its image takes the pointer,
// so a notice does not block the buttons beneath it.
void CanvasSceneBuilder::BuildNoticeLayer() {
    game.canvas.noticeLayer = kit.FillNode(game.canvas.root, "notice_layer");
    Object* notice = kit.Node(game.canvas.noticeLayer, "notice", {0.5f, 0}, {860, 130}, {0, 260});
    Centre(notice);
    auto* group = notice->AddComponent<Engine::AlphaGroup>();
    group->SetBlocksPointer(false);
    kit.AddImage(notice, theme.noticeBackground, Image::Shape::Rounded, 65)->SetRaycastTarget(false);
    // Insets of 40 on both sides leave 780 of the strip's 860 for the text.
    Object* label = kit.FillNode(notice, "notice_text", 40, 0, 40, 0);
    game.canvas.noticeText = kit.AddText(label, "", theme.boldFont, 44, Color::White());
    game.canvas.noticeText->SetWrap(true);  // a long notice takes two lines before its letters shrink
    game.canvas.noticeText->SetBestFit(true, 24);
    notice->SetActive(false);  // the UI controller shows it with a notice (its noticePanel)
}

// Has to be built after the layers it should cover, as nothing but its place among the root's
// children puts it on top.
void CanvasSceneBuilder::BuildFlyingLayer() {
    game.canvas.flyingLayer = kit.FillNode(game.canvas.root, "flying_layer");
}

// Follows pointers kept in game.canvas without testing them, so BuildBackground, BuildTopBar and
// BuildNoticeLayer must all have run.
void CanvasSceneBuilder::Wire(const ManagerParts& managers) {
    UIController* ui = managers.uiController;
    ui->backgroundImage = game.canvas.background;
    ui->mainBackgroundSprite = theme.homeBackground;
    ui->topBarBackButton = &game.canvas.backButton->GameObject();
    ui->topBarPackText = game.canvas.topBarPackText;
    ui->topBarCategoryText = game.canvas.topBarCategoryText;
    ui->noticeText = game.canvas.noticeText;
    // The text's parent is the strip that BuildNoticeLayer left inactive. Putting another node
    // between the two would make the controller switch the wrong object.
    ui->noticePanel = game.canvas.noticeText->GameObject().Parent();
}

}  // namespace ZedovIrod
