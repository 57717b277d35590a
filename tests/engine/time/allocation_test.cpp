#include <gtest/gtest.h>

#include <vector>

#include "engine/object/event.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// A behaviour doing what most of the game's do every frame: a hook, a routine that waits, an event.
class Busy : public Behaviour {
public:
    Event<int> OnTick;
    int heard = 0, steps = 0;
    void Hear(int n) { heard += n; }

private:
    void WhenStarted() override {
        OnTick.Add<&Busy::Hear>(this);
        StartRoutine(*this, Loop());
    }
    void EachFrame() override { OnTick.Raise(1); }
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            co_await Seconds(0.05f);
            ++steps;
        }
    }
};
MW_COMPONENT(Busy, Behaviour);

// Counts its switches on and off.
class SwitchCounter : public Behaviour {
public:
    int on = 0, off = 0;

private:
    void WhenEnabled() override { ++on; }
    void WhenDisabled() override { ++off; }
};
MW_COMPONENT(SwitchCounter, Behaviour);

// A door that swings now and then, each time on a routine of its own that soon ends.
class Door : public Behaviour {
public:
    int swung = 0;
    void Swing() { StartRoutine(*this, Swinging()); }

private:
    Routine Swinging() {
        co_await NextFrame();
        ++swung;
    }
};
MW_COMPONENT(Door, Behaviour);

using Allocations = Testing::WorldTest;
const char* volatile sink = nullptr;

TEST_F(Allocations, ASteadyFrameAnEventRaiseAndARoutineResumeAllocateNothing) {
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i)
        busy.push_back(&Make("Busy").Add<Busy>());
    for (int i = 0; i < 100; ++i)
        Make("Idle");
    {
        Testing::AllocationWatch watch; // the counter sees what it should
        std::string text(100, 'x');
        sink = text.data();
        EXPECT_EQ(watch.Count(), 1u);
    }
    Frames(10); // starts, first lists, first waits
    {
        Testing::AllocationWatch watch;
        Frames(60);
        EXPECT_EQ(watch.Count(), 0u) << "in steady frames";
    }
    {
        Testing::AllocationWatch watch;
        busy[0]->OnTick.Raise(2);
        EXPECT_EQ(watch.Count(), 0u) << "in a raise";
    }
    EXPECT_GT(busy[0]->steps, 5);
    EXPECT_EQ(busy[0]->heard, 72);
}

// A frame animation shows one picture at a time by switching branches on and off; once the lists it uses have
// grown, a switch allocates nothing, and every behaviour of the branch still hears it.
TEST_F(Allocations, SwitchingABranchOffAndOnAllocatesNothing) {
    SceneObject& branch = Make("Branch");
    std::vector<SwitchCounter*> lamps{&branch.Add<SwitchCounter>()};
    for (int i = 0; i < 3; ++i)
        lamps.push_back(&Make("Bulb", &branch).Add<SwitchCounter>());
    const auto toggle = [&](int times) {
        for (int i = 0; i < times; ++i) { // a picture a frame
            branch.SetActive(false);
            Frames(1);
            branch.SetActive(true);
            Frames(1);
        }
    };
    toggle(2);
    Testing::AllocationWatch watch;
    toggle(20);
    EXPECT_EQ(watch.Count(), 0u);
    for (const SwitchCounter* lamp : lamps) {
        EXPECT_EQ(lamp->on, 23);
        EXPECT_EQ(lamp->off, 22);
    }
}

// What steady play does now and then, once it has been done before: a routine started on a host whose routines had
// all ended, a collider switched off and on, a body with its collider taken out of physics and put back.
TEST_F(Allocations, ADoorSwingingAndThingsComingBackIntoPhysicsAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer ended routine frames and the records of colliders and bodies that left go back to
    // the heap, so that one used after its end is caught; the count is the release build's.
    GTEST_SKIP() << "frames and physics records are not reused under the address sanitizer";
#endif
    SceneObject& leaf = Make("Leaf");
    Door& door = leaf.Add<Door>();
    BoxCollider2D& box = leaf.Add<BoxCollider2D>();
    SceneObject& cart = Make("Cart");
    cart.GetTransform().SetPosition({3, 0, 0});
    cart.Add<Rigidbody2D>().SetGravityScale(0);
    BoxCollider2D& wheel = Make("Wheel", &cart).Add<BoxCollider2D>();
    const auto swing = [&](int times) {
        for (int i = 0; i < times; ++i) {
            box.SetEnabled(false);
            cart.SetActive(false);
            door.Swing();
            Frames(2);
            box.SetEnabled(true);
            cart.SetActive(true);
            Frames(2);
        }
    };
    swing(2);
    Testing::AllocationWatch watch;
    swing(20);
    EXPECT_EQ(watch.Count(), 0u);
    EXPECT_EQ(door.swung, 22);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}).Get(), &box) << "the leaf is back in physics";
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}).Get(), &wheel) << "and so is the cart";
}

} // namespace
} // namespace Mirrowen::Engine
