// The shipped locations as the game runs them, each alike: a frame with two fingers carrying two
// things (the game's logic, physics and building what the camera draws, then the same drawn), a save and a load of
// every room, and the start to the first playable frame, within this process and as the player sees it.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "allocations.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/build_scenes.hpp"
#include "driver_threads.hpp"
#include "engine/device/files.hpp"
#include "engine/device/preferences.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/time/main_thread.hpp"
#include "engine/time/thread_usage.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/core_app_connection.hpp"
#include "storage/file_interface_sandbox.hpp"
#include "timing.hpp"

namespace Mirrowen::Core {
namespace {

namespace fs = std::filesystem;
using Engine::Vec2;

// A location's game scene, started over local files in a data folder of its own, as the game starts it once the boot
// has installed the storage.
struct Location {
    // A fresh data folder, or the one a location of the same name left (a trip back) when kept.
    explicit Location(const std::string& location, bool keepData = false)
        : data(fs::temp_directory_path() / ("mw-" + location + "-bench-" + std::to_string(::getpid()))),
          keep(keepData) {
        Engine::SetConsoleLogLevel(Engine::LogLevel::Warning);
        spdlog::set_level(spdlog::level::warn);
        // The app's preferences are one for the process and outlive a location's data folder: a fresh one starts
        // without those of the locations played before it in this process, as an app on its own does.
        if (!keep) {
            fs::remove_all(data);
            Engine::Preferences::App().DeleteAll();
        }
        fs::create_directories(data);
        // The family's file services are looked for in a folder of this run's own, as the driver's runs on a fresh
        // folder do: a service that a test or a player starts meanwhile would otherwise take the storage over and
        // reload the scene in the middle of the run.
        fs::create_directories(data / "run");
        fs::permissions(data / "run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (data / "run").c_str(), 1);
        Engine::Folders::SetDataFolder(data);
        Engine::Folders::SetShippedAssets(MW_CONTENT_DIR);
        Engine::Input::Attach(world);
        Engine::Screen::SetSize(1280, 720);
        FileInterface::CoreAppConnection::InstallLocal(FennickUtils::GetAndroidDirectory());
        loader = std::make_unique<Engine::SceneLoader>(world, MW_CONTENT_DIR);
        BuildScenes::ForLocation(location);
        loader->Load(BuildScenes::LocationScene(location));
        playable = PlayUntilPlayable();
    }
    ~Location() {
        Engine::Input::Reset();
        world.SetPaused(true);
        for (Engine::Scene* s : world.Scenes())
            world.UnloadScene(*s);
        Engine::Assets::UnloadAll();
        loader.reset();
        MWRoom::rooms.clear();
        Engine::Folders::SetDataFolder({});
        if (!keep)
            fs::remove_all(data);
    }
    // Frames until the game has started and its saved rooms are in place; false after ten seconds of play, with
    // what was still missing in `notPlayable`. The ten seconds are the wall clock's, each frame paced at 1/60 s as the
    // game shows them: on a busy machine a start waits for what other threads do (the storage, a commit of the trip
    // out), and a count of frames run as fast as they go lets far less time pass than the start needs.
    bool PlayUntilPlayable() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (auto due = std::chrono::steady_clock::now(); due < deadline;) {
            due += std::chrono::microseconds(16667);
            world.Step();
            const Ref<MWGameManager> game = MWGameManager::Instance();
            if (game && game->GameStarted() && !game->IsLoading() && MWSharing::Instance().LoadedFirstTime())
                return true;
            std::this_thread::sleep_until(due);
        }
        const Ref<MWGameManager> game = MWGameManager::Instance();
        notPlayable = !game                                      ? "no game manager"
                      : !game->GameStarted()                     ? "the game did not start"
                      : game->IsLoading()                        ? "the game was still loading"
                      : !MWSharing::Instance().LoadedFirstTime() ? "the saves were not loaded"
                                                                 : "";
        return false;
    }
    // What the first draw needs before it can show anything: the pixels of every picture that the cameras and the
    // overlay draw, as the backend reads them to upload them. Pictures of rooms not in view may still be drawing.
    static void ReadyFirstFrame() {
        Engine::DrawList list;
        const auto ready = [&] {
            for (const Engine::DrawBatch& batch : list.batches)
                if (batch.texture)
                    benchmark::DoNotOptimize(batch.texture->IsReadable());
        };
        for (Engine::Camera* camera : Engine::Camera::AllEnabled()) {
            std::vector<Engine::Renderer*> masks;
            for (Engine::Renderer* r : Engine::Renderer::Live())
                if (r->IsMask() && r->IsVisibleTo(*camera))
                    masks.push_back(r);
            Engine::BuildDrawList(Engine::Graphics::ResolvedOrder(*camera), masks, camera->WorldRect(), list);
            ready();
        }
        const Engine::Rect pixels{0, 0, static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height())};
        Engine::BuildDrawList(Engine::OverlayOrder(), {}, pixels, list);
        ready();
    }
    // Waits for every picture loaded so far.
    static void ReadyAllPictures() {
        Engine::Assets::ForEachLoaded([](std::string_view, Engine::Object& asset) {
            if (const auto* sprite = dynamic_cast<const Engine::Sprite*>(&asset))
                if (const Ref<Engine::Texture> texture = sprite->GetTexture())
                    benchmark::DoNotOptimize(texture->IsReadable());
        });
    }
    // From the start room into the entrance (every location has one), as the play button leads once the intro's
    // camera has come down; false when the game camera never comes back.
    // `at` is where in the room the camera stands (0 its left edge, 1 its right).
    bool EnterTheLocation(float at = 0.5f) {
        for (int frame = 0; frame < 600 && !Engine::Camera::Main(); ++frame)
            world.Step();
        MWCameraManager* cameras = MWCameraManager::Instance.Get();
        // The first room behind the car park: the entrance, the fire station's and the garage's exterior, the
        // hospital's hall, the spa's reception, the hotel's street, the preschool's bus stop, the school's, the farm's
        // or the grandparents' yard, the pet store's shop front (before its lobby), the wedding hall's lobby or the
        // haunted house's stairs.
        if (!Engine::Camera::Main() || !cameras) {
            notPlayable = "the game camera did not come back";
            return false;
        }
        if (!(cameras->GoToRoom("Entrance", at, 0) || cameras->GoToRoom("Exterior", at, 0) ||
              cameras->GoToRoom("Hall", at, 0) || cameras->GoToRoom("Reception", at, 0) ||
              cameras->GoToRoom("Street", at, 0) || cameras->GoToRoom("Bus stop", at, 0) ||
              cameras->GoToRoom("Yard", at, 0) || cameras->GoToRoom("Shop front", at, 0) ||
              cameras->GoToRoom("Lobby", at, 0) || cameras->GoToRoom("Stairs", at, 0))) {
            notPlayable = "no first room could be entered";
            return false;
        }
        for (int frame = 0; frame < 30; ++frame)
            world.Step();
        return true;
    }
    Vec2 Pixel(const Engine::Camera& camera, Engine::Vec3 at) const {
        const Engine::Vec3 s = camera.WorldToScreenPoint(at);
        return {s.x, s.y};
    }

