/*
 * Puts together the scene objects for making and playing one's own puzzles, stores pointers to
 * them in the shared GameScene, and later joins them to the managers. The build steps only create
 * objects and set their looks and limits; no click does anything but sound until Wire subscribes
 * the handlers. Wire reads what the build steps left in game.maker, so it comes after them, and it
 * needs the manager from BuildManager even when the screen, the popup or the home row was left
 * out. Field and Chip give the text fields and most of the pill-shaped buttons one common look.
 */
#include "app/scene/MakerSceneBuilder.h"

#include <string>

#include "app/scene/ButtonNames.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "framework/PopupManager.h"
#include "framework/Screen.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "game/MyPuzzlesManager.h"
#include "maker/PuzzleMaker.h"
#include "screens/MakerScreen.h"
#include "screens/MyPuzzlesPopup.h"
#include "screens/PuzzlePreview.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

constexpr const char* kIconPencil = "\xef\x81\x80";
constexpr const char* kIconFolder = "\xef\x81\xbc";
constexpr const char* kIconClose = "\xef\x80\x8d";

// A word's letters, lower case, and the spaces that part the words of a list; anything else printable
// is kept for the maker to say why it is no letter. A code's letters and digits, upper case, with its
// dashes and spaces.
char32_t WordCharacter(char32_t c) {
    // Only A to Z change: 'Q' is 81, and 81 - 65 + 97 = 113 is 'q'. A digit or an accented letter
    // comes back as it was, so unlike the two filters below this one turns no typed character into
    // 0.
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}
char32_t CodeCharacter(char32_t c) {
    // Small letters return here already raised, so the test below needs to know capitals only: 'k'
    // gives 'K', '7' and '-' stay, and '_' gives 0, the mark of a refused character.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ' ' ? c : 0;
}
// What a name in a share code may hold: letters (those beyond ASCII too), digits, spaces and a few marks.
// The typographic apostrophes and dashes that keyboards and pasted text bring become the plain marks.
char32_t NameCharacter(char32_t c) {
    // The replacements come before the test, so IsNameCharacter is asked about the plain mark and
    // not the typographic one. A pasted U+2019 is judged, and kept, as an ordinary apostrophe.
    if (c == U'\u2018' || c == U'\u2019') c = '\'';
    if (c == U'\u2013' || c == U'\u2014') c = '-';
    return PuzzleMaker::IsNameCharacter(c) ? c : 0;
}

}  // namespace

// Holds references only: the kit and the theme are borrowed from the AreaKit, so it and the scene
// must outlive the builder.
MakerSceneBuilder::MakerSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// The home screen has to exist first, because its button column is used here without a test. The
// click handlers of both buttons are added in Wire.
void MakerSceneBuilder::BuildButtons() {
    // One row of the home column, two half-width buttons as the record's row has.
    Object* row = areas.AddHomeRow("maker_buttons");
    auto half = [&](const char* name, const std::string& caption, const std::string& icon, float x) {
        return areas.AddHalfHomeButton(row, name, caption, icon, x);
    };
    // The column stands on its foot: it grows upwards by the row, so that nothing falls off the bottom.
    if (auto* column = game.home.buttonColumn->GetComponent<Engine::VerticalLayout>()) {
        // 150 is the height allowed for the new row, and the column's spacing is the one further
        // gap that an added child brings. With a spacing of 24 the column grows by 174; its width
        // stays. A column without a VerticalLayout keeps its size.
        const Vector2 size = game.home.buttonColumn->Rect().SizeDelta();
        game.home.buttonColumn->Rect().SetSizeDelta({size.x, size.y + 150 + column->spacing});
    }
    game.maker.makerButton = half(ButtonName::kMaker, "MAKE", kIconPencil, -165);
    game.maker.myPuzzlesButton = half(ButtonName::kMyPuzzles, "MY PUZZLES", kIconFolder, 165);
}

