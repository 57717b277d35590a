// A room for the spawners: the camera manager routing real touches, a pool manager, a floor to fall on, and toys
// written as a scene writes them.
#pragma once

#include <string>
#include <vector>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/pools/mw_pool_manager.hpp"

namespace Mirrowen::Core::Testing {

class SpawnTest : public CameraTest {
protected:
    std::vector<std::string> events;

    SpawnTest() {
        pool = new MWPoolManager();
        pool->HandleAwake();
        StartGame();
        auto& floor = Make("Floor");
        floor.SetLayer(FloorLayer);
        floor.Add<Engine::BoxCollider2D>().SetSize({40, 0.2f});
        floor.Add<MWPlacementCollider>();
    }
    ~SpawnTest() override {
        MWPlacementCollider::placements.clear();
        if (!pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        MWPoolManager::Instance = nullptr;
    }

    // A carried toy of that identifier number, which fits sockets of the tag.
    static std::string Toy(const std::string& name, int id, const std::string& tag, const std::string& more = {}) {
        return "{name: " + name + ", layer: 8, " + more + "MWIdentifier: {ID: " + std::to_string(id) +
               "}, Rigidbody2D: {}, BoxCollider2D: [{size: [0.5, 0.5]}, {size: [0.5, 0.5], isTrigger: true}], "
               "MWPhysics: {placementLayers: [9]}, MWDraggableObject: {socketTags: [{socketTag: {name: " +
               tag + "}, offset: [0, 0.1]}]}, children: [{name: Sprites, MWSprites: {}}]}";
    }

    MWDraggableObject& Draggable(std::string_view path) { return *Find(path).Get<MWDraggableObject>(); }
    // Whether a finger holds it.
    bool Held(const Engine::Component& c) const {
        for (const MWCameraManager::HeldFinger& f : camera->InputsWithObjects())
            if (f.data.holder.Get() == &c)
                return true;
        return false;
    }
    void Tap(int finger, Vec2 at) {
        Engine::TouchScript::Down(finger, Pixel(at));
        Frames(1);
        Engine::TouchScript::Up(finger, Pixel(at));
        Frames(1);
    }
    // Moves a finger that is down, one frame a step.
    void Move(int finger, Vec2 from, Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            Engine::TouchScript::Move(finger, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    MWPoolManager* pool = nullptr;
};

} // namespace Mirrowen::Core::Testing
