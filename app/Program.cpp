/*
 * Turns a parsed command line into one of three runs: a backup of the data folder, a headless game
 * or a game in a window. Main settles the help text, the content folder and the data folder first,
 * so the run functions can take those paths as resolved. The two game runs set the random seed and
 * today's date before they build the scene, so that whatever is created there already sees them.
 * The window run keeps its lock until it returns and shows a notice instead of the game when the
 * folder is already in use.
 */
#include "app/Program.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/AlreadyRunningNotice.h"
#include "app/ContentFolder.h"
#include "app/DataFolder.h"
#include "app/driver/Autoplay.h"
#include "app/driver/Driver.h"
#include "app/driver/HeadlessGame.h"
#include "app/driver/ScriptCommand.h"
#include "app/scene/AdsSceneBuilder.h"
#include "app/scene/GameSceneBuilder.h"
#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/sdl/OpenGlDriverProbe.h"
#include "engine/sdl/SdlApp.h"
#include "framework/UtcClock.h"
#include "game/GameController.h"
#include "game/MyPuzzlesManager.h"
#include "rules/ProgressBackup.h"

namespace ZedovIrod {

namespace {

// Opens the first unfinished level once every component has been created.
class FirstLevelStarter : public Engine::Component {
public:
    GameController* gameController = nullptr;

protected:
    void Start() override {
        if (!gameController) return;
        if (int n = Program::FirstUnfinishedLevel(*gameController)) gameController->StartLevel(n);
    }
};

// Asks for a frame every frame.
class RedrawEveryFrame : public Engine::Component {
protected:
    void Update() override { GameObject().GetScene().SetNeedsRedraw(); }
};

// A share code given on the command line: its puzzle plays once the game's words are there; a bad code
// is said in the log and on screen, and the game starts as usual.
void OpenPuzzleAtStart(GameScene& game, const std::string& code) {
    if (game.maker.manager) game.maker.manager->OpenWhenReady(code);
}

}  // namespace

// The static local is set once, on the first call, and later calls return that same instant, so
// the earlier the first call comes, the more of the start-up the first-frame time covers.
std::chrono::steady_clock::time_point Program::StartTime() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// With 12 as the last completed level, 13 is returned if it exists. If the save says 50 but the
// catalogue ends at 40, 51 is missing and the search goes down from 50 until it finds 40. With
// nothing completed and no level 1, the loop never runs and the result is 0.
int Program::FirstUnfinishedLevel(const GameController& controller) {
    int next = controller.LastCompletedLevelNumber() + 1;
    if (controller.FindLevel(next)) return next;
    // Every level done (or the save is ahead of the catalogue): the last level there is.
    for (int n = next - 1; n >= 1; --n)
        if (controller.FindLevel(n)) return n;
    return 0;
}

int Program::Main(const std::vector<std::string>& args, const std::string& executablePath, std::istream& in,
                  std::ostream& out, std::ostream& err) {
    Engine::Expected<CommandLine> options = CommandLine::Parse(args);
    if (!options) {
        err << "wordgame: " << options.Error() << '\n';
        return kBadInput;
    }
    // Answered before any folder is looked for, so the usage text appears even where no content
    // can be found.
    if (options->help) {
        out << CommandLine::Usage(ScriptCommand::Help());
        return kOk;
    }
    // A backup is the data folder's alone: it needs no content.
    const bool backup = !options->exportFile.empty() || !options->importFile.empty();
    if (!backup) {
        Engine::Expected<std::string> content = ContentFolder::Find(options->contentDir, executablePath);
        if (!content) {
            err << "wordgame: " << content.Error() << '\n';
            // A wrong folder named by the user is bad input; finding none among the candidates is
            // a failure of the run.
            return options->contentDir.empty() ? kFailed : kBadInput;
        }
        options->contentDir = std::move(*content);
    } else {
        options->contentDir.clear();
    }
    if (!options->dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options->dataDir, ec);
        // The outcome of create_directories is not consulted: what counts is that a folder stands
        // there afterwards, so an existing one passes and a plain file of that name is refused.
        if (!std::filesystem::is_directory(options->dataDir, ec)) {
            err << "wordgame: data folder '" << options->dataDir << "' cannot be made\n";
            return kBadInput;
        }
    }
    if (backup) return RunBackup(*options, out, err);
    return options->headless ? RunHeadless(*options, in, out, err) : RunWindow(*options, err);
}

int Program::RunBackup(const CommandLine& options, std::ostream& out, std::ostream& err) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    const std::string folder = Engine::Application::PersistentDataPath();
    // A running game would write its own progress over an import, and may be mid-write on an export.
    Engine::DataFolderLock lock(folder);
    if (!lock.Held()) {
        err << "wordgame: " << lock.Error() << "; nothing was "
            << (options.importFile.empty() ? "exported" : "imported") << '\n';
        // A folder already in use is reported as bad input, a lock that could not be taken for
        // another reason as a failure.
        return lock.AlreadyHeld() ? kBadInput : kFailed;
    }
    const ProgressBackup::Outcome outcome = options.importFile.empty()
                                                ? ProgressBackup::Export(folder, options.exportFile)
                                                : ProgressBackup::Import(folder, options.importFile);
    (outcome.ok ? out : err) << (outcome.ok ? "" : "wordgame: ") << outcome.message << '\n';
    return outcome.ok ? kOk : kBadInput;
}