// Builds the pill, the label and the caret first, then the TextField that is handed pointers to
// them. The position counts from the middle of the parent's top edge, so a negative y goes down.
// The length limit and the character filter are left to the caller, as each field has its own.
Engine::TextField* MakerSceneBuilder::Field(Object* parent, const char* name, const char* placeholder,
                                            Vector2 size, Vector2 position) {
    Object* o = kit.Node(parent, name, {0.5f, 1}, size, position);
    // Half the height as corner radius makes the ends half circles: a field 104 high gets 52.
    kit.AddImage(o, theme.popupChip, Image::Shape::Rounded, size.y / 2);
    Engine::Text* label = kit.Label(kit.FillNode(o, "text_area", 40, 0, 40, 0), "text", "", theme.boldFont,
                                    46, theme.popupText, TextAnchor::MiddleLeft);
    label->SetBestFit(true, 24);  // the placeholder's; a long value scrolls within the field at its size
    // The caret, which the field places.
    Object* caret = kit.Node(&label->GameObject(), "caret", {0, 0.5f}, {4, 56}, {0, 0});
    // The caret takes no pointer events, so a click that lands on it still goes to the field
    // beneath.
    kit.AddImage(caret, theme.popupText)->SetRaycastTarget(false);
    auto* field = o->AddComponent<Engine::TextField>();
    field->label = label;
    field->caretMark = caret;
    field->placeholder = placeholder;
    field->textColor = theme.popupText;
    field->placeholderColor = theme.popupMutedText;
    return field;
}

// Makes a pill button with a click sound and hands it back without a click handler. Primary picks
// the stronger look as a whole: the button face instead of the chip colour, a drop shadow, and a
// white caption of 54 instead of one of 40 in the title colour. Positions count from the parent's
// top middle, as in Field.
Engine::Button* MakerSceneBuilder::Chip(Object* parent, const char* name, const std::string& caption,
                                        Vector2 size, Vector2 position, bool primary) {
    Object* o = kit.Node(parent, name, {0.5f, 1}, size, position);
    auto* face =
        kit.AddImage(o, primary ? theme.popupButtonFace : theme.popupChip, Image::Shape::Rounded, size.y / 2);
    if (primary) face->SetShadow({0, -8}, theme.panelShadow, 12);
    auto* button = o->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    o->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    kit.Label(kit.FillNode(o, "caption_area", 24, 0, 24, 0), "caption", caption, theme.boldFont,
              primary ? 54.f : 40.f, primary ? Color::White() : theme.popupTitle)
        ->SetBestFit(true, 24);
    return button;
}

