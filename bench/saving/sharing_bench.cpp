// Saving and loading rooms full of draggables, against building the same rooms from scene text.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <string>

#include "allocations.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_reader.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"
#include "toy_rooms.hpp"

namespace Mirrowen::Core {
namespace {

namespace fs = std::filesystem;

// Ten rooms sharing the draggables out, each a room that saves its "Saved".
std::string Rooms(int count) {
    return "- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: bench}}\n" +
           Bench::ToyRooms(count, "  MWRoom: {RoomTag: {RoomName: $}, SaveHierarchy: ./Saved}\n");
}

// A world with the rooms built and loaded once, over local files in a folder of its own.
struct Game {
    explicit Game(int count) : root(fs::temp_directory_path() / ("mw-sharing-bench-" + std::to_string(::getpid()))) {
        Engine::SetConsoleLogLevel(Engine::LogLevel::Warning);
        spdlog::set_level(spdlog::level::warn);
        fs::remove_all(root);
        fs::create_directories(root / "store");
        Engine::Folders::SetDataFolder(root / "data");
        FileInterface::AppFileInterface::SetFileInterface(
            std::make_shared<FileInterface::SimpleFileInterface>((root / "store").string()));
        MWRoom::rooms.clear();
        scene = &world.CreateScene("bench");
        world.SetActiveScene(*scene);
        Engine::SceneReader reader(".");
        Engine::SceneReader::Activate(reader.ReadText(Rooms(count), "bench.yaml", scene));
        world.Step();
        MWSharing::Instance().resourceContainer = [this] { return &container; };
        MWSharing::Instance().SetupSharing();
        MWSharing::Instance().Load();
        world.Step();
    }
    ~Game() {
        world.UnloadScene(*scene);
        MWRoom::rooms.clear();
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        Engine::Folders::SetDataFolder({});
        MWSharing::Instance().resourceContainer = nullptr;
        fs::remove_all(root);
    }
    fs::path root;
    TaggedSerialization::ResourcesContainer container;
    Engine::World world;
    Engine::Scene* scene = nullptr;
};

// Both sizes run the same number of times, so that what one iteration leaves behind weighs the same on each.
constexpr int Iterations = 12;

void Save(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state)
        MWSharing::Instance().Save();
}
BENCHMARK(Save)->Name("save")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(Iterations);

// A first load, as a game makes it on resume: each room's current contents, started and running as after play,
// are destroyed and its tree read back, and the next frame starts what was read. Setting the service up again, so
// that the next load is a first one, is left out of the time.
// `allocs/toy` tells whether the heap is asked for more per toy as the rooms grow.
void Load(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    MWSharing::Instance().Save();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MWSharing::Instance().SetupSharing();
        const std::uint64_t before = Bench::Allocations();
        state.ResumeTiming();
        MWSharing::Instance().Load();
        game.world.Step();
        allocations += Bench::Allocations() - before;
    }
    state.counters["allocs/toy"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(Load)->Name("load")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(Iterations);

// The same rooms built from their scene text.
void Build(benchmark::State& state) {
    const std::string text = Rooms(static_cast<int>(state.range(0)));
    Engine::World world;
    Engine::SceneReader reader(".");
    for (auto _ : state) {
        Engine::Scene& scene = world.CreateScene("bench");
        Engine::SceneReader::Activate(reader.ReadText(text, "bench.yaml", &scene));
        state.PauseTiming();
        world.UnloadScene(scene);
        MWRoom::rooms.clear();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(Build)->Name("load/scene-text")->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirrowen::Core
