// The main of every test program: quiet logs unless asked, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/log.hpp"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("MW_VERBOSE"))
        Mirrowen::Engine::SetConsoleLogLevel(Mirrowen::Engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
