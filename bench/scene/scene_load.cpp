// Loading a scene of 5,000 objects, against parsing the same text with libyaml alone.
#include <benchmark/benchmark.h>
#include <yaml.h>

#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/scene_reader.hpp"

namespace Mirrowen::Engine {
namespace {

// One field of each kind the scene text can fill: a whole number, a fraction, a string, a vector
// and a reference to another prop, which has to be resolved once its neighbour is built.
class BenchProp : public Behaviour {
public:
    int count = 0;
    float weight = 1;
    std::string label;
    Vec2 offset;
    Ref<BenchProp> next;
};
MW_COMPONENT(BenchProp, Behaviour, count, weight, label, offset, next);

// Fifty rooms of a hundred props, each with a component and a reference to its neighbour.
const std::string& FiveThousand() {
    // Built on the first call and kept, so both benchmarks work on the same characters.
    static const std::string text = [] {
        std::string t;
        for (int room = 0; room < 50; ++room) {
            t += "- name: Room " + std::to_string(room) + "\n  children:\n";
            // Ninety-nine props and the room that holds them make a hundred objects, and fifty
            // rooms of those make the 5,000.
            for (int i = 0; i < 99; ++i)
                t += "    - {name: Prop " + std::to_string(i) + ", at: [" + std::to_string(i % 10) + ".5, " +
                     std::to_string(i / 10) + "], BenchProp: {count: " + std::to_string(i) +
                     ", weight: 0.5, label: toy, offset: [1, 2], next: ../Prop " + std::to_string((i + 1) % 99) +
                     "}}\n";
        }
        return t;
    }();
    return text;
}

void SceneLoad5000(benchmark::State& state) {
    World world;
    SceneReader reader(".");
    for (auto _ : state) {
        Scene& scene = world.CreateScene("bench");
        SceneReader::Built built = reader.ReadText(FiveThousand(), "bench.yaml", &scene);
        SceneReader::Activate(built);
        benchmark::DoNotOptimize(built.roots.data());
        // Taking the scene down is left out of the time, and it happens before the next round so
        // that the world never holds two copies.
        state.PauseTiming();
        // The reader lists its problems, so a text that was read only in part has to be turned
        // into a failed run here, or its time would pass for a full load.
        if (!reader.Issues().empty())
            state.SkipWithError(reader.Issues()[0].Text().c_str());
        world.UnloadScene(scene);
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(SceneLoad5000)->Name("scene/5000")->Unit(benchmark::kMillisecond);

void SceneParse5000(benchmark::State& state) {
    // Fetched ahead of the loop, so making the text is not timed.
    const std::string& text = FiveThousand();
    for (auto _ : state) {
        yaml_parser_t parser;
        yaml_parser_initialize(&parser);
        // libyaml keeps a pointer to the text and does not copy it; the static string outlives
        // each parser.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        std::size_t events = 0;
        for (bool more = true; more;) {
            yaml_event_t event;
            if (!yaml_parser_parse(&parser, &event))
                break;
            // The type is read before the event is deleted, because deleting clears it. Each event
            // owns its strings, so skipping the delete would leak on every round.
            more = event.type != YAML_STREAM_END_EVENT;
            yaml_event_delete(&event);
            ++events;
        }
        yaml_parser_delete(&parser);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(SceneParse5000)->Name("scene/5000-libyaml")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirrowen::Engine
