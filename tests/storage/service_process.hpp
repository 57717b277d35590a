// The family's file service as a real process for tests, in a runtime folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "storage/file_interface_connection.hpp"

namespace Mirrowen::FileInterface::Testing {

class ServiceProcess {
public:
    ServiceProcess(std::string package, std::string root) : package_(std::move(package)), root_(std::move(root)) {}
    ~ServiceProcess() { Kill(); }

    // Starts the program and waits until it answers.
    void Start() {
        const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "mirrowen-files");
        std::vector<std::string> args = {program, "--package", package_, "--root", root_};
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // A child of its own that dies with the test, so a test that crashes leaves no service holding its output.
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            try {
                FileService::FileServiceClient::Connect(FileService::SocketPathFor(package_))->Hello();
                return;
            } catch (const StorageError&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        FAIL() << "the file service did not start";
    }

    void Kill(int signal = SIGKILL) {
        if (pid_ <= 0)
            return;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
    }

    const std::string& Package() const { return package_; }
    // The running service's process, for looking at it from outside; 0 when it is not running.
    pid_t Pid() const { return pid_; }

private:
    std::string package_, root_;
    pid_t pid_ = 0;
};

} // namespace Mirrowen::FileInterface::Testing