// Two components share the screen's object: game.maker.screen is the framework's Screen, and
// game.maker.makerScreen is the MakerScreen with the fields, texts and buttons. Each control is
// stored in the MakerScreen as it is made, because Wire reaches nearly all of them through it.
MakerScreen* MakerSceneBuilder::BuildScreen() {
    game.maker.screen = areas.BuildScreen("maker_screen", MakerScreen::kScreenId,
                                          Tolvik::Screen::TransitionInfo::Type::Swipe);
    Object* screen = &game.maker.screen->GameObject();
    auto* maker = screen->AddComponent<MakerScreen>();

    // Everything on one white card under the top bar, so that it reads over any picture.
    Object* card = kit.Node(screen, "maker_card", {0.5f, 1}, {1000, 1660}, {0, -200});
    kit.AddImage(card, theme.popupPanel, Image::Shape::Rounded, theme.popupCorner)
        ->SetShadow({0, -16}, theme.panelShadow, 28);

    Object* title = kit.Node(card, "maker_title", {0.5f, 1}, {540, 110}, {-190, -40});
    kit.AddText(title, "MAKE A PUZZLE", theme.boldFont, 64, theme.popupTitle, TextAnchor::MiddleLeft)
        ->SetBestFit(true, 36);
    // This button is not stored anywhere. Wire finds it again by the path "maker_card/" and this
    // name, so renaming the card or moving the button to another parent would leave it without its
    // action, and with no error.
    Chip(card, ButtonName::kMyPuzzles, "MY PUZZLES", {320, 96}, {300, -47}, false);

    maker->nameField = Field(card, ButtonName::kNameField, "Name it (optional)", {900, 104}, {0, -170});
    maker->nameField->maxLength = PuzzleMaker::kMostNameCharacters;
    maker->nameField->accepts = NameCharacter;
    maker->wordField =
        Field(card, ButtonName::kWordField, "Type a word, then Enter", {660, 112}, {-120, -296});
    maker->wordField->maxLength = 120;  // a list of words pasted, or those of it refused
    maker->wordField->accepts = WordCharacter;
    // The word field covers -450 to 210 across the card and ADD covers 230 to 450, so together
    // they line up with the 900-wide name field above, with a gap of 20.
    maker->addButton = Chip(card, ButtonName::kAddWord, "ADD", {220, 112}, {340, -296}, true);

    Object* message = kit.Node(card, "maker_message", {0.5f, 1}, {900, 96}, {0, -416});
    maker->messageText = kit.AddText(message, "", theme.regularFont, 38, theme.popupMutedText);
    // Wrapping and best fit work together here: a long message first breaks over lines within the
    // 900 by 96 box, and may shrink no further than 24.
    maker->messageText->SetWrap(true);
    maker->messageText->SetBestFit(true, 24);
    maker->refusalColor = Color::FromBytes(0xC6, 0x28, 0x3C);
    maker->messageColor = theme.popupMutedText;

    // The words entered: three chips a row, four rows.
    Object* chips = kit.Node(card, "maker_words", {0.5f, 1}, {900, 380}, {0, -520});
    for (int i = 0; i < MakerScreen::kMostWords; ++i) {
        // The slots fill row by row. The eighth chip, i = 7, has row 2 and column 1, so x = 0 and
        // y = -192. Steps of 300 and 96 around chips of 284 by 84 leave gaps of 16 and 12, and
        // four rows take 3 * 96 + 84 = 372 of the 380 available.
        const int row = i / 3, column = i % 3;
        const float x = static_cast<float>(column - 1) * 300;
        const float y = -static_cast<float>(row) * 96;
        Object* chip = kit.Node(chips, "word_" + std::to_string(i + 1), {0.5f, 1}, {284, 84}, {x, y});
        kit.AddImage(chip, theme.popupChip, Image::Shape::Rounded, 42)->SetRaycastTarget(false);
        // The slot is indexed by i, so maker->chips must have at least kMostWords entries.
        MakerScreen::WordChip& slot = maker->chips[static_cast<size_t>(i)];
        slot.root = chip;
        // The right inset of 84 keeps the word clear of the remove button, which is 64 wide with
        // its middle 44 from the edge and so covers 12 to 76.
        slot.label = kit.Label(kit.FillNode(chip, "word_area", 28, 0, 84, 0), "word", "", theme.boldFont, 40,
                               theme.popupText, TextAnchor::MiddleLeft);
        slot.label->SetBestFit(true, 22);
        // Object names count from 1 but slots from 0: the button whose name ends in 1 belongs to
        // chips[0], and Wire passes 0 to RemoveWord for it.
        slot.remove = kit.IconButton(chip, ButtonName::kRemoveWordPrefix + std::to_string(i + 1), kIconClose,
                                     64, {1, 0.5f}, {-44, 0});
        Centre(&slot.remove->GameObject());
    }
    Object* count = kit.Node(card, "maker_count", {0.5f, 1}, {900, 56}, {0, -900});
    maker->countText = kit.AddText(count, "", theme.regularFont, 34, theme.popupMutedText);
    maker->makeButton = Chip(card, ButtonName::kMake, "MAKE", {520, 130}, {0, -966}, true);

    // The puzzle made: its board on the left, its name, code and buttons on the right.
    Object* result = kit.Node(card, "maker_result", {0.5f, 1}, {920, 400}, {0, -1120});
    kit.AddImage(result, Color::FromBytes(0xF6, 0xF4, 0xFC), Image::Shape::Rounded, 40)
        ->SetRaycastTarget(false);
    // The preview takes 20 to 400 of the panel's 920 width. The title and the code hang from the
    // top right corner, 490 wide and 20 in, so they begin at 410 and leave a gap of 10.
    Object* board = kit.Node(result, "maker_preview", {0, 0.5f}, {380, 360}, {20, 0});
    auto* preview = board->AddComponent<PuzzlePreview>();
    preview->cellColor = theme.popupButtonFace;
    preview->letterColor = Color::White();
    maker->preview = preview;
    Object* resultTitle = kit.Node(result, "maker_result_title", {1, 1}, {490, 80}, {-20, -20});
    maker->resultTitle = kit.AddText(resultTitle, "", theme.boldFont, 46, theme.popupTitle);
    maker->resultTitle->SetBestFit(true, 24);
    Object* code = kit.Node(result, "maker_code", {1, 1}, {490, 110}, {-20, -104});
    maker->codeText = kit.AddText(code, "", theme.boldFont, 42, theme.popupText);
    maker->codeText->SetWrap(true);
    maker->codeText->SetBestFit(true, 24);
    maker->copyCodeButton = Chip(result, ButtonName::kCopyCode, "COPY CODE", {235, 96}, {-30, -226}, false);
    // Chip always places from the parent's top middle, so Place is called again to hang the button
    // from the top right corner; the position given to Chip no longer counts. COPY CODE ends 265
    // from the right edge, while PLAY covers 20 to 255, which leaves 10 between them.
    maker->copyCodeButton->GameObject().Rect().Place({1, 1}, {235, 96}, {-265, -226});
    maker->playButton = Chip(result, ButtonName::kPlayMade, "PLAY", {235, 96}, {-20, -226}, true);
    maker->playButton->GameObject().Rect().Place({1, 1}, {235, 96}, {-20, -226});
    maker->resultPanel = result;

    // A friend's code: typed or pasted (Ctrl+V), then opened.
    Object* line = kit.Node(card, "maker_code_line", {0.5f, 1}, {900, 2}, {0, -1546});
    kit.AddImage(line, theme.popupChip)->SetRaycastTarget(false);
    maker->codeField =
        Field(card, ButtonName::kCodeField, "Paste a friend's code", {580, 104}, {-160, -1560});
    maker->codeField->maxLength = 80;
    maker->codeField->accepts = CodeCharacter;
    // The code field covers -450 to 130 and this button 150 to 450, the same outer edges as the
    // rows at the top of the card.
    maker->openCodeButton = Chip(card, ButtonName::kOpenCode, "OPEN A CODE", {300, 104}, {300, -1560}, false);

    game.maker.makerScreen = maker;
    return maker;
}

