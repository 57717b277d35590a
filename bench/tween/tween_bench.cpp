// A frame of many running object tweens: the cost should grow in step with their number, with no allocation.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Engine {
namespace {

void TweenFrame(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& o = *SceneObject::Create("Toy");
        // Half of each family, back and forth forever, so the frame stays steady.
        if (i % 2)
            Tween::Move(o, {static_cast<float>(i), 2, 0}, 0.5f).PingPong();
        else
            PropertyTween::LocalY(o.GetTransform(), 3, 0.5f).Loop();
    }
    for (int i = 0; i < 10; ++i)
        world.Step(); // past the first pass, which reads the start values
    const std::uint64_t before = Bench::Allocations();
    for (auto _ : state)
        world.Step();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenFrame)->Name("tween")->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
} // namespace Mirrowen::Engine
