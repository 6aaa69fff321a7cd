// The word list of 300,000 lines loading off the main thread, and one spelled word from the pointer
// going up to its reveal on the board, on the game screen as the game builds it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/scene/GameScene.h"
#include "app/scene/GameSceneBuilder.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "framework/ScreenManager.h"
#include "game/GameController.h"
#include "game/LoadExtraWordsWorker.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "screens/DailyGiftManager.h"
#include "screens/LevelCompletePopup.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"

using namespace ZedovIrod;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWordListLines = 300000;

// Words of 3 to 9 letters in mixed case, some lines ending in a carriage return, some padded.
std::string MakeWordList(int lines) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> length(3, 9), letter(0, 25), style(0, 9);
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 9);
    for (int i = 0; i < lines; ++i) {
        const int s = style(random);
        if (s == 0) text += "  ";
        const int n = length(random);
        for (int k = 0; k < n; ++k) text += static_cast<char>((s == 1 ? 'A' : 'a') + letter(random));
        text += s == 2 ? "\r\n" : "\n";
    }
    return text;
}

std::string Cipher(const std::string& text) {
    return XXTEA::EncryptToBase64String(text, LevelKey());
}

// A content folder with one grid level (AT across, TEN down, NET across) and the big word list.
class BenchContent {
public:
    BenchContent() {
        root = fs::temp_directory_path() / ("game_bench_" + std::to_string(::getpid()));
        fs::create_directories(root / "LevelFiles_List/Bench/Grid");
        std::ofstream(root / "game.json")
            << R"({"wordFile": "words", "packInfos": [{"packName": "Bench", "color": "#4FA3E0",
                  "categoryInfos": [{"displayName": "Grid", "levelFiles": 1}]}]})";
        std::ofstream(root / "LevelFiles_List/Bench/Grid/stage1.json")
            << R"({"id":"1","type":0,"letters":")" << Cipher("TENA")
            << R"(","rowCount":3,"colCount":4,"words":[)"
            << R"({"word":")" << Cipher("AT") << R"(","vertical":false,"rowIndex":0,"colIndex":0},)"
            << R"({"word":")" << Cipher("TEN") << R"(","vertical":true,"rowIndex":0,"colIndex":1},)"
            << R"({"word":")" << Cipher("NET") << R"(","vertical":false,"rowIndex":2,"colIndex":1}]})";
        std::ofstream(root / "words.txt", std::ios::binary) << MakeWordList(kWordListLines);
        fs::create_directories(root / "data");
    }
    ~BenchContent() { fs::remove_all(root); }
    fs::path root;
};

BenchContent& Content() {
    static BenchContent content;
    return content;
}

// The game screen as the game builds it, over the bench content.
struct BenchScene {
    Engine::Scene scene;
    Engine::HeadlessRunner runner{&scene};
    GameScene parts;
    GameController* game = nullptr;
    LetterWheel* wheel = nullptr;
    Clock::duration startUp{};

    BenchScene() {
        Engine::Log::SetEcho(false);
        Engine::Resources::SetRoot(Content().root.string());
        Engine::Application::SetPersistentDataPath((Content().root / "data").string());
        const auto before = Clock::now();
        GameSceneBuilder builder(scene);
        builder.Assemble();
        parts = builder.Result();
        Engine::Destroy(parts.daily.giftManager);  // no gift popup over the wheel
        builder.Activate();  // the controller's creation step: catalogue, save, word list thread
        startUp = Clock::now() - before;
        game = parts.managers.gameController;
        wheel = parts.play.letterWheel;
        runner.Step();
    }
    ~BenchScene() { scene.Shutdown(); }

    Engine::Vector2 ScreenOf(char c) const {
        for (auto* letter : wheel->LetterUIs())
            if (letter->letterText->GetText() == std::string(1, c))
                return Engine::RectTransform::WorldToScreenPoint(
                    wheel->Rect().LocalToWorld(letter->Rect().AnchoredPosition() * 0.9f));
        return {};
    }
    // Down on the first letter and onto the others; the pointer stays down.
    Engine::Vector2 Select(const std::string& word) {
        runner.PointerDown(ScreenOf(word[0]));
        runner.Step();
        for (size_t i = 1; i < word.size(); ++i) {
            runner.PointerMove(ScreenOf(word[i]));
            runner.Step();
        }
        return ScreenOf(word.back());
    }
    void Spell(const std::string& word) {
        const Engine::Vector2 last = Select(word);
        runner.PointerUp(last);
        runner.Step();
    }
};

// The loader alone on its own thread: split, trim, lower-case and hash 300,000 lines.
void BM_WordListOnItsThread(benchmark::State& state) {
    const std::string text = MakeWordList(kWordListLines);
    for (auto _ : state) {
        auto worker = std::make_shared<LoadExtraWordsWorker>();
        worker->wordFileContents = text;
        std::jthread thread([worker] { worker->Run(); });
        thread.join();
        benchmark::DoNotOptimize(worker->allWords.size());
    }
    state.SetItemsProcessed(state.iterations() * kWordListLines);
}
BENCHMARK(BM_WordListOnItsThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole start-up with the big list: the main thread's creation step (it reads the asset and starts
// the thread), then frames until the list is taken over; the longest frame shows the main thread is free.
void BM_WordListLoadInTheGame(benchmark::State& state) {
    double creationMs = 0, longestFrameMs = 0, loadMs = 0;
    for (auto _ : state) {
        BenchScene s;
        const auto start = Clock::now();
        double longest = 0;
        while (!s.game->IsWordListLoaded()) {
            const auto frame = Clock::now();
            s.runner.Step();
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        loadMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        creationMs += std::chrono::duration<double, std::milli>(s.startUp).count();
        longestFrameMs = std::max(longestFrameMs, longest);
        benchmark::DoNotOptimize(s.game->WordListSize());
    }
    state.counters["creation_ms"] = creationMs / static_cast<double>(state.iterations());
    state.counters["until_loaded_ms"] = loadMs / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longestFrameMs;
}
BENCHMARK(BM_WordListLoadInTheGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Pointer up on the wheel until the word is checked and revealed on the board (the reveal's animations
// started), for a target word of a grid level.
void BM_SpelledWordToReveal(benchmark::State& state) {
    BenchScene s;
    for (auto _ : state) {
        state.PauseTiming();
        s.game->StartLevel(1);
        s.parts.managers.screenManager->Show("game", Tolvik::Screen::Direction::Forward,
                                             Tolvik::Screen::Animate::No);
        s.runner.Step();
        const Engine::Vector2 last = s.Select("AT");
        state.ResumeTiming();
        const auto up = Clock::now();
        s.runner.PointerUp(last);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - up).count());
        state.PauseTiming();
        if (!s.game->CurrentActiveLevel()->levelSaveData->IsFound("AT"))
            state.SkipWithError("the word was not found");
        s.runner.Step();
        s.Spell("NET");
        s.Spell("TEN");  // completes the level: the next start is fresh
        s.runner.RunFor(0.6f);
        s.parts.popups.levelCompletePopup->Hide(
            Tolvik::Popup::Cancelled::Yes);  // closed: back to the home screen
        s.runner.RunFor(0.5f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpelledWordToReveal)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(300);

}  // namespace
