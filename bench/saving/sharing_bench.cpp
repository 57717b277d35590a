// Saving and loading rooms full of draggables, against building the same rooms from scene text.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "allocations.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/object/made_together.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_reader.hpp"
#include "engine/time/clock.hpp"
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

// One load and the frame that starts what it read: what the load benchmarks time. Kept out of line so that a count
// of instructions can be limited to it (docs/building.md).
[[gnu::noinline]] void LoadAndStart(Engine::World& world) {
    MWSharing::Instance().Load();
    world.Step();
}

// Frames, untimed, until the next one steps the physics. A frame is shorter than a physics step, so only some frames
// step it, and the one that does builds the bodies of everything just read: each load's start frame is made one of
// those, so that every load counts the same work, whichever frame of the steps' cycle it falls on.
void UpToAPhysicsStep(Engine::World& world) {
    const auto nextSteps = [] {
        const Engine::Clock& now = Engine::Now();
        return now.time - now.fixedTime + now.frameDelta * now.timeScale + 1e-6 >= now.fixedDeltaTime;
    };
    for (int frame = 0; frame < 4 && !nextSteps(); ++frame)
        world.Step();
}

// A first load, as a game makes it on resume: each room's current contents, started and running as after play,
// are destroyed and its tree read back, and the next frame starts what was read. Setting the service up again, so
// that the next load is a first one, is left out of the time.
// `allocs/toy` tells whether the heap is asked for more per toy as the rooms grow.
void Load(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    MWSharing::Instance().Save();
    std::uint64_t allocations = 0;
    double stepped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MWSharing::Instance().SetupSharing();
        UpToAPhysicsStep(game.world);
        const double stepAt = Engine::Now().fixedTime;
        const std::uint64_t before = Bench::Allocations();
        state.ResumeTiming();
        LoadAndStart(game.world);
        allocations += Bench::Allocations() - before;
        stepped += Engine::Now().fixedTime > stepAt;
    }
    state.counters["allocs/toy"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
    // The share of loads whose start frame stepped the physics: 1.
    state.counters["stepped"] = stepped / static_cast<double>(state.iterations());
}
BENCHMARK(Load)->Name("load")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(Iterations);

// Both sizes loaded in turn, for their ratio: a busy machine weighs on both alike, where load/1000 and load/10000
// run seconds apart. The rooms' list and the sharing service are one for the process, so a world holds one size:
// each round builds a world of 1,000 toys and loads it as many times as load/1000 does, each load timed on its own
// (so that each sees what the loads before it left, as there), then does the same with 10,000; what each load takes
// down is what the one before it read into the same world. `ms_1000` and `ms_10000` are the median loads, `ratio`
// theirs, and `ratio_of_rounds` the median of each round's ratio of its summed loads. The time is the summed loads;
// building the worlds is not in it. `ratio_cpu` is `ratio` of the loading thread's own running time: on a machine
// with fewer cores free than it has busy threads, the wall clock also counts the time the load waited for a core,
// which grows with the load's length and is the machine's, not the load's.
void LoadInTurn(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto running = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    std::vector<double> small, large, rounds, smallRunning, largeRunning;
    double stepped = 0, loads = 0;
    for (auto _ : state) {
        double sums[2] = {0, 0};
        for (const int size : {0, 1}) {
            Game game(size == 0 ? 1000 : 10000);
            MWSharing::Instance().Save();
            for (int i = 0; i < Iterations; ++i) {
                MWSharing::Instance().SetupSharing();
                UpToAPhysicsStep(game.world);
                const double stepAt = Engine::Now().fixedTime;
                const Clock::time_point start = Clock::now();
                const double ranBefore = running();
                LoadAndStart(game.world);
                const double took = std::chrono::duration<double>(Clock::now() - start).count();
                (size == 0 ? smallRunning : largeRunning).push_back(running() - ranBefore);
                stepped += Engine::Now().fixedTime > stepAt;
                // Each load on its own, with the page faults so far and the blocks in use and kept, when asked for.
                if (std::getenv("MW_BENCH_EACH_LOAD")) {
                    rusage usage{};
                    getrusage(RUSAGE_SELF, &usage);
                    std::fprintf(stderr, "load %d of %d things: %.2f ms, faults %ld, blocks %zu + %zu\n", i,
                                 size == 0 ? 1000 : 10000, took * 1e3, usage.ru_minflt,
                                 Engine::MadeTogetherBlocks::Live(), Engine::MadeTogetherBlocks::Spare());
                }
                (size == 0 ? small : large).push_back(took);
                ++loads;
                sums[size] += took;
            }
        }
        rounds.push_back(sums[1] / sums[0]);
        state.SetIterationTime(sums[0] + sums[1]);
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    const double smallMs = median(small) * 1e3, largeMs = median(large) * 1e3;
    state.counters["ms_1000"] = smallMs;
    state.counters["ms_10000"] = largeMs;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    state.counters["ratio_of_rounds"] = median(rounds);
    const double smallRan = median(smallRunning), largeRan = median(largeRunning);
    state.counters["ratio_cpu"] = smallRan > 0 ? largeRan / smallRan : 0;
    state.counters["stepped"] = loads > 0 ? stepped / loads : 0; // as in load/N: 1
}
BENCHMARK(LoadInTurn)->Name("load/in_turn")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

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
