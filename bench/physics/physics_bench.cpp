// One physics step of a busy room: 500 awake boxes piled in a bin. "ours" runs the engine's whole step (transforms
// synced in and out, contacts found and delivered to a hook on every box); "box2d" steps the same world bare and
// hands the same contacts, with their points, to a counter on each body. Both give `contacts/step`, which must agree.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "timing.hpp"

namespace Mirrowen::Engine {
namespace {

// Both sides step the same number of times from the same start, so that they time the same stretch of the pile's
// settling: a step costs more while the boxes still fall through each other than once they rest.
constexpr int Columns = 25, Rows = 20, Warmup = 60, Steps = 400;
constexpr float Size = 0.5f, Gap = 0.6f, TimeStep = 0.03f;

Vec2 Slot(int i) {
    return {(i % Columns - Columns / 2) * Gap, 1 + (i / Columns) * Gap};
}

// The bin: a floor and two walls, as (centre, half size).
constexpr struct {
    Vec2 centre, half;
} bin[] = {{{0, -0.5f}, {10, 0.5f}}, {{-8.5f, 5}, {0.5f, 10}}, {{8.5f, 5}, {0.5f, 10}}};

class Bump : public Behaviour {
public:
    int contacts = 0;

protected:
    void WhenCollisionEnter(const Collision2D&) override { ++contacts; }
    void WhenCollisionStay(const Collision2D&) override { ++contacts; }
};
MW_COMPONENT(Bump, Behaviour);

// The engine's room, warmed up. A step is `Step()`, which no other call makes, so that a count of instructions can
// take the timed steps alone (`--toggle-collect='*OursRoom::Step()'`).
class OursRoom {
public:
    OursRoom() {
        for (auto& w : bin) {
            auto* o = SceneObject::Create("Wall");
            o->GetTransform().SetPosition(Vec3(w.centre));
            o->Add<BoxCollider2D>().SetSize(w.half * 2);
        }
        for (int i = 0; i < Columns * Rows; ++i) {
            auto* o = SceneObject::Create("Box");
            o->GetTransform().SetPosition(Vec3(Slot(i)));
            auto& rb = o->Add<Rigidbody2D>();
            rb.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
            o->Add<BoxCollider2D>().SetSize({Size, Size});
            bumps_.push_back(&o->Add<Bump>());
        }
        for (int i = 0; i < Warmup; ++i)
            Advance();
        for (Bump* b : bumps_)
            b->contacts = 0;
    }
    [[gnu::noinline]] void Step() { Advance(); }
    long Contacts() const {
        long total = 0;
        for (const Bump* b : bumps_)
            total += b->contacts;
        return total;
    }

private:
    [[gnu::noinline]] void Advance() { world_.Step(TimeStep); }
    World world_;
    std::vector<Bump*> bumps_;
};

// The same world stepped bare, warmed up, its contacts told to a counter on each body; `Step()` as above.
class BareRoom {
public:
    BareRoom() : counts_(Columns * Rows, 0), world_({0, -9.81f}) {
        // The same bodies as the engine makes them: a box is the polygon of its four corners, a body's mass is set
        // to 1 from what its fixture gives at density 1, and its turn is slowed by the default angular drag.
        auto box = [](Vec2 half) {
            const b2Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            b2PolygonShape shape;
            shape.Set(corners, 4);
            return shape;
        };
        for (auto& w : bin) {
            b2BodyDef def;
            def.position.Set(w.centre.x, w.centre.y);
            const b2PolygonShape shape = box(w.half);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            world_.CreateBody(&def)->CreateFixture(&fd);
        }
        for (int i = 0; i < Columns * Rows; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(Slot(i).x, Slot(i).y);
            def.allowSleep = false;
            def.angularDamping = 0.05f;
            const b2PolygonShape shape = box({Size / 2, Size / 2});
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&counts_[static_cast<std::size_t>(i)]);
            b2Body* body = world_.CreateBody(&def);
            body->CreateFixture(&fd);
            b2MassData md;
            body->GetMassData(&md);
            const float c2 = b2Dot(md.center, md.center);
            md.I = (md.I - md.mass * c2) * (1 / md.mass) + c2;
            md.mass = 1;
            body->SetMassData(&md);
        }
        for (int i = 0; i < Warmup; ++i)
            Advance();
        std::fill(counts_.begin(), counts_.end(), 0);
    }
    [[gnu::noinline]] void Step() { Advance(); }
    long Contacts() const {
        long total = 0;
        for (int n : counts_)
            total += n;
        return total;
    }

private:
    // What a game's hook hears of each touching pair: its points and normal, told to the counter of each body.
    [[gnu::noinline]] void Advance() {
        world_.Step(TimeStep, 8, 3);
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching() || !c->IsEnabled())
                continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            benchmark::DoNotOptimize(wm);
            for (b2Body* b : {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()})
                if (auto* n = reinterpret_cast<int*>(b->GetUserData().pointer))
                    ++*n;
        }
    }
    std::vector<int> counts_;
    b2World world_;
};

template <class Room>
void Alone(benchmark::State& state) {
    Room room;
    for (auto _ : state)
        room.Step();
    state.counters["contacts/step"] = static_cast<double>(room.Contacts()) / static_cast<double>(state.iterations());
}
BENCHMARK(Alone<OursRoom>)->Name("physics/ours")->Unit(benchmark::kMicrosecond)->Iterations(Steps);
BENCHMARK(Alone<BareRoom>)->Name("physics/box2d")->Unit(benchmark::kMicrosecond)->Iterations(Steps);

using Bench::ThreadSeconds;

// Both rooms side by side, stepped in turn, one step each, each step timed on this thread's CPU clock: a busy machine
// (another program, the clock's speed) weighs on both alike, so their ratio holds where the two benchmarks above,
// run one after the other, drift apart. Step n of one is timed against step n of the other, the pile as far settled
// in both. `ours_us` and `bare_us` are the median steps, `ratio` theirs.
void InTurn(benchmark::State& state) {
    OursRoom ours;
    BareRoom bare;
    std::vector<double> oursTook, bareTook;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        ours.Step();
        const double between = ThreadSeconds();
        bare.Step();
        const double end = ThreadSeconds();
        oursTook.push_back(between - start);
        bareTook.push_back(end - between);
        state.SetIterationTime(end - start);
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v.empty() ? 0 : v[v.size() / 2] * 1e6;
    };
    const double oursUs = median(oursTook), bareUs = median(bareTook);
    const auto steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = oursUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? oursUs / bareUs : 0;
    state.counters["ours_contacts/step"] = static_cast<double>(ours.Contacts()) / steps;
    state.counters["bare_contacts/step"] = static_cast<double>(bare.Contacts()) / steps;
}
BENCHMARK(InTurn)->Name("physics/in_turn")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(Steps);

} // namespace
} // namespace Mirrowen::Engine