int Program::RunHeadless(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::unique_ptr<std::ifstream> script;
    // The script is opened before the game is built, so a wrong file name ends the run early. With
    // autoplay it is not opened at all, and without a script file the pointer stays null and
    // commands come from the input stream.
    if (!options.autoplay && !options.scriptFile.empty()) {
        script = std::make_unique<std::ifstream>(options.scriptFile);
        if (!*script) {
            err << "wordgame: cannot read the script '" << options.scriptFile << "'\n";
            return kBadInput;
        }
    }
    if (options.seed) Engine::Random::SetSeed(*options.seed);
    if (!options.today.empty()) Tolvik::UtcClock::SetToday(Tolvik::UtcDate::Parse(options.today));
    // Standard error carries warnings, errors and the driver's own messages; information lines on request.
    if (!options.verbose) Engine::Log::SetEchoMinimum(Engine::Log::Type::Warning);
    HeadlessGame::Options headless;
    headless.contentDir = options.contentDir;
    headless.dataDir = options.dataDir;  // empty: a new temporary folder, removed at exit
    headless.width = options.width;
    headless.height = options.height;
    headless.noAds = options.noAds;
    headless.adsFile = options.adsFile;
    std::unique_ptr<HeadlessGame> game;
    try {
        game = std::make_unique<HeadlessGame>(headless);
    } catch (const DataFolderInUse& e) {
        err << "wordgame: " << e.what() << "; stopping without touching it\n";
        return kBadInput;
    } catch (const std::exception& e) {
        err << "wordgame: " << e.what() << '\n';
        return kFailed;
    }
    if (options.autoplay)
        return Autoplay(game->GetDriver()).Run(options.autoplayFirst, options.autoplayLast, out);
    if (!options.puzzle.empty()) {
        OpenPuzzleAtStart(game->Game(), options.puzzle);
        // Gives the game two frames to act on the code before the first command of the script
        // runs.
        game->GetDriver().StepFrames(2);
    }
    return game->GetDriver().RunScript(script ? *script : in, out, err);
}

int Program::RunWindow(const CommandLine& options, std::ostream& err) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    // One game per data folder: a second one says so and leaves the folder alone.
    Engine::DataFolderLock lock(Engine::Application::PersistentDataPath());
    // The lock has three outcomes: held, already held elsewhere, or not obtainable. Only the last
    // ends the run here; the second still opens a window, for the notice.
    if (!lock.Held() && !lock.AlreadyHeld()) {
        err << "wordgame: " << lock.Error() << '\n';
        return kFailed;
    }
    // Must come before the scene is built, because a staged import has to be in place before the
    // save is read.
    if (lock.Held()) TakeDataFolder(lock);
    Engine::Resources::SetRoot(options.contentDir);
    AdsSceneBuilder::LoadSettings(Engine::Resources::Root(), options.adsFile, options.noAds);
    if (options.seed) Engine::Random::SetSeed(*options.seed);
    if (!options.today.empty()) Tolvik::UtcClock::SetToday(Tolvik::UtcDate::Parse(options.today));
    Engine::SdlAppSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.rendererMemoryFile = Engine::Application::CachePath() + "/renderer";
    // The game's own executable asks the OpenGL driver (main hands that start to the probe).
    settings.rendererProbe = {"/proc/self/exe", Engine::OpenGlDriverProbe::kArgument};
    std::unique_ptr<Engine::SdlApp> app;
    try {
        app = std::make_unique<Engine::SdlApp>(settings);
    } catch (const std::exception& e) {
        err << "wordgame: no window could be opened (" << e.what() << "); try --headless\n";
        return kFailed;
    }
    // Declared after the window and the lock, so it is destroyed before them and the folder stays
    // locked until the scene is gone.
    Engine::Scene scene;
    Engine::Object* redrawHost = nullptr;
    const Theme noticeTheme;
    if (lock.Held()) {
        GameScene game = GameSceneBuilder(scene).Build();
        auto* starter = game.managers.root->AddComponent<FirstLevelStarter>();
        starter->gameController = game.managers.gameController;
        if (!options.puzzle.empty()) OpenPuzzleAtStart(game, options.puzzle);
        redrawHost = game.managers.root;
    } else {
        err << "wordgame: " << lock.Error() << '\n';
        redrawHost = AlreadyRunningNotice::Build(scene, noticeTheme);
    }

    // The callback below holds references to these locals; they stay valid because Run is called
    // from this same function.
    bool firstFrame = true, saved = false, saveFailed = false;
    double settleAt = 0;
    const Engine::Subscription frameDrawn = app->OnFrameDrawn.Subscribe([&] {
        if (firstFrame) {
            firstFrame = false;
            auto ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - StartTime());
            Engine::Log::Info("[wordgame] first frame drawn " + std::to_string(static_cast<int>(ms.count())) +
                              " ms after start");
            // With a first frame at 2.0 s, the screenshot waits until 3.0 s. This is set before
            // the test below, so the initial 0 never lets the first frame through.
            settleAt = Engine::Time::UnscaledNow() + 1.0;
        }
        if (!options.windowScreenshot.empty() && !saved && Engine::Time::UnscaledNow() >= settleAt) {
            // Marked before the attempt, so a failed save is not tried again; the game quits
            // either way and the failure is reported after Run.
            saved = true;
            saveFailed = !app->SaveScreenshot(options.windowScreenshot);
            Engine::Application::Quit();
        }
    });
    // Keeps frames coming while waiting to take the screenshot (the loop sleeps when nothing moves).
    if (!options.windowScreenshot.empty()) redrawHost->AddComponent<RedrawEveryFrame>();
    app->Run(scene);
    if (saveFailed) {
        err << "wordgame: cannot write '" << options.windowScreenshot << "'\n";
        return kFailed;
    }
    return kOk;
}

}  // namespace ZedovIrod
