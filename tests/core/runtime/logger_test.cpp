/*
 * Checks that the logger's development calls reach the engine log only in debug builds, by
 * collecting log lines through a listener and switching the build kind within one test.
 */
#include "core/runtime/logger.hpp"

#include <gtest/gtest.h>

#include "engine/device/device.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

struct LoggerTest : Mirrowen::Testing::WorldTest {
    std::vector<std::string> lines;
    // Declared after lines, so the vector exists before the listener can write to it. The
    // destructor removes the listener while the vector is still alive.
    int token = Engine::AddLogListener([this](const Engine::LogEntry& e) { lines.emplace_back(e.text); });
    ~LoggerTest() override {
        Engine::RemoveLogListener(token);
        Engine::App::SetDebugBuild(std::nullopt);
    }
    // StatusLog reports the type and method it was called from, so it needs a caller with a known
    // name.
    void Caller() { Logger::StatusLog(); }
};

TEST_F(LoggerTest, DevelopmentLoggingWritesOnlyInDevelopmentBuilds) {
    Logger& console = Logger::Instance();
    EXPECT_EQ(&Logger::Instance(), &console);
    EXPECT_EQ(console.Owner().Name(), "RuntimeConsole");
    EXPECT_FALSE(console.BuildDateText().empty());
    for (bool debug : {false, true}) {
        Engine::App::SetDebugBuild(debug);
        lines.clear();
        Logger::DevLog("hello");
        Logger::DevLog("only this frame", true);
        Caller();
        if (!debug) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Three calls give two lines: the message passed with true does not reach the log.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "hello");
        EXPECT_TRUE(lines[1].starts_with("Status == Type:Mirrowen::Core::{anonymous}::LoggerTest Method:Caller Line:"))
            << lines[1];
    }
}

} // namespace
} // namespace Mirrowen::Core
