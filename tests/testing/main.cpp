// The main of every test program: quiet logs unless asked, the shipped content wherever it runs from, a data folder
// of its own, a device that is online, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"

namespace {
// Every test plays on a device that is online unless it says otherwise: whether its game is online is the test's to
// decide, never the machine's (a laptop on a train has no route out, and the tests must pass there too).
class OnlineDevice : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Mirrowen::Engine::Device::SetNetwork(Mirrowen::Engine::NetworkKind::LocalArea);
    }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OnlineDevice);
    if (!std::getenv("MW_VERBOSE"))
        Mirrowen::Engine::SetConsoleLogLevel(Mirrowen::Engine::LogLevel::Warning);
    // ctest names the shipped content; a program run straight, from whatever folder, finds the same.
    setenv("MW_CONTENT", MW_SHIPPED_CONTENT, 0);
    // Tests run side by side, each in a process of its own: none may write the user's preferences and saves, or
    // another test's.
    std::string folder = (std::filesystem::temp_directory_path() / "mirrowen-test-XXXXXX").string();
    const bool own = mkdtemp(folder.data()) != nullptr;
    if (own) {
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    const int result = RUN_ALL_TESTS();
    if (own) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
