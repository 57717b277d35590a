// What holding pictures packed costs: packing a room's background (on a worker, after it is drawn) and unpacking it
// (on the main thread, at the first draw that shows it again), with the share of its size that stays held.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/render/pixel_packing.hpp"
#include "engine/render/sprite_loading.hpp"

namespace {

using namespace Mirrowen::Engine;

std::vector<Color32> Background() {
    std::string path = MW_CONTENT_DIR;
    path.append("/art/house/kitchen/background.svg");
    Sprite* sprite = LoadSprite(path);
    if (!sprite)
        return {};
    const std::span<const Color32> pixels = sprite->GetTexture()->Pixels();
    return {pixels.begin(), pixels.end()};
}

void PackBackground(benchmark::State& state) {
    World world;
    const std::vector<Color32> pixels = Background();
    if (pixels.empty())
        return state.SkipWithError("no kitchen background");
    std::size_t packed = 0;
    for (auto _ : state)
        packed = PackPixels(pixels).size();
    state.counters["held_percent"] = 100.0 * static_cast<double>(packed) / static_cast<double>(pixels.size() * 4);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels.size() * 4));
}
BENCHMARK(PackBackground)->Name("pictures/pack_background")->Unit(benchmark::kMillisecond);

void UnpackBackground(benchmark::State& state) {
    World world;
    const std::vector<Color32> pixels = Background();
    if (pixels.empty())
        return state.SkipWithError("no kitchen background");
    const std::vector<std::uint8_t> packed = PackPixels(pixels);
    std::vector<Color32> out(pixels.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(UnpackPixels(packed, out));
    if (out != pixels)
        state.SkipWithError("unpacked pixels differ");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels.size() * 4));
}
BENCHMARK(UnpackBackground)->Name("pictures/unpack_background")->Unit(benchmark::kMillisecond);

} // namespace
