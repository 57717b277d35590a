// One frame of a scene: 200 behaviours running routines among many idle objects. What sleeps must be free, so
// frame/20000 should cost about what frame/2000 does.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log/log.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_loading.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
namespace {

class Spinner : public Behaviour {
public:
    Event<float> OnTurn;
    float angle = 0;
    void Turn(float by) { angle += by; }

private:
    void WhenStarted() override {
        OnTurn.Add<&Spinner::Turn>(this);
        StartRoutine(*this, Spin());
    }
    void EachFrame() override { OnTurn.Raise(DeltaTime()); }
    Routine Spin() {
        for (;;) {
            co_await NextFrame();
            co_await Seconds(0.1f);
        }
    }
};
MW_COMPONENT(Spinner, Behaviour);

constexpr int Busy = 200;

void BuildScene(int objects) {
    for (int i = 0; i < Busy; ++i)
        SceneObject::Create("Spinner")->Add<Spinner>();
    // Idle objects, out of view: props with a sprite and a collider, and their parts, since most of a room is art
    // that neither moves nor thinks.
    const Ref<Sprite> picture = LoadSprite("emoji:🧸");
    SceneObject* prop = nullptr;
    for (int i = Busy; i < objects; ++i) {
        SceneObject* o = SceneObject::Create(i % 4 ? "Part" : "Prop");
        if (i % 4) {
            o->GetTransform().SetParent(&prop->GetTransform(), false);
        } else {
            prop = o;
            // In rows out of view, near enough that every collider has a shape physics takes.
            const int n = i / 4;
            o->GetTransform().SetPosition(
                {1000.f + static_cast<float>(n % 100) * 2, 500.f + static_cast<float>(n / 100) * 2, 0});
            o->Add<BoxCollider2D>().SetSize({1, 1});
        }
        o->Add<SpriteRenderer>().SetSprite(picture);
    }
}

void Frame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    auto world = std::make_unique<World>();
    int refused = 0;
    const int listener = AddLogListener([&](const LogEntry& e) { refused += e.level == LogLevel::Warning; });
    BuildScene(objects);
    for (int i = 0; i < 10; ++i)
        world->Step();
    RemoveLogListener(listener);
    for (auto _ : state)
        world->Step();
    state.counters["objects"] = objects;
    state.counters["refused"] = refused; // colliders left out of physics, which must be none
}
BENCHMARK(Frame)->Name("frame")->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Mirrowen::Engine
