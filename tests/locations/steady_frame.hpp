// A shipped location as the game plays it, drawn into a picture of the window's size: once everything is in place, a
// frame with two fingers carrying two things of its first room allocates nothing, neither through operator new nor
// through malloc. What the drawing driver allocates inside its own calls is the driver's, and only reported.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/build_scenes.hpp"
#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/core_app_connection.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Locations::Testing {

struct SteadyLocation : Mirrowen::Testing::WorldTest {
    std::string location;
    std::filesystem::path data;
    std::unique_ptr<Engine::SceneLoader> loader;
    // Where in the first room the camera stands: 0 its left edge, 1 its right.
    float at = 0.5f;

    explicit SteadyLocation(std::string name)
        : location(std::move(name)),
          data(std::filesystem::temp_directory_path() / ("mw-steady-" + location + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const char* content = std::getenv("MW_CONTENT");
        const std::string shipped = content ? content : "content";
        Engine::Folders::SetDataFolder(data);
        Engine::Folders::SetShippedAssets(shipped);
        // Offline, as the driver plays: no web host answers here.
        Engine::Device::SetNetwork(Engine::NetworkKind::None);
        Engine::Input::Attach(world);
        Engine::Screen::SetSize(1280, 720);
        FileInterface::CoreAppConnection::InstallLocal(Core::FennickUtils::GetAndroidDirectory());
        loader = std::make_unique<Engine::SceneLoader>(world, shipped);
        Core::BuildScenes::ForLocation(location);
    }
    ~SteadyLocation() override {
        Engine::Input::Reset();
        world.SetPaused(true);
        for (Engine::Scene* s : world.Scenes())
            world.UnloadScene(*s);
        Engine::Assets::UnloadAll();
        loader.reset();
        Core::MWRoom::rooms.clear();
        FileInterface::CoreAppConnection::DisposeConnection();
        Core::BuildScenes::Set({});
        Engine::Folders::SetDataFolder({});
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
        std::filesystem::remove_all(data);
    }

    // The game started, its saved rooms read, and the game camera in the first room behind the car park.
    bool Enter(const char* room) {
        loader->Load(Core::BuildScenes::LocationScene(location));
        bool playable = false;
        for (int frame = 0; frame < 600 && !playable; ++frame) {
            world.Step();
            const Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
            playable =
                game && game->GameStarted() && !game->IsLoading() && Core::MWSharing::Instance().LoadedFirstTime();
        }
        for (int frame = 0; frame < 600 && !Engine::Camera::Main(); ++frame)
            world.Step();
        Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        if (!playable || !Engine::Camera::Main() || !cameras || !cameras->GoToRoom(room, at, 0))
            return false;
        Frames(30);
        return true;
    }

    // Enters the room, lifts the two things (the first two in view when no names are given), carries them back and
    // forth, `sway` pixels a frame, for `settle` frames, by when everything has settled, then counts what 120 more
    // frames allocate.
    void CarryAndCount(const char* room, const std::vector<std::string>& names, float sway = 3, int settle = 240) {
#if defined(__SANITIZE_ADDRESS__)
        // Under the address sanitizer ended routine frames go back to the heap, so that a frame used after its end
        // is caught; the count is the release build's.
        GTEST_SKIP() << "routine frames are not reused under the address sanitizer";
#endif
        if (!Engine::Graphics::Available())
            GTEST_SKIP() << "no drawing context";
        ASSERT_TRUE(Enter(room)) << location << " did not start";
        Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::Rect view = camera.WorldRect();
        std::vector<Engine::Ref<Core::MWDraggableObject>> things;
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* root : s->Roots())
                for (const Engine::Ref<Core::MWDraggableObject>& d : root->GetAllInChildren<Core::MWDraggableObject>())
                    if (things.size() < 2 && view.Contains(d->GetTransform().Position().XY()) &&
                        (names.empty() || std::find(names.begin(), names.end(), d->Owner().Name()) != names.end()))
                        things.push_back(d);
        ASSERT_EQ(things.size(), 2u) << "the room has two things to carry";
        std::vector<Engine::Vec2> fingers;
        for (std::size_t i = 0; i < things.size(); ++i) {
            const Engine::Vec3 at = camera.WorldToScreenPoint(things[i]->GetTransform().Position());
            fingers.push_back({at.x, at.y});
            Engine::TouchScript::Down(static_cast<int>(i) + 1, fingers[i]);
        }
        const Engine::Ref<Engine::RenderTarget> picture = Engine::RenderTarget::Create(1280, 720);
        // A frame as the game runs it: touches, a step, and every camera and the overlay drawn. What the drawing
        // allocates is summed apart.
        int frame = 0;
        std::uint64_t drawing = 0;
        const auto play = [&](int frames, float swaying) {
            for (int n = 0; n < frames; ++n, ++frame) {
                const float step = (frame / 60) % 2 ? -swaying : swaying; // back and forth, a second each way
                for (std::size_t i = 0; i < fingers.size(); ++i) {
                    fingers[i] += Engine::Vec2{i ? -step : step, frame < 30 ? 4.f : 0.f};
                    Engine::TouchScript::Move(static_cast<int>(i) + 1, fingers[i]);
                }
                world.Step();
                const Mirrowen::Testing::AllocationWatch draw;
                Engine::Graphics::RenderAllCameras(*picture);
                drawing += draw.Count();
            }
        };
        play(settle, sway); // lifted, carried, and every list and picture the frame needs made
        Mirrowen::Testing::NoteDrawingDriver();
        const Mirrowen::Testing::AllocationWatch watch;
        drawing = 0;
        play(120, sway);
        const std::uint64_t allocations = watch.Count();
        RecordProperty("driver_allocations_per_frame", std::to_string(watch.DrawingDriverCount() / 120.0));
        Engine::Graphics::Finish();
        for (const Engine::Ref<Core::MWDraggableObject>& thing : things)
            EXPECT_TRUE(thing && thing->IsMoving()) << "a finger let go of its thing";
        const char* counted = Mirrowen::Testing::CountsMalloc() ? "" : " (operator new alone)";
        EXPECT_EQ(allocations, 0u) << static_cast<double>(allocations) / 120 << " allocations a frame, " << drawing
                                   << " of them in the drawing" << counted;
        // Then carried as the frame benchmarks carry them, three pixels a frame for five seconds, across what the room
        // answers (sockets entered and left, figures that sit down or stand up, fades): whatever the step then
        // allocates, the drawing of those frames allocates nothing.
        drawing = 0;
        play(300, 3);
        Engine::Graphics::Finish();
        EXPECT_EQ(drawing, 0u) << static_cast<double>(drawing) / 300 << " allocations a frame in the drawing"
                               << counted;
    }
};

} // namespace Mirrowen::Locations::Testing
