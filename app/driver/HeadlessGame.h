#pragma once
// The game scene on the headless backend, ready for the driver: the content and data folders set, the
// real fonts installed (so text is measured as in the window), the scene built and started, and the word
// list loaded. Used by the executable's headless mode and by tests in-process.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/TemporaryFolder.h"
#include "app/driver/Driver.h"
#include "app/scene/GameScene.h"

namespace Engine {
class DataFolderLock;
class HeadlessRunner;
class Scene;
class SoftwareCanvas;
}  // namespace Engine

namespace ZedovIrod {

// Another running game holds the data folder; nothing in it was touched.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessGame {
public:
    struct Options {
        std::string contentDir;
        std::string dataDir;  // empty: a temporary folder, removed with this object
        int width = 540;
        int height = 960;
        bool softwareRenderer = true;  // real fonts and screenshots
        bool waitForWordList = true;   // judge words the same way in every run
        bool noAds = false;            // the advert master switch off
        std::string adsFile;           // advert settings; empty: the content's ads.json
    };

    // Holds the data folder for as long as it lives; throws DataFolderInUse when another game has it.
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();  // ends the scene as at application exit
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Driver& GetDriver() { return *driver; }
    GameScene& Game() { return game; }
    Engine::Scene& GetScene() { return *scene; }
    Engine::HeadlessRunner& Runner() { return *runner; }
    Engine::SoftwareCanvas* Canvas() { return canvas.get(); }
    const std::string& DataDir() const { return dataDir; }
    // Draws the current frame into the software canvas; false without one.
    bool Draw();

private:
    std::optional<TemporaryFolder> temporary;
    std::string dataDir;
    std::unique_ptr<Engine::DataFolderLock> lock;  // released after the scene's last save
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::unique_ptr<Engine::SoftwareCanvas> canvas;
    std::unique_ptr<Engine::Scene> scene;
    GameScene game;
    std::unique_ptr<Driver> driver;
};

}  // namespace ZedovIrod