    fs::path data;
    bool keep = false;
    Engine::World world;
    std::unique_ptr<Engine::SceneLoader> loader;
    bool playable = false;
    std::string notPlayable;
};

// Two draggables of the room the camera shows: the two named ones when names are given, else the first two found.
std::vector<Ref<MWDraggableObject>> TwoThingsInView(const Engine::Camera& camera,
                                                    const std::vector<std::string>& names) {
    const Engine::Rect view = camera.WorldRect();
    std::vector<Ref<MWDraggableObject>> found;
    for (Engine::Scene* s : Engine::World::Current().Scenes())
        for (Engine::SceneObject* root : s->Roots())
            for (const Ref<MWDraggableObject>& d : root->GetAllInChildren<MWDraggableObject>())
                if (view.Contains(Vec2{d->GetTransform().Position().x, d->GetTransform().Position().y}) &&
                    (names.empty() || std::find(names.begin(), names.end(), d->Owner().Name()) != names.end()))
                    found.push_back(d);
    if (found.size() > 2)
        found.resize(2);
    return found;
}

// The location entered, and two fingers on two things of the first room, lifted and carried for four seconds.
struct Carrying {
    explicit Carrying(const std::string& location) : house(location) {
        // The other locations' first rooms hold things that sockets take from a finger; their two children stay
        // carried.
        if (location == "street")
            names = {"Mum", "Dad"}; // the children stand by the scooter, whose seat takes one from the finger
        else if (location != "house")
            names = {"Girl", "Boy"};
        // The garage's street is four screens long, and its family waits at its left end; so does the hospital's, in
        // the left half of its hall, a family with no boy.
        if (location == "garage" || location == "hospital")
            at = 0;
        if (location == "hospital")
            names = {"Girl", "Mother"};
        // The school's yard is three screens long and the farm's and the grandparents' two, each family at the left;
        // the beauty contest's and the fashion show's families have a teenager and no boy.
        if (location == "school" || location == "farm" || location == "grandparents")
            at = 0;
        if (location == "beautycontest" || location == "fashionshow")
            names = {"Girl", "Teenager"};
        // The haunted house's family waits at the left of its two-screen hall; the daycare's boy sits on the seesaw,
        // so its girl and its baby are carried.
        if (location == "hauntedhouse")
            at = 0;
        if (location == "daycare")
            names = {"Girl", "Baby"};
    }
    float at = 0.5f;
    Location house;
    std::vector<std::string> names;
    Engine::Camera* camera = nullptr;
    std::vector<Ref<MWDraggableObject>> things;
    std::vector<Vec2> fingers;
    int frame = 0;

    // Empty when the house did not start or the room has too few things; else why not.
    std::string Start() {
        if (!house.playable || !house.EnterTheLocation(at))
            return "the location did not start: " + house.notPlayable;
        camera = Engine::Camera::Main().Get();
        things = TwoThingsInView(*camera, names);
        if (things.size() < 2)
            return "the first room has fewer than two things to carry";
        for (std::size_t i = 0; i < things.size(); ++i) {
            fingers.push_back(house.Pixel(*camera, things[i]->GetTransform().Position()));
            Engine::TouchScript::Down(static_cast<int>(i) + 1, fingers[i]);
        }
        for (int n = 0; n < 30; ++n) {
            for (std::size_t i = 0; i < fingers.size(); ++i) {
                fingers[i].y -= 4;
                Engine::TouchScript::Move(static_cast<int>(i) + 1, fingers[i]);
            }
            house.world.Step();
        }
        // Until the location has settled: the figures the camera left behind are put on the shelf a second after
        // they went out of view, and every list the frame uses has grown to its size.
        for (int n = 0; n < 210; ++n)
            Step();
        // and the workers have drawn the pictures of the rooms out of view, whose drawing allocates on their threads.
        for (int n = 0; n < 30000 && Engine::WorkerJobsThatCanWaitInFlight() + Engine::WorkerJobsInFlight() > 0; ++n)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return {};
    }
    // A step with the fingers moved back and forth, a second each way.
    // Out of line, so that a profile can count the timed steps alone.
    [[gnu::noinline]] void Step() {
        const float step = (frame++ / 60) % 2 ? -3.f : 3.f;
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            fingers[i].x += i ? -step : step;
            Engine::TouchScript::Move(static_cast<int>(i) + 1, fingers[i]);
        }
        house.world.Step();
    }
    bool StillCarried() const {
        for (const Ref<MWDraggableObject>& thing : things)
            if (!thing || !thing->IsMoving())
                return false;
        return true;
    }
};

