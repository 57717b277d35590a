// The console's lines are written beside the game: a console that takes nothing holds up no one who logs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "engine/log/console.hpp"
#include "engine/log/log.hpp"

namespace Mirrowen::Engine {
namespace {

using namespace std::chrono_literals;

// The console replaced by a pipe that is full until Drain: what a terminal scrolled back, or a reader that stopped,
// does to a program writing to it.
class StuckConsole {
public:
    StuckConsole() {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        read_ = ends[0];
        write_ = ends[1];
        ::fcntl(write_, F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        while (::write(write_, block.data(), block.size()) > 0) {}
        ::fcntl(write_, F_SETFL, 0);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(write_, STDERR_FILENO);
    }
    ~StuckConsole() { Restore(); }

    // Reads all it is given, from now on.
    void Drain() {
        reader_ = std::thread([this] {
            char buffer[65536];
            for (ssize_t n; (n = ::read(read_, buffer, sizeof buffer)) > 0;)
                text_.append(buffer, static_cast<std::size_t>(n));
        });
    }
    // What was written past the filling, once the console is back.
    const std::string& Text() {
        Restore();
        return text_;
    }

private:
    void Restore() {
        if (saved_ < 0)
            return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        ::close(write_);
        saved_ = -1;
        if (reader_.joinable())
            reader_.join();
        ::close(read_);
    }
    int read_ = -1, write_ = -1, saved_ = -1;
    std::thread reader_;
    std::string text_;
};

TEST(ConsoleTest, AConsoleThatTakesNothingHoldsUpNoOneAndLosesOnlyWhatItCannotHold) {
    StuckConsole console;
    // More than the writer keeps while held up (what it was writing when the console stopped, and what it keeps
    // queued): the callers go on, and what could not be kept is counted.
    auto logged = std::async(std::launch::async, [] {
        LogWarning("the first line, while the console is full");
        const std::string line(1000, 'y');
        for (int i = 0; i < 10000; ++i)
            LogWarning("{}", line);
    });
    ASSERT_EQ(logged.wait_for(20s), std::future_status::ready) << "logging waited for the console";
    EXPECT_FALSE(WaitForLogWritten(50ms));
    console.Drain();
    EXPECT_TRUE(WaitForLogWritten(20s));
    const std::string& text = console.Text();
    EXPECT_NE(text.find("the first line, while the console is full"), std::string::npos);
    EXPECT_NE(text.find("lines while the console did not take them"), std::string::npos);
}

// A process forked while the writer is held up writes its own lines with a writer of its own.
TEST(ConsoleTest, AForkedProcessWritesItsOwnLines) {
    StuckConsole console;
    LogWarning("a line the parent's writer holds");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        LogWarning("the child's own line");
        ::_exit(WaitForLogWritten(10s) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    console.Drain();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's line was never written";
    EXPECT_TRUE(WaitForLogWritten(20s));
    EXPECT_NE(console.Text().find("a line the parent's writer holds"), std::string::npos);
}

} // namespace
} // namespace Mirrowen::Engine
