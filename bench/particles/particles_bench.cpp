// A frame of a system holding a steady number of live particles: as many born as die. The cost should grow in step
// with the count, with no allocation.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Engine {
namespace {

void ParticleFrame(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    SceneObject& o = *SceneObject::Create("Fountain");
    o.SetActive(false);
    auto& s = o.Add<ParticleSystem>();
    s.maxParticles = count;
    s.startLifetime = {1, 1};
    s.rateOverTime = static_cast<float>(count);
    s.gravityModifier = 1;
    s.shape = EmitShape::Circle;
    o.SetActive(true);
    for (int i = 0; i < 90; ++i)
        world.Step(); // fills up to the steady count
    const std::uint64_t before = Bench::Allocations();
    for (auto _ : state)
        world.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["live"] = s.ParticleCount();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ParticleFrame)->Name("particles")->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
} // namespace Mirrowen::Engine