// The main camera's draw list, as the frame benchmarks build it: its renderers sorted, masks found, quads written.
struct MainCameraList {
    explicit MainCameraList(Engine::Camera& camera) : camera(camera) {}
    Engine::Camera& camera;
    Engine::DrawList list;
    std::vector<Engine::Renderer*> order, masks;

    void Build() {
        Engine::Graphics::ResolvedOrder(camera, order);
        Engine::Graphics::VisibleMasks(camera, masks);
        Engine::BuildDrawList(order, masks, camera.WorldRect(), list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
};

void HouseFrame(benchmark::State& state, const char* location) {
    Carrying carrying(location);
    if (const std::string why = carrying.Start(); !why.empty())
        return state.SkipWithError(why.c_str());
    MainCameraList lists(*carrying.camera);
    const auto frame = [&] {
        carrying.Step();
        lists.Build();
    };
    for (int n = 0; n < 60; ++n) // the lists grown and the texts' pictures made
        frame();
    const std::uint64_t before = Bench::Allocations();
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(lists.list.vertices.size() / 4);
    state.counters["drawn"] = static_cast<double>(Engine::Graphics::ResolvedOrder(*carrying.camera).size());
    state.counters["live"] = static_cast<double>(Engine::Renderer::Live().size());
    if (!carrying.StillCarried())
        state.SkipWithError("a finger let go of its thing");
}
// A fixed number of frames, half a minute of play: a faster frame would otherwise be run for longer, and carried long
// enough, a thing is let go of.
BENCHMARK_CAPTURE(HouseFrame, house, "house")->Name("house/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, airport, "airport")
    ->Name("airport/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, firestation, "firestation")
    ->Name("firestation/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, street, "street")->Name("street/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, bakery, "bakery")->Name("bakery/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, park, "park")->Name("park/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, garage, "garage")->Name("garage/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, beach, "beach")->Name("beach/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, police, "police")->Name("police/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, hospital, "hospital")
    ->Name("hospital/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, stores, "stores")->Name("stores/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, spa, "spa")->Name("spa/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, grandparents, "grandparents")
    ->Name("grandparents/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, hauntedhouse, "hauntedhouse")
    ->Name("hauntedhouse/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, museum, "museum")->Name("museum/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, daycare, "daycare")
    ->Name("daycare/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, cinema, "cinema")->Name("cinema/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, weddinghall, "weddinghall")
    ->Name("weddinghall/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, apartment, "apartment")
    ->Name("apartment/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, farm, "farm")->Name("farm/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, petstore, "petstore")
    ->Name("petstore/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, preschool, "preschool")
    ->Name("preschool/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, school, "school")->Name("school/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, beautycontest, "beautycontest")
    ->Name("beautycontest/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, danceschool, "danceschool")
    ->Name("danceschool/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, fashionshow, "fashionshow")
    ->Name("fashionshow/frame")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, mall, "mall")->Name("mall/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(HouseFrame, hotel, "hotel")->Name("hotel/frame")->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same frame drawn as the window draws it, into an off-screen picture of the window's size: every camera and the
// overlay, their lists built and handed to the driver. The time is the engine's own: this thread's CPU time up to
// that hand-over, less `driver_us`, the time spent inside the driver's own calls (a software driver transforms and
// bins the triangles there); `submit_us` is the whole, and `step_us` of it the world's step, `draw_us` the engine's
// drawing after it. `raster_us` is how long
// the driver's software rasteriser takes after the hand-over, on the wall clock (it draws on threads of its own),
// which is the driver's and not counted. Allocations asked for from inside the driver's code are counted apart, as
// `driver_allocs/frame`.
using Bench::ThreadSeconds;

void HouseFrameDrawn(benchmark::State& state, const char* location) {
    if (!Engine::Graphics::Available())
        return state.SkipWithError("no drawing context");
    Carrying carrying(location);
    if (const std::string why = carrying.Start(); !why.empty())
        return state.SkipWithError(why.c_str());
    const Ref<Engine::RenderTarget> picture =
        Engine::RenderTarget::Create(Engine::Screen::Width(), Engine::Screen::Height());
    for (int n = 0; n < 60; ++n) { // every picture of the room uploaded
        carrying.Step();
        Engine::Graphics::RenderAllCameras(*picture);
        Engine::Graphics::Finish();
    }
    Bench::NoteDrawingDriver();
    const Bench::GameThreadOnItsOwnCore apart;
    double raster = 0, stepped = 0, submitted = 0, inDriver = 0;
    Engine::Graphics::TakeDrawCallCount();
    Engine::Graphics::TakeDriverSeconds();
    Engine::Graphics::TimeDriver(true);
    const std::uint64_t before = Bench::Allocations(), driverBefore = Bench::DrawingDriverAllocations();
    const Engine::KeptListCounts listsBefore = Engine::CameraListCounts();
    for (auto _ : state) {
        Engine::Graphics::TakeDriverSeconds(); // making the context current for the last Finish is not this frame's
        const double start = ThreadSeconds();
        carrying.Step();
        const double drawing = ThreadSeconds();
        Engine::Graphics::RenderAllCameras(*picture);
        const double handedOver = ThreadSeconds();
        const double driver = Engine::Graphics::TakeDriverSeconds();
        const auto rasterising = std::chrono::steady_clock::now();
        Engine::Graphics::Finish();
        raster += std::chrono::duration<double>(std::chrono::steady_clock::now() - rasterising).count();
        stepped += drawing - start;
        submitted += handedOver - start;
        state.SetIterationTime(handedOver - start - driver);
        inDriver += driver;
    }
    Engine::Graphics::TimeDriver(false);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - before) / frames;
    state.counters["driver_allocs/frame"] =
        static_cast<double>(Bench::DrawingDriverAllocations() - driverBefore) / frames;
    state.counters["driver_us"] = inDriver / frames * 1e6;
    state.counters["submit_us"] = submitted / frames * 1e6;
    state.counters["raster_us"] = raster / frames * 1e6;
    state.counters["step_us"] = stepped / frames * 1e6; // of the time, the world's step before the drawing
    state.counters["draw_us"] = (submitted - stepped - inDriver) / frames * 1e6; // and the engine's drawing after it
    state.counters["draw calls"] = Engine::Graphics::TakeDrawCallCount() / frames;
    // Of the cameras' lists of renderers on their layers, the share written over from the last one, and how many
    // renderers a frame spliced into or out of such lists.
    const Engine::KeptListCounts lists = Engine::CameraListCounts();
    if (const std::uint64_t drawn = lists.drawn - listsBefore.drawn; drawn > 0)
        state.counters["lists_kept"] =
            static_cast<double>(lists.writtenOver - listsBefore.writtenOver) / static_cast<double>(drawn);
    state.counters["spliced/frame"] = static_cast<double>(lists.spliced - listsBefore.spliced) / frames;
    if (!carrying.StillCarried())
        state.SkipWithError("a finger let go of its thing");
    Engine::DestroyImmediate(*picture);
}
BENCHMARK_CAPTURE(HouseFrameDrawn, house, "house")
    ->Name("house/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, airport, "airport")
    ->Name("airport/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, firestation, "firestation")
    ->Name("firestation/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, street, "street")
    ->Name("street/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, bakery, "bakery")
    ->Name("bakery/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, park, "park")
    ->Name("park/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, garage, "garage")
    ->Name("garage/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, beach, "beach")
    ->Name("beach/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, police, "police")
    ->Name("police/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, hospital, "hospital")
    ->Name("hospital/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, stores, "stores")
    ->Name("stores/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, spa, "spa")
    ->Name("spa/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, grandparents, "grandparents")
    ->Name("grandparents/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, hauntedhouse, "hauntedhouse")
    ->Name("hauntedhouse/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, museum, "museum")
    ->Name("museum/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, daycare, "daycare")
    ->Name("daycare/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, cinema, "cinema")
    ->Name("cinema/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, weddinghall, "weddinghall")
    ->Name("weddinghall/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, apartment, "apartment")
    ->Name("apartment/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, farm, "farm")
    ->Name("farm/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, petstore, "petstore")
    ->Name("petstore/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, preschool, "preschool")
    ->Name("preschool/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, school, "school")
    ->Name("school/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, beautycontest, "beautycontest")
    ->Name("beautycontest/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, danceschool, "danceschool")
    ->Name("danceschool/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, fashionshow, "fashionshow")
    ->Name("fashionshow/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, mall, "mall")
    ->Name("mall/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameDrawn, hotel, "hotel")
    ->Name("hotel/frame_drawn")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);

// The same frame as the game meets it after the drawing driver and the rest of a device have had the caches: each
// frame follows a walk through more memory than they hold, untimed. The time is this thread's CPU time for the step
// and the main camera's list, as `frame` builds it; `step_us` is the step's share. Against `frame`, it tells how much
// of a frame is its memory and code fetched afresh, which a drawn frame pays after waiting for the rasteriser.
void HouseFrameCold(benchmark::State& state, const char* location) {
    Carrying carrying(location);
    if (const std::string why = carrying.Start(); !why.empty())
        return state.SkipWithError(why.c_str());
    MainCameraList lists(*carrying.camera);
    for (int n = 0; n < 60; ++n) {
        carrying.Step();
        lists.Build();
    }
    const Bench::GameThreadOnItsOwnCore apart;
    double stepped = 0;
    for (auto _ : state) {
        Bench::EmptyTheCaches();
        const double start = ThreadSeconds();
        carrying.Step();
        const double listing = ThreadSeconds();
        lists.Build();
        const double end = ThreadSeconds();
        stepped += listing - start;
        state.SetIterationTime(end - start);
    }
    state.counters["step_us"] = stepped / static_cast<double>(state.iterations()) * 1e6;
    if (!carrying.StillCarried())
        state.SkipWithError("a finger let go of its thing");
}
BENCHMARK_CAPTURE(HouseFrameCold, house, "house")
    ->Name("house/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, airport, "airport")
    ->Name("airport/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, firestation, "firestation")
    ->Name("firestation/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, street, "street")
    ->Name("street/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, bakery, "bakery")
    ->Name("bakery/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, park, "park")
    ->Name("park/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, garage, "garage")
    ->Name("garage/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, beach, "beach")
    ->Name("beach/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, police, "police")
    ->Name("police/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, hospital, "hospital")
    ->Name("hospital/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, stores, "stores")
    ->Name("stores/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, spa, "spa")
    ->Name("spa/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, grandparents, "grandparents")
    ->Name("grandparents/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, hauntedhouse, "hauntedhouse")
    ->Name("hauntedhouse/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, museum, "museum")
    ->Name("museum/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, daycare, "daycare")
    ->Name("daycare/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, cinema, "cinema")
    ->Name("cinema/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, weddinghall, "weddinghall")
    ->Name("weddinghall/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, apartment, "apartment")
    ->Name("apartment/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, farm, "farm")
    ->Name("farm/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, petstore, "petstore")
    ->Name("petstore/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, preschool, "preschool")
    ->Name("preschool/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, school, "school")
    ->Name("school/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, beautycontest, "beautycontest")
    ->Name("beautycontest/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, danceschool, "danceschool")
    ->Name("danceschool/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, fashionshow, "fashionshow")
    ->Name("fashionshow/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, mall, "mall")
    ->Name("mall/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(HouseFrameCold, hotel, "hotel")
    ->Name("hotel/frame_cold")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(300);

void HouseSave(benchmark::State& state, const char* location) {
    Location house(location);
    if (!house.playable)
        return state.SkipWithError("the location did not start");
    for (auto _ : state)
        MWSharing::Instance().Save();
}
BENCHMARK_CAPTURE(HouseSave, house, "house")->Name("house/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, airport, "airport")->Name("airport/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, firestation, "firestation")->Name("firestation/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, street, "street")->Name("street/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, bakery, "bakery")->Name("bakery/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, park, "park")->Name("park/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, garage, "garage")->Name("garage/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, beach, "beach")->Name("beach/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, police, "police")->Name("police/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, hospital, "hospital")->Name("hospital/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, stores, "stores")->Name("stores/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, spa, "spa")->Name("spa/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, grandparents, "grandparents")->Name("grandparents/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, hauntedhouse, "hauntedhouse")->Name("hauntedhouse/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, museum, "museum")->Name("museum/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, daycare, "daycare")->Name("daycare/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, cinema, "cinema")->Name("cinema/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, weddinghall, "weddinghall")->Name("weddinghall/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, apartment, "apartment")->Name("apartment/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, farm, "farm")->Name("farm/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, petstore, "petstore")->Name("petstore/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, preschool, "preschool")->Name("preschool/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, school, "school")->Name("school/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, beautycontest, "beautycontest")->Name("beautycontest/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, danceschool, "danceschool")->Name("danceschool/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, fashionshow, "fashionshow")->Name("fashionshow/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, mall, "mall")->Name("mall/save")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseSave, hotel, "hotel")->Name("hotel/save")->Unit(benchmark::kMillisecond);

// A first load, as on resume: every room's running contents are replaced by what was saved. The frame that starts
// what was read, and setting the service up again, are left out.
void HouseLoad(benchmark::State& state, const char* location) {
    Location house(location);
    if (!house.playable)
        return state.SkipWithError("the location did not start");
    MWSharing::Instance().Save();
    for (auto _ : state) {
        state.PauseTiming();
        house.world.Step();
        MWSharing::Instance().SetupSharing();
        state.ResumeTiming();
        MWSharing::Instance().Load();
    }
}
BENCHMARK_CAPTURE(HouseLoad, house, "house")->Name("house/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, airport, "airport")->Name("airport/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, firestation, "firestation")->Name("firestation/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, street, "street")->Name("street/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, bakery, "bakery")->Name("bakery/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, park, "park")->Name("park/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, garage, "garage")->Name("garage/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, beach, "beach")->Name("beach/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, police, "police")->Name("police/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, hospital, "hospital")->Name("hospital/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, stores, "stores")->Name("stores/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, spa, "spa")->Name("spa/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, grandparents, "grandparents")->Name("grandparents/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, hauntedhouse, "hauntedhouse")->Name("hauntedhouse/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, museum, "museum")->Name("museum/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, daycare, "daycare")->Name("daycare/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, cinema, "cinema")->Name("cinema/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, weddinghall, "weddinghall")->Name("weddinghall/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, apartment, "apartment")->Name("apartment/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, farm, "farm")->Name("farm/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, petstore, "petstore")->Name("petstore/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, preschool, "preschool")->Name("preschool/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, school, "school")->Name("school/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, beautycontest, "beautycontest")->Name("beautycontest/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, danceschool, "danceschool")->Name("danceschool/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, fashionshow, "fashionshow")->Name("fashionshow/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, mall, "mall")->Name("mall/load")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HouseLoad, hotel, "hotel")->Name("hotel/load")->Unit(benchmark::kMillisecond);

// The slowest frame of a scripted session, as the child feels it: every room of the location visited in turn (the
// camera's jump inside a frame, then half a second in the room), a save while playing after every second room (its
// serialisation within the frame, as a trip's tap makes it), a load (as on a resume, within the frame), and a trip
// out and back: the save of leaving, the game closed (the quit waits for the commit) and started again on the same
// data folder, and the rooms visited once more. The frames are paced at 1/60 s of the wall clock. Every frame of the
// play is timed on the wall clock, from the first
// playable one; the start behind the loading screen is not part of it. `worst_ms` is the slowest frame, `median_ms`
// the middle one, and the label says what ran in the slowest. MW_BENCH_SAVE_WAITS=1 makes each save commit within
// its frame, as every save did before the commit ran beside the frames.
// Each frame's wall time is split into what the main thread ran, the time it stood ready while the machine ran
// something else (descheduled), and the time it slept (blocked: a lock, a disk, a page read in), so that a run says
// whether the game or the machine missed the budget: the label ends with what the slowest frame was made of,
// `worst_ran_ms` and `worst_blocked_ms` are the most any frame ran and slept, `worst_descheduled_ms` the most the
// machine took, and the frames over the budget are counted by what made most of them.
struct FrameRecord {
    double seconds = 0;
    Engine::TimeSplit split;
    Engine::ThreadUsage used;
    std::string what;
};

std::string MadeOf(const FrameRecord& f) {
    std::string text = fmt::format("descheduled {:.1f} ms, ran {:.1f} ms, blocked {:.1f} ms", f.split.descheduled * 1e3,
                                   f.split.ran * 1e3, f.split.blocked * 1e3);
    if (f.used.majorFaults > 0 || f.used.minorFaults >= 100)
        text += fmt::format(" ({} pages read in, {} first touched)", f.used.majorFaults, f.used.minorFaults);
    return text;
}
class SessionFrames {
public:
    explicit SessionFrames(Engine::World& world) : world_(world) {
        world.WatchFrames([this](const Engine::FrameTimes& times) {
            std::string parts = doing_;
            for (int p = 0; p < Engine::FrameTimes::Count; ++p)
                if (times.seconds[p] >= 0.5e-3)
                    parts += fmt::format("{}{} {:.1f} ms", parts.empty() ? "" : ", ", Engine::FrameTimes::Name(p),
                                         times.seconds[p] * 1e3);
            frames.push_back(
                {times.Total(), Engine::SplitTime(times.Total(), times.used), times.used, std::move(parts)});
            doing_.clear();
        });
        token_ = world.AddPhaseHandler(Engine::FramePhase::Input, [this] {
            if (work_) {
                const auto start = std::chrono::steady_clock::now();
                std::function<void()> work = std::move(work_);
                work_ = nullptr;
                work();
                doing_ += fmt::format(
                    "{} {:.1f} ms", what_,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
        });
    }
    ~SessionFrames() {
        world_.WatchFrames(nullptr);
        world_.RemovePhaseHandler(token_);
    }
    // The work runs within the next frame, at its input phase, as a touch's handler would.
    void InNextFrame(std::string what, std::function<void()> work) {
        what_ = std::move(what);
        work_ = std::move(work);
        world_.Step();
    }
    // Frames paced at a sixtieth of a second of the wall clock, as the game shows them: a commit beside the frames
    // has the time a player gives it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            world_.Step();
            std::this_thread::sleep_until(due);
        }
    }
    std::vector<FrameRecord> frames;

private:
    Engine::World& world_;
    int token_ = 0;
    std::string what_, doing_;
    std::function<void()> work_;
};

// Visits every room in turn, saving while playing after every second one; false when the game has no rooms table.
bool VisitEveryRoom(SessionFrames& session, bool savesWait) {
    const MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
    MWCameraManager* cameras = MWCameraManager::Instance.Get();
    if (!general || !cameras)
        return false;
    std::vector<std::string> rooms;
    for (const RoomInformations& r : general->rooms)
        rooms.push_back(r.RoomName);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        session.InNextFrame("a room change", [&] { cameras->GoToRoom(rooms[i], 0.5f, 0); });
        session.Frames(30);
        if (i % 2 == 1) {
            session.InNextFrame("a save", [savesWait] {
                savesWait ? MWSharing::Instance().Save() : MWSharing::Instance().SaveWhilePlaying();
            });
            session.Frames(30);
        }
    }
    return true;
}

void WorstFrame(benchmark::State& state, const char* location) {
    const bool savesWait = std::getenv("MW_BENCH_SAVE_WAITS") != nullptr;
    std::vector<FrameRecord> frames;
    for (auto _ : state) {
        {
            Location game(location);
            if (!game.playable || !game.EnterTheLocation())
                return state.SkipWithError(("the location did not start: " + game.notPlayable).c_str());
            game.keep = true; // the trip comes back to it
            SessionFrames session(game.world);
            if (!VisitEveryRoom(session, savesWait))
                return state.SkipWithError("the location has no rooms table");
            // A resume follows a pause, which waited for the last commit: the load comes once it has ended.
            for (int frame = 0; frame < 600 && (FileInterface::FileInterfaceSandbox::CommitInFlight() ||
                                                MWSharing::Instance().SavePending());
                 ++frame)
                session.Frames(1);
            session.InNextFrame("a load", [] { MWSharing::Instance().Load(); });
            session.Frames(30);
            // The trip out: the save of leaving, then the game goes.
            session.InNextFrame("the save of a trip", [savesWait] {
                savesWait ? MWSharing::Instance().Save() : MWSharing::Instance().SaveWhilePlaying();
            });
            session.Frames(5);
            frames = std::move(session.frames);
            MWSharing::Instance().WaitForCommit();
        }
        // and back, to the rooms as they were left.
        Location game(location, true);
        game.keep = false;
        if (!game.playable || !game.EnterTheLocation())
            return state.SkipWithError(
                ("the location did not start again after the trip: " + game.notPlayable).c_str());
        SessionFrames session(game.world);
        VisitEveryRoom(session, savesWait);
        MWSharing::Instance().WaitForCommit();
        frames.insert(frames.end(), session.frames.begin(), session.frames.end());
    }
    if (frames.empty())
        return state.SkipWithError("no frame was played");
    const auto worst = std::max_element(
        frames.begin(), frames.end(), [](const FrameRecord& a, const FrameRecord& b) { return a.seconds < b.seconds; });
    std::vector<double> times;
    for (const FrameRecord& f : frames)
        times.push_back(f.seconds);
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    state.counters["worst_ms"] = worst->seconds * 1e3;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["over_16.7ms"] = static_cast<double>(
        std::count_if(frames.begin(), frames.end(), [](const FrameRecord& f) { return f.seconds > 1.0 / 60; }));
    const auto most = [&](double Engine::TimeSplit::*part) {
        return std::max_element(frames.begin(), frames.end(), [&](const FrameRecord& a, const FrameRecord& b) {
            return a.split.*part < b.split.*part;
        });
    };
    const auto ran = most(&Engine::TimeSplit::ran), blocked = most(&Engine::TimeSplit::blocked);
    state.counters["worst_ran_ms"] = ran->split.ran * 1e3;
    state.counters["worst_blocked_ms"] = blocked->split.blocked * 1e3;
    state.counters["worst_descheduled_ms"] = most(&Engine::TimeSplit::descheduled)->split.descheduled * 1e3;
    // A frame over the budget is the machine's when it was descheduled for longer than it ran or slept.
    double overRunning = 0, overBlocked = 0, overDescheduled = 0;
    for (const FrameRecord& f : frames) {
        if (f.seconds <= 1.0 / 60)
            continue;
        const Engine::TimeSplit& t = f.split;
        if (t.descheduled >= t.ran && t.descheduled >= t.blocked)
            ++overDescheduled;
        else if (t.ran >= t.blocked)
            ++overRunning;
        else
            ++overBlocked;
    }
    state.counters["over_running"] = overRunning;
    state.counters["over_blocked"] = overBlocked;
    state.counters["over_descheduled"] = overDescheduled;
    std::string label = fmt::format("{}: {}", worst->what, MadeOf(*worst));
    if (ran != worst)
        label += fmt::format("; longest running: {}: {}", ran->what, MadeOf(*ran));
    if (blocked != worst && blocked != ran && blocked->split.blocked >= 1e-3)
        label += fmt::format("; longest blocked: {}: {}", blocked->what, MadeOf(*blocked));
    state.SetLabel(label);
}
BENCHMARK_CAPTURE(WorstFrame, house, "house")->Name("worst_frame/house")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, airport, "airport")
    ->Name("worst_frame/airport")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, firestation, "firestation")
    ->Name("worst_frame/firestation")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, street, "street")
    ->Name("worst_frame/street")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, bakery, "bakery")
    ->Name("worst_frame/bakery")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, park, "park")->Name("worst_frame/park")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, garage, "garage")
    ->Name("worst_frame/garage")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, beach, "beach")->Name("worst_frame/beach")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, police, "police")
    ->Name("worst_frame/police")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, hospital, "hospital")
    ->Name("worst_frame/hospital")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, stores, "stores")
    ->Name("worst_frame/stores")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, spa, "spa")->Name("worst_frame/spa")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, grandparents, "grandparents")
    ->Name("worst_frame/grandparents")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, hauntedhouse, "hauntedhouse")
    ->Name("worst_frame/hauntedhouse")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, museum, "museum")
    ->Name("worst_frame/museum")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, daycare, "daycare")
    ->Name("worst_frame/daycare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, cinema, "cinema")
    ->Name("worst_frame/cinema")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, weddinghall, "weddinghall")
    ->Name("worst_frame/weddinghall")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, apartment, "apartment")
    ->Name("worst_frame/apartment")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, farm, "farm")->Name("worst_frame/farm")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, petstore, "petstore")
    ->Name("worst_frame/petstore")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, preschool, "preschool")
    ->Name("worst_frame/preschool")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, school, "school")
    ->Name("worst_frame/school")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, beautycontest, "beautycontest")
    ->Name("worst_frame/beautycontest")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, danceschool, "danceschool")
    ->Name("worst_frame/danceschool")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, fashionshow, "fashionshow")
    ->Name("worst_frame/fashionshow")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, mall, "mall")->Name("worst_frame/mall")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(WorstFrame, hotel, "hotel")->Name("worst_frame/hotel")->Unit(benchmark::kMillisecond)->Iterations(1);

// From nothing to the first frame a child can play: the game scene read and built, the saved rooms loaded, and the
// pictures that frame shows drawn. The boot scene's loading screen, whose waits are authored, is not part of it.
// `all_pictures_ms` is how much longer it takes until every picture of the location is drawn, rooms not in view too.
void HouseStart(benchmark::State& state, const char* location) {
    double rest = 0;
    for (auto _ : state) {
        auto house = std::make_unique<Location>(location);
        const bool playable = house->playable;
        if (playable)
            Location::ReadyFirstFrame();
        state.PauseTiming(); // neither the pictures of other rooms nor closing the game are starting it
        const auto shown = std::chrono::steady_clock::now();
        Location::ReadyAllPictures();
        rest += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - shown).count();
        house.reset();
        state.ResumeTiming();
        if (!playable)
            return state.SkipWithError("the location did not start");
    }
    state.counters["all_pictures_ms"] = rest / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(HouseStart, house, "house")->Name("house/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, airport, "airport")->Name("airport/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, firestation, "firestation")
    ->Name("firestation/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, street, "street")->Name("street/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, bakery, "bakery")->Name("bakery/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, park, "park")->Name("park/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, garage, "garage")->Name("garage/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, beach, "beach")->Name("beach/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, police, "police")->Name("police/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, hospital, "hospital")
    ->Name("hospital/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, stores, "stores")->Name("stores/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, spa, "spa")->Name("spa/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, grandparents, "grandparents")
    ->Name("grandparents/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, hauntedhouse, "hauntedhouse")
    ->Name("hauntedhouse/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, museum, "museum")->Name("museum/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, daycare, "daycare")->Name("daycare/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, cinema, "cinema")->Name("cinema/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, weddinghall, "weddinghall")
    ->Name("weddinghall/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, apartment, "apartment")
    ->Name("apartment/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, farm, "farm")->Name("farm/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, petstore, "petstore")
    ->Name("petstore/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, preschool, "preschool")
    ->Name("preschool/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, school, "school")->Name("school/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, beautycontest, "beautycontest")
    ->Name("beautycontest/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, danceschool, "danceschool")
    ->Name("danceschool/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, fashionshow, "fashionshow")
    ->Name("fashionshow/start")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, mall, "mall")->Name("mall/start")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HouseStart, hotel, "hotel")->Name("hotel/start")->Unit(benchmark::kMillisecond)->Iterations(5);

// The start as the player sees it: `mirrowen` run as a process, from its start to the location built behind the loading
// screen (`built_ms`), to the first frame that shows it with the loading screen gone (`first_frame_ms`; the loading
// screen gives way as soon as the location is ready) and to the first quiet frame (the time), as the game itself
// logs them; then it is asked to quit (`to_exit_ms`: until it has saved and ended). A fresh data folder each time, so
// every start is a first one.
void HouseStartProcess(benchmark::State& state, const char* location) {
    const std::string name = location;
    std::error_code ec;
    const fs::path game = fs::read_symlink("/proc/self/exe", ec).parent_path() / "mirrowen";
    if (ec || !fs::is_regular_file(game))
        return state.SkipWithError("no mirrowen beside the benchmarks");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return state.SkipWithError("the game needs a display (a virtual one will do: xvfb-run)");
    double built = 0, firstFrame = 0, wall = 0;
    for (auto _ : state) {
        const fs::path data = fs::temp_directory_path() / ("mw-start-bench-" + std::to_string(::getpid()));
        fs::remove_all(data, ec);
        int out[2];
        if (::pipe(out) != 0)
            return state.SkipWithError("no pipe");
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(game.c_str(), game.c_str(), "--content", MW_CONTENT_DIR, "--data-dir", data.c_str(), "--location",
                    location, nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        const auto since = [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        std::string seen;
        bool seenBuilt = false, shown = false, quiet = false;
        char buffer[4096];
        for (ssize_t n; !quiet && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<std::size_t>(n));
            if (!seenBuilt && seen.find(name + " is built behind the loading screen") != std::string::npos) {
                seenBuilt = true;
                built += since();
            }
            if (!shown && seen.find("the first frame of " + name + " is drawn") != std::string::npos) {
                shown = true;
                firstFrame += since();
            }
            if (seen.find(name + " is quiet") != std::string::npos) {
                quiet = true;
                state.SetIterationTime(since() / 1000);
            }
        }
        ::kill(child, SIGTERM);
        while (::read(out[0], buffer, sizeof buffer) > 0) {}
        ::close(out[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        wall += since();
        fs::remove_all(data, ec);
        if (!quiet)
            return state.SkipWithError(("the game never became quiet: " + seen.substr(0, 400)).c_str());
    }
    const auto starts = static_cast<double>(state.iterations());
    state.counters["built_ms"] = built / starts;
    state.counters["first_frame_ms"] = firstFrame / starts;
    state.counters["to_exit_ms"] = wall / starts;
}
BENCHMARK_CAPTURE(HouseStartProcess, house, "house")
    ->Name("house/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, airport, "airport")
    ->Name("airport/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, firestation, "firestation")
    ->Name("firestation/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, street, "street")
    ->Name("street/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, bakery, "bakery")
    ->Name("bakery/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, park, "park")
    ->Name("park/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, garage, "garage")
    ->Name("garage/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, beach, "beach")
    ->Name("beach/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, police, "police")
    ->Name("police/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, hospital, "hospital")
    ->Name("hospital/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, stores, "stores")
    ->Name("stores/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, spa, "spa")
    ->Name("spa/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, grandparents, "grandparents")
    ->Name("grandparents/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, hauntedhouse, "hauntedhouse")
    ->Name("hauntedhouse/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, museum, "museum")
    ->Name("museum/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, daycare, "daycare")
    ->Name("daycare/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, cinema, "cinema")
    ->Name("cinema/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, weddinghall, "weddinghall")
    ->Name("weddinghall/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, apartment, "apartment")
    ->Name("apartment/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, farm, "farm")
    ->Name("farm/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, petstore, "petstore")
    ->Name("petstore/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, preschool, "preschool")
    ->Name("preschool/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, school, "school")
    ->Name("school/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, beautycontest, "beautycontest")
    ->Name("beautycontest/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, danceschool, "danceschool")
    ->Name("danceschool/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, fashionshow, "fashionshow")
    ->Name("fashionshow/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, mall, "mall")
    ->Name("mall/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK_CAPTURE(HouseStartProcess, hotel, "hotel")
    ->Name("hotel/start_process")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

} // namespace
} // namespace Mirrowen::Core