MyPuzzlesPopup* MakerSceneBuilder::BuildPopup() {
    PopupCard card = areas.BuildPopupCard("my_puzzles_popup", {1000, 1560}, "MY PUZZLES");
    auto* popup = card.root->AddComponent<MyPuzzlesPopup>();

    // One row: the name and the letters, and the state on the right; the row plays the puzzle.
    Object* row = kit.Node(game.canvas.templates, "my_puzzle", {0.5f, 1}, {880, 132});
    // The row is to be placed by a vertical layout, which asks its children for a preferred size;
    // this element answers with the size the row was built at.
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->preferredWidth = 880;
    element->preferredHeight = 132;
    auto* face = kit.AddImage(row, theme.popupChip, Image::Shape::Rounded, 40);
    auto* button = row->AddComponent<Engine::Button>();
    button->targetGraphic = face;
    row->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
    // The insets run left, bottom, right, top. In a row 132 high the name covers 62 to 118 from
    // the bottom and the detail below it 14 to 60, so the two lines do not overlap. Both stop 240
    // short of the right edge, at 640, and the state begins at 660.
    kit.Label(kit.FillNode(row, "name_area", 40, 62, 240, 14), "name", "", theme.boldFont, 42,
              theme.popupText, TextAnchor::MiddleLeft)
        ->SetBestFit(true, 24);
    kit.Label(kit.FillNode(row, "detail_area", 40, 14, 240, 72), "detail", "", theme.regularFont, 32,
              theme.popupMutedText, TextAnchor::MiddleLeft)
        ->SetBestFit(true, 20);
    kit.Label(kit.FillNode(row, "state_area", 660, 0, 40, 0), "state", "", theme.boldFont, 38,
              theme.popupTitle, TextAnchor::MiddleRight)
        ->SetBestFit(true, 22);

    Object* viewport = kit.FillNode(card.panel, "my_puzzles_scroll_view", 50, 250, 50, 230);
    Object* content = nullptr;
    // AddScrollView sets content through its reference parameter, so the layout that stacks the
    // rows can only be added after this call. The insets above keep 230 free over the list and 250
    // under it, where the CLOSE button goes.
    kit.AddScrollView(viewport, content);
    auto* list = content->AddComponent<Engine::VerticalLayout>();
    list->spacing = 20;
    list->childAlignment = TextAnchor::UpperCenter;

    Object* none = kit.Node(card.panel, "no_puzzles", {0.5f, 0.5f}, {800, 300}, {0, 40});
    kit.AddText(none, "No puzzles yet. Make one of your own words, or open a code a friend sent you.",
                theme.regularFont, 44, theme.popupMutedText)
        ->SetWrap(true);

    // The template stays under the canvas's templates; the popup gets it beside the container
    // meant for the rows, so the list itself starts out empty.
    popup->rowTemplate = row;
    popup->listContainer = content;
    popup->emptyNote = none;
    popup->newColor = theme.popupButtonFace;
    popup->startedColor = Color::FromBytes(0xE8, 0x9A, 0x10);
    popup->solvedColor = Color::FromBytes(0x3E, 0xB5, 0x7A);
    auto* close = areas.BuildPopupButton(card.panel, ButtonName::kMyPuzzlesClose, "CLOSE");
    // CLOSE and a tap outside the card both close the popup.
    AreaKit::CloseOnButtonAndBackdrop(popup, close, card);
    areas.FinishPopup(popup, card);
    game.maker.myPuzzlesPopup = popup;
    // This is the id that both MY PUZZLES buttons ask the popup manager for in Wire, so the entry
    // and those calls have to agree.
    game.registry.popups.push_back({PopupId::kMyPuzzles, popup});
    return popup;
}

