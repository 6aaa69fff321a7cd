#pragma once
// Asks the OpenGL driver what it is in a short-lived child process, so that the game itself never loads
// a driver that draws on the processor (a software OpenGL driver's code, mappings and heap would stay in
// the game's memory long after its renderer is dropped for SDL's own software renderer).
//
// The child is the game's own executable re-run with kArgument: main hands that start to RunChild,
// which opens a hidden window and an accelerated renderer and writes what it found to its standard
// output. The parent waits for the answer for a bounded time: a driver that hangs or crashes costs a
// late start, never a hung or crashed game.
//
// No SDL in this header: main includes it.
#include <chrono>
#include <string>
#include <vector>

namespace Engine {

class OpenGlDriverProbe {
public:
    // The hidden command-line argument that makes a start the child's (followed by the video driver).
    static constexpr const char* kArgument = "--probe-opengl-driver";
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // The child's side: args are those after kArgument. Writes the answer to standard output and ends
    // the process.
    [[noreturn]] static void RunChild(const std::vector<std::string>& args);

    struct Answer {
        enum class Outcome {
            Answered,    // renderer (and driver) below are the child's finding
            NotStarted,  // the child could not be started at all
            NoAnswer,    // it ended (or crashed) without a whole answer
            TimedOut,    // it gave no whole answer in time and was stopped
        };
        Outcome outcome = Outcome::NotStarted;
        std::string renderer;  // SDL's accelerated renderer; empty when none could be made
        std::string driver;    // the OpenGL driver's name, when that renderer draws through OpenGL
        std::string why;       // for the log: why there is no answer, or why no renderer was made
    };
    // The parent's side: runs command (the executable, then its arguments) and reads its answer.
    static Answer Ask(const std::vector<std::string>& command, std::chrono::milliseconds timeout = kTimeout);
    // The answer in a child's output (what RunChild writes), or NoAnswer when it is not a whole one.
    static Answer Parse(const std::string& output);
};

}  // namespace Engine
