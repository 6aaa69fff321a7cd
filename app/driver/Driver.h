#pragma once
// The automation driver: runs script commands against the live game scene on the headless backend.
// Game time passes in fixed 1/60 s frames, only when a command needs it (a wait, a scramble still in
// motion, the back key); pointer commands are real pointer events through the scene's event system.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/driver/LayoutJson.h"
#include "app/driver/ScriptCommand.h"
#include "app/scene/GameScene.h"
#include "engine/Expected.h"
#include "engine/Math.h"

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace ZedovIrod {

struct DriverCommand;

class Driver {
public:
    static constexpr int kPointerId = 1;  // the driver's finger
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // What the host provides: one frame of the clock, and a PNG of the current frame.
    struct Host {
        std::function<void()> stepFrame;
        std::function<Engine::Expected<void>(const std::string& file)> screenshot;
        // The colours under screen rectangles with the texts left out (the layout's papers).
        LayoutJson::PaperSampler paper;
    };

    enum class Outcome { Continue, Quit };

    Driver(Engine::Scene& scene, GameScene& game, Host host);

    // The commands a script may give, each with how it is read and how it runs (DriverCommands.cpp).
    static const std::vector<DriverCommand>& Commands();
    // Runs one command by its row of the table; state goes to out. A failure says why in one line
    // ("line N: name: why").
    Engine::Expected<Outcome> Run(const ScriptCommand& command, std::ostream& out);
    // Reads commands one per line until quit or the end of the input. Returns the exit status:
    // 0 at the end or on quit, 2 after an unknown command or a bad argument (reported on err).
    int RunScript(std::istream& in, std::ostream& out, std::ostream& err);
    // Ends the scene as at application exit (the save file is written).
    void Shutdown();

    // Building blocks, shared with autoplay.
    void StepFrames(int frames);
    // Lets frames pass until the predicate holds or maxFrames have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    // Each of these fails with why the player could not have done it.
    Engine::Expected<void> StartLevel(int number);
    Engine::Expected<void> Spell(const std::string& word);
    void Drag(const std::vector<Engine::Vector2>& points);
    void Tap(Engine::Vector2 point);
    void Hover(Engine::Vector2 point);  // the mouse, with no button down
    Engine::Expected<void> Press(const std::string& buttonName);
    Engine::Button* FindButton(const std::string& buttonName) const;
    Engine::Expected<void> TapCell(int row, int col);
    void Key(const std::string& name);
    void Type(const std::string& word);
    // Text as the keyboard's text input gives it (any characters, UTF-8), to the field with the focus.
    void TypeText(const std::string& text);
    // Puts the text on the clipboard and presses Ctrl+V.
    void Paste(const std::string& text);
    // The screens around the game: the top bar's back button, an entry of the pack or level list
    // (both must be on screen and take taps), and a wheel scroll over the list shown.
    Engine::Expected<void> Back();
    Engine::Expected<void> TapCategory(int pack, int category);
    Engine::Expected<void> TapLevel(int number);
    Engine::Expected<void> Scroll(float steps);
    // Lets a screen transition run to its end.
    void SettleScreens();

    GameScene& Game() { return game; }

private:
    void WaitForWheel();
    // Puts any save the last commands asked for on the disk now.
    void FlushSaves();
    Engine::Expected<void> TapListEntry(Engine::Object& entry, const std::string& what);

    Engine::Scene& scene;
    GameScene& game;
    Host host;
    bool shutDown = false;
};

}  // namespace ZedovIrod
