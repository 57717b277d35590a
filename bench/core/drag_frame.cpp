// One frame with a thing being carried: the finger moves, the camera manager hands the touch to the draggable, which
// follows it, senses what lies under it and keeps its sorting, while the physics steps.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Core {
namespace {

// Used as bit positions in layer masks: 1u << 8 lets a touch take the cup, and 1u << 9 lets the
// cup be placed on the floor. Since the touch mask leaves out the floor's bit, a finger over both
// takes the cup.
constexpr int ToyLayer = 8, FloorLayer = 9;

// The benchmark library may call this several times while it settles on an iteration count, so
// each call builds its own world and must take down the process-wide state it sets.
void DragFrame(benchmark::State& state) {
    Engine::World world;
    Engine::Input::Attach(world);
    Engine::Screen::SetSize(1280, 720);
    Engine::SceneObject& eye = *Engine::SceneObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Engine::Camera& view = eye.Add<Engine::Camera>();
    eye.Add<MWCameraBounds>();
    auto* cameras = new MWCameraManager();
    cameras->interactiveLayer = {1u << ToyLayer};
    auto* general = new MWGeneralGameManager();
    RoomInformations hall;
    hall.RoomName = "Hall";
    hall.leftLimit = -10;
    hall.rightLimit = 10;
    general->rooms = {hall};
    // Must equal the name of an entry in rooms.
    general->startRoom.RoomName = "Hall";

    Engine::SceneObject& game = *Engine::SceneObject::Create("Game");
    // Kept inactive until the managers list is filled, so that activation finds it complete.
    game.SetActive(false);
    MWGameManager& manager = game.Add<MWGameManager>();
    manager.enableSharing = false;
    manager.managers = {Ref<Engine::DataAsset>(cameras), Ref<Engine::DataAsset>(general)};
    game.SetActive(true);

    Engine::SceneObject& floor = *Engine::SceneObject::Create("Floor");
    floor.SetLayer(FloorLayer);
    floor.Add<Engine::BoxCollider2D>().SetSize({40, 0.2f});
    floor.Add<MWPlacementCollider>();

    Engine::SceneObject& cup = *Engine::SceneObject::Create("Cup");
    cup.SetActive(false);
    cup.SetLayer(ToyLayer);
    // With the boxes centred, the cup's underside is at 0.4 - 0.25 = 0.15, just above the floor's
    // top at 0.1.
    cup.GetTransform().SetPosition({0, 0.4f, 0});
    cup.Add<Engine::Rigidbody2D>();
    cup.Add<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    auto& trigger = cup.Add<Engine::BoxCollider2D>();
    trigger.SetSize({0.5f, 0.5f});
    trigger.SetIsTrigger(true);
    cup.Add<MWPhysics>().placementLayers = Engine::LayerMask{1u << FloorLayer};
    cup.Add<MWDraggableObject>();
    Engine::SceneObject& sprites = *Engine::SceneObject::Create("Sprites");
    sprites.GetTransform().SetParent(&cup.GetTransform(), false);
    sprites.Add<MWSprites>();
    cup.SetActive(true);

    auto pixel = [&](Vec2 w) {
        const Vec3 s = view.WorldToScreenPoint({w.x, w.y, 0});
        return Vec2{s.x, s.y};
    };
    for (int i = 0; i < 3; ++i)
        world.Step();
    Vec2 at{0, 0.4f};
    Engine::TouchScript::Down(1, pixel(at));
    world.Step();
    // Twenty moves lift the cup from (0, 0.4) to about (1, 2), clear of the floor and at the left
    // end of the timed sweep.
    for (int i = 0; i < 20; ++i) {
        at = at + Vec2{0.05f, 0.08f};
        Engine::TouchScript::Move(1, pixel(at));
        world.Step();
    }
    float dx = 0.01f;
    // Read after the lift, so set-up and first-touch allocations stay out of the count.
    const std::uint64_t before = Bench::Allocations();
    for (auto _ : state) {
        // Sweeps x between about 1 and 3, some 200 frames each way, and keeps its direction in
        // between; any number of iterations thus stays within the room's limits of -10 and 10.
        dx = at.x > 3 ? -0.01f : at.x < 1 ? 0.01f : dx;
        at.x += dx;
        Engine::TouchScript::Move(1, pixel(at));
        world.Step();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    // A dropped cup would leave the loop timing a different frame, so the run is reported as an
    // error.
    if (!cup.Get<MWDraggableObject>()->IsMoving())
        state.SkipWithError("the cup was not carried");
    Engine::TouchScript::Up(1, pixel(at));
    world.Step();
    Engine::Input::Reset();
    Engine::DestroyImmediate(game); // before the managers it drives
    Engine::DestroyImmediate(*cameras);
    Engine::DestroyImmediate(*general);
    // These statics outlive the call and would otherwise still refer to the destroyed managers.
    MWCameraManager::Instance = nullptr;
    MWGeneralGameManager::Instance = nullptr;
}
BENCHMARK(DragFrame)->Name("drag/frame");

} // namespace
} // namespace Mirrowen::Core
