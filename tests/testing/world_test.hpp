// The fixture behind every behaviour's test: a fresh world, frames on demand, and a log watch that fails the test
// on an error nobody expected.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {
class SceneReader;
}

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
    // Builds a scene from inline YAML, as a load would, and makes it the active one; hooks run inside the call and
    // starts come with the next frame. Templates come from the shipped content folder. Mistakes in the text are
    // logged as errors, so they fail the test unless allowed.
    Engine::Scene& LoadScene(std::string_view yaml, std::string name = "inline.yaml");
    // Reads templates and assets from another content folder from now on.
    void UseContent(const std::string& folder);
    // An object by its path from a root ("Lamp/Glow"), inactive ones too; throws when there is none.
    Engine::SceneObject& Find(std::string_view path);

    // An error whose text contains this is expected once; it does not fail the test.
    void AllowError(std::string text);
    // Errors logged so far, expected or not.
    const std::vector<std::string>& Errors() const { return errors_; }

    Engine::World world;

private:
    std::unique_ptr<Engine::SceneReader> reader_;
    int listener_ = 0;
    std::vector<std::string> errors_, unexpected_, allowed_;
};

} // namespace Mirrowen::Testing
