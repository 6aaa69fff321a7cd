#include "engine/sdl/OpenGlDriverProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/sdl/RendererChoice.h"

extern char** environ;

namespace Engine {

namespace {
// One line of the answer: "key=value", the value kept on its line.
std::string Line(const std::string& key, std::string value) {
    for (char& c : value)
        if (c == '\n' || c == '\r') c = ' ';
    return key + "=" + value + "\n";
}

// The read end of a pipe whose write end is the child's standard output, closed when done.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

OpenGlDriverProbe::Answer Failed(OpenGlDriverProbe::Answer::Outcome outcome, std::string why) {
    OpenGlDriverProbe::Answer answer;
    answer.outcome = outcome;
    answer.why = std::move(why);
    return answer;
}

std::string ExitDescription(int status) {
    if (WIFEXITED(status)) return "it exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("it was killed by ") + strsignal(WTERMSIG(status));
    return "it stopped";
}
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// What the child finds. An OpenGL context alone names the driver, with less of it loaded than SDL's
// OpenGL renderer would (no shaders are compiled); where OpenGL cannot be had that way, the renderer
// SDL makes shows what there is. Nothing made is destroyed: the process ends without the driver's
// teardown.
std::string FindDriver() {
    if (SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16,
                                              16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
        using GetString = const unsigned char* (*)(unsigned);
        if (SDL_GL_CreateContext(window)) {
            auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            const unsigned char* name = get ? get(kGlRenderer) : nullptr;
            if (name) return Line("renderer", "opengl") + Line("driver", reinterpret_cast<const char*>(name));
        }
        SDL_DestroyWindow(window);
    }
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                          SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        return Line("renderer", info.name) + Line("driver", RendererChoice::OpenGlDriver(renderer));
    return Line("renderer", "") + Line("error", SDL_GetError());
}
}  // namespace

void OpenGlDriverProbe::RunChild(const std::vector<std::string>& args) {
    // The parent's video driver, so that the child asks the same display.
    if (!args.empty() && !args[0].empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, args[0].c_str());
    std::string answer;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        answer = Line("renderer", "") + Line("error", SDL_GetError());
    } else {
        answer = FindDriver();
    }
    answer += "end\n";
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
    // Nothing of the driver's teardown is wanted (and a driver that hangs there would keep the parent
    // waiting): the answer is out, the kernel closes the rest.
    _exit(0);
}

OpenGlDriverProbe::Answer OpenGlDriverProbe::Parse(const std::string& output) {
    Answer answer;
    answer.outcome = Answer::Outcome::NoAnswer;
    bool sawRenderer = false;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line == "end") {
            if (!sawRenderer) break;
            answer.outcome = Answer::Outcome::Answered;
            return answer;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "renderer") {
            answer.renderer = value;
            sawRenderer = true;
        } else if (key == "driver") {
            answer.driver = value;
        } else if (key == "error") {
            answer.why = value;
        }
    }
    return Failed(Answer::Outcome::NoAnswer, "it gave no whole answer");
}

OpenGlDriverProbe::Answer OpenGlDriverProbe::Ask(const std::vector<std::string>& command,
                                                 std::chrono::milliseconds timeout) {
    if (command.empty()) return Failed(Answer::Outcome::NotStarted, "no command to run");
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Failed(Answer::Outcome::NotStarted, std::string("no pipe: ") + std::strerror(errno));
    Fd readEnd{ends[0]};
    Fd writeEnd{ends[1]};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
    // The driver's own chatter stays out of the game's log.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return Failed(Answer::Outcome::NotStarted,
                      "cannot run " + command[0] + ": " + std::strerror(spawned));
    ::close(writeEnd.fd);
    writeEnd.fd = -1;

    // Read until the answer is whole, the child closes its output (it has ended) or the time is up.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string output;
    bool ended = false, late = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd p{readEnd.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;  // the deadline is checked above
        char buffer[512];
        const ssize_t got = ::read(readEnd.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended = true;
        } else {
            output.append(buffer, static_cast<size_t>(got));
            // A whole answer is all there is to wait for; a flood is no answer.
            if (Parse(output).outcome == Answer::Outcome::Answered || output.size() > 64 * 1024) break;
        }
    }
    if (!ended) ::kill(pid, SIGKILL);  // its answer is in, or it is too late for one
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    Answer answer = Parse(output);
    if (answer.outcome == Answer::Outcome::Answered) return answer;
    if (late)
        return Failed(Answer::Outcome::TimedOut,
                      "no answer within " + std::to_string(timeout.count()) + " ms");
    return Failed(Answer::Outcome::NoAnswer, "no whole answer; " + ExitDescription(status));
}

}  // namespace Engine
