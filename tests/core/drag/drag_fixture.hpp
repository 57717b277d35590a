// The camera scene with a floor, and the carried things, sockets and touches that one drag needs.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/camera/camera_fixture.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Core::Testing {

using Engine::TouchScript;
using Strings = std::vector<std::string>;

struct DragTest : CameraTest {
    // Settings of a thing, given before it wakes.
    using Setup = std::function<void(Engine::SceneObject&, MWDraggableObject&)>;

    DragTest() {
        StartGame();
        auto& floor = Make("Floor");
        floor.SetLayer(FloorLayer);
        floor.GetTransform().SetPosition({0, 0, 0});
        floor.Add<Engine::BoxCollider2D>().SetSize({40, 0.2f});
        floor.Add<MWPlacementCollider>();
    }
    ~DragTest() override { MWPlacementCollider::placements.clear(); }

    MWDraggableObject& Toy(std::string name, Vec2 at, std::vector<std::string> tags = {}, const Setup& setup = {},
                           Engine::SceneObject* parent = nullptr) {
        // Built inactive and woken once its settings stand, as a scene builds it.
        auto& o = Make(std::move(name), parent);
        o.SetActive(false);
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        o.Add<Engine::Rigidbody2D>();
        o.Add<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        auto& trigger = o.Add<Engine::BoxCollider2D>();
        trigger.SetSize({0.5f, 0.5f});
        trigger.SetIsTrigger(true);
        o.Add<MWPhysics>().placementLayers = Engine::LayerMask{1u << FloorLayer};
        auto& d = o.Add<MWDraggableObject>();
        for (std::string& t : tags)
            d.socketTags.push_back(MWSocketTag(SensitiveType{t}, {0, 0.1f}, 0, false));
        Make("Sprites", &o).Add<MWSprites>();
        if (setup)
            setup(o, d);
        o.SetActive(true);
        return d;
    }
    MWSocket& Socket(Vec2 at, std::string tag, float width, Engine::SceneObject* parent = nullptr) {
        auto& o = Make("Socket", parent);
        o.SetLayer(ToyLayer);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = o.Add<Engine::BoxCollider2D>();
        box.SetSize({width, 1});
        box.SetIsTrigger(true);
        auto& s = o.Add<MWSocket>();
        s.socketTag = SensitiveType{std::move(tag)};
        s.GoToAnchorX = s.GoToAnchorY = true;
        s.RemoveIfDraggableIsBigger = true;
        return s;
    }
    void Carry(int finger, Vec2 from, Vec2 to, int steps = 6) {
        TouchScript::Down(finger, Pixel(from));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            TouchScript::Move(finger, Pixel(from + (to - from) * (static_cast<float>(i) / steps)));
            Frames(1);
        }
    }
    // Carries the thing to a point, holds it there still for a moment and lets go, so that it drops rather than
    // being thrown.
    void Place(int finger, MWDraggableObject& thing, Vec2 to) {
        Carry(finger, thing.WorldPosition(), to);
        Frames(5);
        TouchScript::Up(finger, Pixel(to));
        Frames(1);
    }
};

} // namespace Mirrowen::Core::Testing
