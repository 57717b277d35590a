// One of the family's servers run as a real process for a test: a program beside the test program that listens on
// a free loopback port and says its address ("http://127.0.0.1:PORT") as the first line of its output. It dies with
// the test, so a test that crashes leaves no server behind.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Mirrowen::Testing {

class LoopbackProgram {
public:
    LoopbackProgram(std::string program, std::vector<std::string> args)
        : program_(std::move(program)), args_(std::move(args)) {}
    ~LoopbackProgram() { Stop(); }
    LoopbackProgram(const LoopbackProgram&) = delete;

    void Start() {
        const std::string path = (std::filesystem::canonical("/proc/self/exe").parent_path() / program_);
        std::vector<std::string> args = {path};
        args.insert(args.end(), args_.begin(), args_.end());
        args.insert(args.end(), {"--port", "0"});
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            ::dup2(out[1], 1);
            if (!log_.empty())
                if (const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600); log >= 0)
                    ::dup2(log, 2);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c = 0;
        pollfd p{out[0], POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(out[0]);
        ASSERT_TRUE(line.starts_with("http://127.0.0.1:")) << program_ << " said \"" << line << "\"";
        address_ = line;
    }

    // SIGTERM lets it end cleanly; SIGKILL is a crash.
    void Stop(int signal = SIGTERM) {
        if (pid_ <= 0)
            return;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
    }

    const std::string& Address() const { return address_; }
    int Port() const { return std::stoi(address_.substr(address_.rfind(':') + 1)); }
    pid_t Pid() const { return pid_; }
    // What the program writes to its standard error goes to this file from the next start on.
    void LogTo(std::filesystem::path file) { log_ = std::move(file); }

private:
    std::string program_;
    std::vector<std::string> args_;
    std::string address_;
    std::filesystem::path log_;
    pid_t pid_ = 0;
};

} // namespace Mirrowen::Testing