// Only creates the manager on an object of its own. It has to run before Wire, which uses
// game.maker.manager without a test.
void MakerSceneBuilder::BuildManager(Object* managers) {
    Object* holder = kit.GetScene().CreateObject("my_puzzles_manager", managers);
    game.maker.manager = holder->AddComponent<MyPuzzlesManager>();
}

// Each subscription is given to the object whose component its handler calls, so the plain pointer
// caught in the lambda and the subscription share one owner. The popup, the two home buttons and
// the maker screen are tested and may be absent; the manager and the UI controller may not.
void MakerSceneBuilder::Wire(const ManagerParts& managers) {
    MyPuzzlesManager* manager = game.maker.manager;
    MakerScreen* maker = game.maker.makerScreen;
    Tolvik::ScreenManager* screens = managers.screenManager;
    Tolvik::PopupManager* popups = managers.popupManager;
    if (game.maker.myPuzzlesPopup) game.maker.myPuzzlesPopup->puzzles = manager;
    if (game.maker.makerButton)
        screens->GameObject().Keep(
            game.maker.makerButton->OnClick.Subscribe([screens] { screens->Show(MakerScreen::kScreenId); }));
    if (game.maker.myPuzzlesButton)
        popups->GameObject().Keep(
            game.maker.myPuzzlesButton->OnClick.Subscribe([popups] { popups->Show(PopupId::kMyPuzzles); }));
    UIController* ui = managers.uiController;
    // Subscribed ahead of the early return below, so a code that fails to open is reported even in
    // a scene without the maker screen. The reason from the manager is added to the end of the
    // sentence.
    ui->GameObject().Keep(manager->OnOpenFailed.Subscribe(
        [ui](const std::string& why) { ui->ShowNotice("That code does not open a puzzle: " + why); }));
    if (!maker) return;
    maker->puzzles = manager;
    maker->notices = managers.uiController;
    Object& holder = maker->GameObject();
    // The submitted text is ignored: AddWord takes no argument, so Enter in the field and a click
    // on ADD run the same call. OpenCode is joined to its field and button in the same way.
    holder.Keep(maker->wordField->OnSubmit.Subscribe([maker](const std::string&) { maker->AddWord(); }));
    // Pasting has a hook of its own, whose result goes back to the field, so a pasted list reaches
    // PasteWords whole.
    maker->wordField->pasted = [maker](std::string_view text) { return maker->PasteWords(text); };
    holder.Keep(maker->codeField->OnSubmit.Subscribe([maker](const std::string&) { maker->OpenCode(); }));
    // Enter in the name field submits nothing; it moves the focus on to the word field.
    holder.Keep(
        maker->nameField->OnSubmit.Subscribe([maker](const std::string&) { maker->wordField->Focus(); }));
    holder.Keep(maker->addButton->OnClick.Subscribe([maker] { maker->AddWord(); }));
    holder.Keep(maker->makeButton->OnClick.Subscribe([maker] { maker->MakePuzzle(); }));
    holder.Keep(maker->copyCodeButton->OnClick.Subscribe([maker] { maker->CopyCode(); }));
    holder.Keep(maker->playButton->OnClick.Subscribe([maker] { maker->PlayMade(); }));
    holder.Keep(maker->openCodeButton->OnClick.Subscribe([maker] { maker->OpenCode(); }));
    // The index is caught by value, so each button keeps its own slot number after the loop has
    // moved on. A slot without a remove button is passed over.
    for (size_t i = 0; i < maker->chips.size(); ++i)
        if (Engine::Button* remove = maker->chips[i].remove)
            holder.Keep(remove->OnClick.Subscribe([maker, i] { maker->RemoveWord(static_cast<int>(i)); }));
    // The button in the card's corner, looked up by the names that BuildScreen gave. It opens the
    // same popup as the one on the home screen.
    if (Object* mine = holder.Find("maker_card/" + std::string(ButtonName::kMyPuzzles)))
        if (auto* button = mine->GetComponent<Engine::Button>())
            popups->GameObject().Keep(
                button->OnClick.Subscribe([popups] { popups->Show(PopupId::kMyPuzzles); }));
}

}  // namespace ZedovIrod
