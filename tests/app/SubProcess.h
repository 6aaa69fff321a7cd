#pragma once
// Runs the wordgame executable as a child process for tests that need several games at once or that
// kill one: its standard input is a pipe the test writes to; standard output and error go to files.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ZedovIrod::Testing {

class SubProcess {
public:
    // Starts the program with the arguments; output files are made in folder.
    SubProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
               const std::string& name = "child")
        : outPath(folder + "/" + name + ".out"), errPath(folder + "/" + name + ".err") {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[0], 0);
            int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(err, 2);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            _exit(127);
        }
        ::close(fds[0]);
        input = fds[1];
    }
    ~SubProcess() {
        CloseInput();
        if (pid > 0 && status == kRunning) {
            ::kill(pid, SIGKILL);
            Wait();
        }
    }
    SubProcess(const SubProcess&) = delete;
    SubProcess& operator=(const SubProcess&) = delete;

    bool Started() const { return pid > 0; }
    bool Send(const std::string& text) {
        const char* p = text.data();
        size_t left = text.size();
        while (left > 0) {
            ssize_t n = ::write(input, p, left);
            if (n <= 0) return false;
            p += n;
            left -= static_cast<size_t>(n);
        }
        return true;
    }
    void CloseInput() {
        if (input >= 0) ::close(input);
        input = -1;
    }
    void Kill(int signal = SIGKILL) {
        if (pid > 0 && status == kRunning) ::kill(pid, signal);
    }
    // True once the program has ended; does not wait.
    bool Exited() {
        if (status != kRunning || pid <= 0) return true;
        int raw = 0;
        if (::waitpid(pid, &raw, WNOHANG) != pid) return false;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
    }
    // Waits for the exit; the exit status, or 128 + the signal that ended it.
    int Wait() {
        if (status != kRunning || pid <= 0) return status;
        int raw = 0;
        while (::waitpid(pid, &raw, 0) < 0) {
        }
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status;
    }
    std::string Out() const { return ReadFile(outPath); }
    std::string Err() const { return ReadFile(errPath); }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    static constexpr int kRunning = -1000;
    std::string outPath, errPath;
    pid_t pid = -1;
    int input = -1;
    int status = kRunning;
};

}  // namespace ZedovIrod::Testing
