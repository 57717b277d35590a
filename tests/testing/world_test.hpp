// The fixture behind every behaviour's test: a fresh world, frames on demand, and a log watch that fails the test
// on an error nobody expected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Testing {

class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;
    void TearDown() override;

    // Runs frames of 1/60 s.
    void Frames(int count = 1);
    // Runs whole frames until at least this much game time has passed.
    void RunFor(float seconds);
    Engine::SceneObject& Make(std::string name, Engine::SceneObject* parent = nullptr);

    // An error whose text contains this is expected once; it does not fail the test.
    void AllowError(std::string text);
    // Errors logged so far, expected or not.
    const std::vector<std::string>& Errors() const { return errors_; }

    Engine::World world;

private:
    int listener_ = 0;
    std::vector<std::string> errors_, unexpected_, allowed_;
};

} // namespace Mirrowen::Testing
