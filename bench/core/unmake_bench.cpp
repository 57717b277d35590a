// Taking down rooms full of draggables that have started and run: the destroying side of a load, by itself.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/scene/scene_reader.hpp"
#include "toy_rooms.hpp"

namespace Mirrowen::Core {
namespace {

// Each iteration builds the rooms and runs two frames, untimed, so that the toys are started, in physics and running
// their routines; then it destroys every room's contents at once and runs the frame that frees them, timed; then the
// rooms go, untimed. What was just built sits warmer in the caches than a room's contents after a while of play, so
// the small case here is kinder than in a load.
void Unmake(benchmark::State& state) {
    Engine::SetConsoleLogLevel(Engine::LogLevel::Warning);
    spdlog::set_level(spdlog::level::warn);
    const std::string text = Bench::ToyRooms(static_cast<int>(state.range(0)));
    Engine::World world;
    Engine::SceneReader reader(".");
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Scene& scene = world.CreateScene("bench");
        Engine::SceneReader::Activate(reader.ReadText(text, "bench.yaml", &scene));
        world.Step();
        world.Step();
        std::vector<Engine::SceneObject*> saved;
        for (Engine::SceneObject* room : scene.Roots())
            saved.push_back(&room->GetTransform().Child(0)->Owner());
        state.ResumeTiming();
        for (Engine::SceneObject* s : saved)
            Engine::DestroyImmediate(*s);
        world.Step();
        state.PauseTiming();
        world.UnloadScene(scene);
        world.Step();
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(Unmake)->Name("unmake")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
} // namespace Mirrowen::Core
