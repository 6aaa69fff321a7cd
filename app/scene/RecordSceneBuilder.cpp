/*
 * Builds the statistics popup, the daily calendar popup, two progress buttons on the settings card
 * and two half-width home buttons. The Build methods make nodes with empty or placeholder texts
 * and hand pointers to them to the popup components, which hold them from then on. What they make
 * is also kept in `game.record`, and both popups are entered in the registry under their ids. Wire
 * comes last: it follows the recorder and calendar pointers unchecked, copies the daily puzzle
 * manager's pointer as it stands at that moment, and skips a button that was not built.
 */
#include "app/scene/RecordSceneBuilder.h"

#include <string>

#include "app/scene/ButtonNames.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/SoundManager.h"
#include "framework/game/PopupIds.h"
#include "framework/game/SoundIds.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "game/StatsRecorder.h"
#include "rules/ProgressBackup.h"
#include "screens/DailyCalendarPopup.h"
#include "screens/SettingsPopup.h"
#include "screens/StatsPopup.h"
#include "screens/UIController.h"

namespace ZedovIrod {

using Engine::Color;
using Engine::Image;
using Engine::Object;
using Engine::TextAnchor;

// The kit and the theme are references taken out of `areaKit`, so both it and the scene must
// outlive this builder.
RecordSceneBuilder::RecordSceneBuilder(AreaKit& areaKit, GameScene& scene)
    : areas(areaKit), kit(areaKit.Kit()), theme(areaKit.GetTheme()), game(scene) {}

// Wire uses the recorder without a null check, so this has to run before it.
void RecordSceneBuilder::BuildManagers(Object* managers) {
    Object* stats = kit.GetScene().CreateObject("stats_recorder", managers);
    game.record.statsRecorder = stats->AddComponent<StatsRecorder>();
}

// Lays the card out from top to bottom in bands measured from its top edge: figures from 190 to
// 610, pack bars from 620 to 920, the calendar from 940 to 1270 and the chart from 1290 to 1540. A
// band that grows must push down the ones below it.
StatsPopup* RecordSceneBuilder::BuildStatsPopup() {
    PopupCard card = areas.BuildPopupCard("stats_popup", {1000, 1800}, "STATISTICS");
    auto* popup = card.root->AddComponent<StatsPopup>();

    // The figures: two columns of caption and value.
    const char* captions[StatsPopup::kFigures] = {"Levels",       "Words found",  "Extra words",
                                                  "Hints used",   "Coins earned", "Coins spent",
                                                  "Daily streak", "Best streak",  "Days played"};
    Object* figures = kit.Node(card.panel, "stats_figures", {0.5f, 1}, {900, 420}, {0, -190});
    // With the pivot on the top edge, the y given to a node is the distance of its top from the
    // parent's top. The other blocks of this card do the same, which is what makes their offsets
    // add up.
    figures->Rect().SetPivot({0.5f, 1});
    // Where each figure sits: its row, and its column (-1 left, 1 right, 0 the whole width, for the hints
    // that name their kinds).
    constexpr std::pair<int, int> kPlaces[StatsPopup::kFigures] = {{0, -1}, {0, 1},  {1, -1}, {2, 0}, {3, -1},
                                                                   {3, 1},  {4, -1}, {4, 1},  {1, 1}};
    // The index ties together a caption, its place and its slot in `figureTexts`, so a new figure
    // needs an entry at the same index in both tables. Figure 8, "Days played", shows that order
    // and place differ: it sits at row 1 on the right, beside "Extra words".
    for (int i = 0; i < StatsPopup::kFigures; ++i) {
        const auto [row, column] = kPlaces[i];
        const bool wide = column == 0;
        // Columns -1 and 1 give centres at -225 and 225, so cells 440 wide leave a gap of 10 in
        // the middle. Column 0 gives 0, the centre for a cell of the full 900.
        const float x = static_cast<float>(column) * 225.f;
        // Rows are 84 apart and cells 80 high. Row 4, the last, starts at 336 and ends at 416,
        // just inside the 420 of the block.
        const float y = -static_cast<float>(row) * 84;
        Object* cell =
            kit.Node(figures, "figure_" + std::to_string(i), {0.5f, 1}, {wide ? 900.f : 440.f, 80}, {x, y});
        cell->Rect().SetPivot({0.5f, 1});
        kit.AddImage(cell, theme.popupChip, Image::Shape::Rounded, 24)->SetRaycastTarget(false);
        kit.Label(kit.FillNode(cell, "caption_area", 24, 0, 24, 0), "caption", captions[i], theme.regularFont,
                  34, theme.popupMutedText, TextAnchor::MiddleLeft);
        Engine::Text* value = kit.Label(kit.FillNode(cell, "value_area", 24, 0, 24, 0), "value", "0",
                                        theme.boldFont, 38, theme.popupText, TextAnchor::MiddleRight);
        // Caption and value share the same area from opposite sides, so a long value is allowed to
        // shrink from 38 down to 22.
        value->SetBestFit(true, 22);
        popup->figureTexts[static_cast<size_t>(i)] = value;
    }

    // A bar per pack, in the pack's colour.
    // The name, a gap, the bar and its count: the bar's first dot keeps clear of the longest name.
    constexpr float kNameWidth = 250, kBarLeft = 266, kBarWidth = 504, kBarHeight = 34;
    Object* packs = kit.Node(card.panel, "stats_packs", {0.5f, 1}, {900, 300}, {0, -620});
    packs->Rect().SetPivot({0.5f, 1});
    // In a row of 900 the name takes 0 to 250, the track 266 to 770 and the count 780 to 900.
    // Widening one of them means moving the others.
    for (int i = 0; i < StatsPopup::kPackBars; ++i) {
        StatsPopup::PackBar& bar = popup->packBars[static_cast<size_t>(i)];
        bar.row = kit.Node(packs, "pack_bar_" + std::to_string(i), {0.5f, 1}, {900, 46},
                           {0, -static_cast<float>(i) * 50});
        bar.row->Rect().SetPivot({0.5f, 1});
        Object* name = kit.Node(bar.row, "name", {0, 0.5f}, {kNameWidth, 46}, {0, 0});
        name->Rect().SetPivot({0, 0.5f});
        bar.name = kit.AddText(name, "", theme.boldFont, 30, theme.popupText, TextAnchor::MiddleLeft);
        bar.name->SetBestFit(true, 18);
        Object* track = kit.Node(bar.row, "track", {0, 0.5f}, {kBarWidth, kBarHeight}, {kBarLeft, 0});
        track->Rect().SetPivot({0, 0.5f});
        kit.AddImage(track, theme.popupChip, Image::Shape::Rounded, kBarHeight / 2)->SetRaycastTarget(false);
        // The fill starts as a square as high as the track, which its corner radius of 17 turns
        // into a dot. Its pivot is on the left edge, so a larger width extends it to the right and
        // its start stays put.
        Object* fill = kit.Node(track, "fill", {0, 0.5f}, {kBarHeight, kBarHeight}, {0, 0});
        fill->Rect().SetPivot({0, 0.5f});
        bar.fill = kit.AddImage(fill, theme.popupButtonFace, Image::Shape::Rounded, kBarHeight / 2);
        bar.fill->SetRaycastTarget(false);
        // The popup gets the full track length, 504, as the measure for a full bar.
        bar.width = kBarWidth;
        Object* count = kit.Node(bar.row, "count", {1, 0.5f}, {120, 46}, {0, 0});
        count->Rect().SetPivot({1, 0.5f});
        bar.count =
            kit.AddText(count, "", theme.regularFont, 28, theme.popupMutedText, TextAnchor::MiddleRight);
        bar.count->SetBestFit(true, 16);
    }

    // The calendar of the last months: a square a day, filled where the daily puzzle was solved.
    popup->solvedColor = Color::FromBytes(0x3E, 0xB5, 0x7A);
    popup->missedColor = theme.popupChip;
    popup->todayColor = theme.coinGold;
    Object* calendar = kit.Node(card.panel, "stats_calendar", {0.5f, 1}, {900, 330}, {0, -940});
    calendar->Rect().SetPivot({0.5f, 1});
    constexpr float kCell = 34, kGap = 5, kMonthWidth = 7 * (kCell + kGap);
    for (int m = 0; m < StatsPopup::kMonths; ++m) {
        StatsPopup::Month& month = popup->months[static_cast<size_t>(m)];
        // The -1 puts month 1 in the middle, which suits three months. A month is 7 * 39 = 273
        // wide, so the centres are -303, 0 and 303 and the three blocks take 879 of the 900.
        const float x = (static_cast<float>(m) - 1) * (kMonthWidth + 30);
        Object* block =
            kit.Node(calendar, "month_" + std::to_string(m), {0.5f, 1}, {kMonthWidth, 320}, {x, 0});
        block->Rect().SetPivot({0.5f, 1});
        Object* title = kit.Node(block, "title", {0.5f, 1}, {kMonthWidth, 44}, {0, 0});
        title->Rect().SetPivot({0.5f, 1});
        month.title = kit.AddText(title, "", theme.boldFont, 30, theme.popupTitle);
        // Cells run by weeks, seven to a row. With x counted from the block's middle, cell 0 is at
        // -117 and cell 6 at 117, so the row is centred. The first week starts at 50, just under
        // the title's 44.
        for (int c = 0; c < StatsPopup::kCellsPerMonth; ++c) {
            const float cx =
                static_cast<float>(c % 7) * (kCell + kGap) + kCell / 2 - kMonthWidth / 2 + kGap / 2;
            const int week = c / 7;
            const float cy = -50 - static_cast<float>(week) * (kCell + kGap);
            Object* cell = kit.Node(block, "day_" + std::to_string(c), {0.5f, 1}, {kCell, kCell}, {cx, cy});
            cell->Rect().SetPivot({0.5f, 1});
            month.cells[static_cast<size_t>(c)] =
                kit.AddImage(cell, theme.popupChip, Image::Shape::Rounded, 8);
            month.cells[static_cast<size_t>(c)]->SetRaycastTarget(false);
        }
    }

    // Words found a day: a bar a day for the last days, the highest day full height.
    constexpr float kChartHeight = 180, kChartBar = 22, kChartGap = 6;
    Object* chart = kit.Node(card.panel, "stats_chart", {0.5f, 1}, {900, 250}, {0, -1290});
    chart->Rect().SetPivot({0.5f, 1});
    Object* caption = kit.Node(chart, "caption", {0.5f, 1}, {900, 44}, {0, 0});
    caption->Rect().SetPivot({0.5f, 1});
    popup->chartCaption = kit.AddText(caption, "", theme.regularFont, 30, theme.popupMutedText);
    popup->chartHeight = kChartHeight;
    // The width counts a gap after the last bar too: each day takes 28, so bars start flush with
    // the baseline's left end and stop 6 short of its right end.
    const float chartWidth = static_cast<float>(PlayerStats::kChartDays) * (kChartBar + kChartGap);
    Object* baseline = kit.Node(chart, "baseline", {0.5f, 0}, {chartWidth, 3}, {0, 6});
    kit.AddImage(baseline, theme.popupChip)->SetRaycastTarget(false);
    for (size_t i = 0; i < PlayerStats::kChartDays; ++i) {
        const float x = static_cast<float>(i) * (kChartBar + kChartGap) - chartWidth / 2 + kChartBar / 2;
        // A bar stands on its bottom edge at 9, on top of the baseline, and grows upwards from a
        // stub of 6. At the full 180 it reaches 189 of the chart's 250, which keeps it below the
        // caption in the top 44.
        Object* bar = kit.Node(chart, "bar_" + std::to_string(i), {0.5f, 0}, {kChartBar, 6}, {x, 9});
        bar->Rect().SetPivot({0.5f, 0});
        auto* image = kit.AddImage(bar, theme.popupButtonFace, Image::Shape::Rounded, 6);
        image->SetRaycastTarget(false);
        // Bars are appended from left to right, so the index in `chartBars` is also the position
        // on the chart.
        popup->chartBars.push_back(image);
    }

    auto* close = areas.BuildPopupButton(card.panel, ButtonName::kStatsClose, "CLOSE");
    AreaKit::CloseOnButtonAndBackdrop(popup, close, card);
    areas.FinishPopup(popup, card);
    game.record.statsPopup = popup;
    // The id entered here is the one the statistics button asks the popup manager for in Wire.
    game.registry.popups.push_back({PopupId::kStats, popup});
    return popup;
}

// Builds a fixed grid of cells with no dates in them: the month title, the numbers and the detail
// line start empty. The puzzle manager the popup reads is set later, in Wire.
DailyCalendarPopup* RecordSceneBuilder::BuildCalendarPopup() {
    PopupCard card = areas.BuildPopupCard("daily_calendar_popup", {960, 1580}, "DAILY CALENDAR");
    auto* popup = card.root->AddComponent<DailyCalendarPopup>();

    // The month's name between the arrows.
    Object* header = kit.Node(card.panel, "calendar_header", {0.5f, 1}, {860, 110}, {0, -215});
    header->Rect().SetPivot({0.5f, 1});
    Object* title = kit.Node(header, "month", {0.5f, 0.5f}, {560, 100});
    popup->monthTitle = kit.AddText(title, "", theme.boldFont, 54, theme.popupText);
    // Makes one arrow: an icon button centred on its position, with the click sound. The two calls
    // differ in name, glyph and side, 370 left or right of the middle, which clears the title's
    // 560.
    auto arrow = [&](const char* name, const char* glyph, float x) {
        Engine::Button* button = kit.IconButton(header, name, glyph, 96, {0.5f, 0.5f}, {x, 0});
        Centre(&button->GameObject());
        button->GameObject().AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
        return button;
    };
    popup->previousButton = arrow(ButtonName::kCalendarPrevious, "\xef\x81\x93", -370);  // chevron-left
    popup->nextButton = arrow(ButtonName::kCalendarNext, "\xef\x81\x94", 370);           // chevron-right

    // The days of the week, then six weeks of cells from Monday.
    constexpr float kCell = 112, kGap = 10, kWidth = 7 * kCell + 6 * kGap;
    // Seven cells of 112 and six gaps of 10 make 844. The weekday names and the day grid use this
    // same width and step, so each name stands over its column.
    Object* weekdays = kit.Node(card.panel, "weekdays", {0.5f, 1}, {kWidth, 50}, {0, -335});
    weekdays->Rect().SetPivot({0.5f, 1});
    const char* const names[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int d = 0; d < 7; ++d) {
        Object* name = kit.Node(weekdays, names[d], {0, 0.5f}, {kCell, 50},
                                {static_cast<float>(d) * (kCell + kGap) + kCell / 2, 0});
        Centre(name);
        kit.AddText(name, names[d], theme.boldFont, 32, theme.popupMutedText);
    }
    // Six weeks of 122 make 732, so the grid runs from 395 to 1127 and the detail line at 1135
    // follows right below it.
    Object* grid = kit.Node(card.panel, "calendar_days", {0.5f, 1}, {kWidth, 6 * (kCell + kGap)}, {0, -395});
    grid->Rect().SetPivot({0.5f, 1});
    // Cell 8, for example, is week 1 and weekday 1, so its centre lies at x 178 and y -178. Its
    // name ends in 9, because names count cells from one. That number is a place in the grid and
    // says nothing about the date shown there.
    for (int c = 0; c < DailyCalendarPopup::kCells; ++c) {
        const int week = c / 7;
        const int weekday = c % 7;
        Object* cell =
            kit.Node(grid, DailyCalendarPopup::kDayPrefix + std::to_string(c + 1), {0, 1}, {kCell, kCell},
                     {static_cast<float>(weekday) * (kCell + kGap) + kCell / 2,
                      -static_cast<float>(week) * (kCell + kGap) - kCell / 2});
        Centre(cell);
        DailyCalendarPopup::Cell& slot = popup->cells[static_cast<size_t>(c)];
        slot.face = kit.AddImage(cell, theme.popupChip, Image::Shape::Rounded, 26);
        slot.button = cell->AddComponent<Engine::Button>();
        // The face doubles as the button's graphic. Unlike the squares of the statistics calendar
        // it stays a raycast target, as these cells take taps.
        slot.button->targetGraphic = slot.face;
        cell->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
        slot.number = kit.Label(cell, "number", "", theme.boldFont, 44, theme.popupText);
    }
    // Each state of a day has a pair of colours, the face and the ink of the number on it. Change
    // them together, or the number may no longer stand out.
    popup->solvedFace = Color::FromBytes(0x3E, 0xB5, 0x7A);
    popup->solvedInk = Color::White();
    popup->todayFace = theme.coinGold;
    popup->todayInk = theme.costText;
    popup->missedFace = theme.popupChip;
    popup->missedInk = theme.popupText;
    // Days to come get a face at 45% opacity, so the card shows through.
    popup->futureFace = Color(0.93f, 0.92f, 0.97f, 0.45f);
    popup->futureInk = theme.popupMutedText;

    Object* detail = kit.Node(card.panel, "calendar_detail", {0.5f, 1}, {860, 110}, {0, -1135});
    detail->Rect().SetPivot({0.5f, 1});
    popup->detailText = kit.AddText(detail, "", theme.regularFont, 36, theme.popupMutedText);
    popup->detailText->SetWrap(true);
    popup->detailText->SetBestFit(true, 22);

    auto* close = areas.BuildPopupButton(card.panel, ButtonName::kCalendarClose, "CLOSE");
    AreaKit::CloseOnButtonAndBackdrop(popup, close, card);
    areas.FinishPopup(popup, card);
    game.record.calendarPopup = popup;
    game.registry.popups.push_back({PopupId::kDailyCalendar, popup});
    return popup;
}

// Adds to a settings popup that already exists. Without one, or without a child named "panel" on
// it, nothing is built and both button pointers are left as they were, which Wire allows for. A
// second call would grow the card again and add another row.
void RecordSceneBuilder::BuildBackupButtons() {
    Object* panel =
        game.popups.settingsPopup ? game.popups.settingsPopup->GameObject().Find("panel") : nullptr;
    if (!panel) return;
    // A row of its own above the close button: the card grows by it.
    constexpr float kRow = 130;
    const Engine::Vector2 size = panel->Rect().SizeDelta();
    panel->Rect().SetSizeDelta({size.x, size.y + kRow});
    // The row is 100 high and starts 30 above a close button whose foot is at 70. Row and gap
    // together are the 130 the card has just grown by.
    Object* row =
        kit.Node(panel, "backup_row", {0.5f, 0}, {size.x - 100, 100}, {0, 70 + theme.popupButtonHeight + 30});
    row->Rect().SetPivot({0.5f, 0});
    auto chip = [&](const char* name, const char* caption, float x) {
        // Chips 340 wide at -180 and 180 leave 20 between them and span 700, which has to fit in
        // the card's width less 100.
        Object* o = kit.Node(row, name, {0.5f, 0.5f}, {340, 96}, {x, 0});
        Centre(o);
        auto* face = kit.AddImage(o, theme.popupChip, Image::Shape::Rounded, 48);
        auto* button = o->AddComponent<Engine::Button>();
        button->targetGraphic = face;
        o->AddComponent<Tolvik::ButtonSound>()->soundId = SoundId::kButtonClick;
        Engine::Text* label = kit.Label(o, "caption", caption, theme.boldFont, 38, theme.popupTitle);
        label->Rect().Stretch(theme.textPadding, 0, theme.textPadding, 0);
        label->SetBestFit(true, 24);
        return button;
    };
    game.record.exportButton = chip(ButtonName::kExport, "Export progress", -180);
    game.record.importButton = chip(ButtonName::kImport, "Import progress", 180);
}

void RecordSceneBuilder::BuildButtons() {
    // One row of the home column holds both, each half as wide as a home button, in the same look.
    Object* row = areas.AddHomeRow("record_buttons");
    // Both halves go through the same helper, so the pair differs in name, caption, icon and side
    // alone.
    auto half = [&](const char* name, const std::string& caption, const std::string& icon, float x) {
        return areas.AddHalfHomeButton(row, name, caption, icon, x);
    };
    game.record.calendarButton =
        half(ButtonName::kDailyCalendar, "CALENDAR", "\xef\x81\xb3", -165);  // calendar
    game.record.statsButton = half(ButtonName::kStats, "STATISTICS", theme.iconTrophy, 165);
}

// Needs BuildManagers and BuildCalendarPopup to have run and the daily puzzle manager to be set. A
// manager set after this call would not reach the recorder or the calendar.
void RecordSceneBuilder::Wire(const ManagerParts& managers) {
    game.record.statsRecorder->gameController = managers.gameController;
    game.record.statsRecorder->dailyPuzzles = game.daily.puzzleManager;
    game.record.calendarPopup->puzzles = game.daily.puzzleManager;
    UIController* ui = managers.uiController;
    if (game.record.exportButton)
        ui->GameObject().Keep(game.record.exportButton->OnClick.Subscribe([ui] {
            // What is on the disk must be the latest first.
            if (auto* saves = Tolvik::SaveManager::Instance()) saves->Save();
            // The order matters: the save manager's data and the prefs are both written before
            // Export runs, or the backup would hold older progress. The message is shown whatever
            // the outcome.
            Engine::Prefs::Save();
            ui->ShowNotice(ProgressBackup::Export(Engine::Application::PersistentDataPath(),
                                                  ProgressBackup::DocumentsFile())
                               .message);
        }));
    if (game.record.importButton)
        ui->GameObject().Keep(game.record.importButton->OnClick.Subscribe([ui] {
            // The click stages the import and shows its message. Nothing is reloaded here, so the
            // running game carries on with the progress it has.
            ui->ShowNotice(ProgressBackup::Stage(Engine::Application::PersistentDataPath(),
                                                 ProgressBackup::DocumentsFile())
                               .message);
        }));
    Tolvik::PopupManager* popups = managers.popupManager;
    if (game.record.calendarButton)
        popups->GameObject().Keep(game.record.calendarButton->OnClick.Subscribe(
            [popups] { popups->Show(PopupId::kDailyCalendar); }));
    if (game.record.statsButton)
        popups->GameObject().Keep(
            game.record.statsButton->OnClick.Subscribe([popups] { popups->Show(PopupId::kStats); }));
}

}  // namespace ZedovIrod
