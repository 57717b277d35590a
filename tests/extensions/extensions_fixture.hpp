// A room reduced to what carried figures need: the game camera and managers, touches, a floor along the bottom of
// the view, and the pose table that the game manager would have woken.
#pragma once

#include <cstdlib>
#include <string>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/content_issue.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_reader.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_poses.hpp"

namespace Mirrowen::Extensions::Testing {

using Core::Testing::CameraTest;
using Engine::TouchScript;
using Engine::Vec2;

class ExtensionsTest : public CameraTest {
protected:
    static constexpr float FloorY = -3.4f; // the view reaches from y -3.84 to 3.84

    ExtensionsTest() : loader(world, ContentFolder()) { StartGame(); }
    ~ExtensionsTest() override {
        Core::MWPlacementCollider::placements.clear();
        MWECharacterController::characters.clear();
        if (poses && !poses->IsDestroyed())
            Engine::DestroyImmediate(*poses);
        MWECharacterDataHolder::Instance = nullptr;
    }

    static std::string ContentFolder() {
        const char* c = std::getenv("MW_CONTENT");
        return c ? c : "content";
    }
    // The shipped pose table, woken as the game manager wakes its managers.
    MWECharacterDataHolder& WakePoses() {
        Engine::ContentIssues issues;
        Engine::DataAsset* asset = Engine::ReadDataAsset(ContentFolder(), "managers/character_poses", issues);
        poses = dynamic_cast<MWECharacterDataHolder*>(asset);
        EXPECT_NE(poses, nullptr) << "the pose table does not load";
        poses->HandleAwake();
        return *poses;
    }
    // A floor over the whole view, what stands on it (its children, as YAML of the floor object), and the scene's
    // other objects.
    void Room(std::string_view yaml, std::string_view onFloor = {}) {
        LoadRoom(yaml, onFloor);
        Frames(2);
    }
    // The same, made and not yet started: for what a test gives the objects before they start.
    void LoadRoom(std::string_view yaml, std::string_view onFloor = {}) {
        std::string text = R"(
- name: Floor
  layer: 9
  at: [0, -3.4]
  BoxCollider2D: {size: [40, 0.6], offset: [0, -0.3]}
  MWPlacementCollider: {}
)";
        text += onFloor;
        text += yaml;
        LoadScene(text);
    }
    // A finger that presses at from, moves to to in steps, and holds still before letting go, so that the thing
    // is put down rather than thrown.
    void Carry(Vec2 from, Vec2 to, int steps = 8) {
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(1, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
        Frames(6);
        TouchScript::Up(1, Pixel(to));
        Frames(40);
    }

    // Through which game code makes objects from templates, as in the game.
    Engine::SceneLoader loader;
    MWECharacterDataHolder* poses = nullptr;
};

} // namespace Mirrowen::Extensions::Testing
