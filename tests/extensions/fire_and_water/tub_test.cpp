// A tub filled and drained from its tap, and a wind-up duck swimming in it, by real touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/bath_duck.hpp"
#include "extensions/fire_and_water/running_water.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Fills a tub by tapping its tap, drains it by tapping again, and lets a wound duck swim in it.
// The tub's level is the y scale of its water, from 0 for empty to 1 for full, and the socket the
// duck swims in is active only once there is water enough. That sets the order for the duck's
// test: fill, carry the duck in, then wind it. Two counters record how often the tub reports being
// full and being emptied.
class Bath : public ExtensionsTest {
protected:
    Bath() {
        Room(R"(
- {name: Tub, use: fire_and_water/tub, at: [-2, -3.4], with: {id: 24501, water_id: 24502}}
- {name: Duck, use: fire_and_water/duck, at: [4, -2.8], with: {id: 24503}}
)");
        tub = Find("Tub").Get<MWEGrandparentsSinkController>().Get();
        water = Find("Tub/Swim").Get<Core::MWSocket>().Get();
        duck = Find("Duck").Get<MWEDuck>().Get();
        // Counted rather than flagged, so a report sent twice for one filling would show.
        tub->onFull.Add(nullptr, [this](Ref<MWBehaviour>) { ++full; });
        tub->onEmptyingTub.Add(nullptr, [this](Ref<MWBehaviour>) { ++emptying; });
    }
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    Vec2 TapAt() const { return tub->co1->WorldPosition(); }
    float Level() const { return tub->scaleThis->LocalScale().y; }

    MWEGrandparentsSinkController* tub = nullptr;
    Core::MWSocket* water = nullptr;
    MWEDuck* duck = nullptr;
    int full = 0, emptying = 0;
};

TEST_F(Bath, TheTapFillsTheTubAndAfterItIsShutTheTubDrains) {
    EXPECT_FALSE(water->Owner().ActiveSelf()) << "no water to swim in yet";
    Tap(TapAt());
    EXPECT_TRUE(tub->isPlaying);
    RunFor(3);
    EXPECT_EQ(full, 1);
    EXPECT_GE(Level(), 1.f);
    EXPECT_TRUE(tub->itsWater());
    EXPECT_TRUE(water->Owner().ActiveSelf()) << "full: the duck may go in";
    Tap(TapAt());
    EXPECT_FALSE(tub->isPlaying);
    RunFor(tub->time - 0.5f);
    EXPECT_GE(Level(), 1.f) << "it waits before draining";
    // Together with the wait above this is 2 s past the tub's own delay, time enough to run empty.
    RunFor(2.5f);
    EXPECT_EQ(emptying, 1);
    EXPECT_LE(Level(), 0.f);
    EXPECT_FALSE(water->Owner().ActiveSelf());
}

TEST_F(Bath, FilledAgainWhileItWaitsToDrainItDoesNotDrain) {
    Tap(TapAt());
    RunFor(1);
    Tap(TapAt());
    // Open, shut, open again: the third tap comes within the wait and leaves the water running.
    // The pause after it is as long as the one that saw the tub empty in the test before, so a
    // drain that was not called off would show.
    Tap(TapAt());
    RunFor(tub->time + 2);
    EXPECT_GE(Level(), 1.f);
    EXPECT_EQ(emptying, 0);
}

TEST_F(Bath, AWoundDuckSwimsFromSideToSideAndStopsWhenTakenOut) {
    Core::MWDraggableObject& d = *duck->Get<Core::MWDraggableObject>();
    Tap(d.WorldPosition() + Vec2{0, 0.3f});
    EXPECT_FALSE(duck->isOn) << "out of the water a tap does nothing";
    Tap(TapAt());
    RunFor(3);
    Carry(d.WorldPosition(), water->WorldPosition());
    ASSERT_TRUE(duck->isInWater);
    Tap(d.WorldPosition() + Vec2{0, 0.3f});
    ASSERT_TRUE(duck->isOn);
    // Start values far outside the room, so the first frame replaces both.
    float low = 100, high = -100;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        low = std::min(low, d.WorldPositionX());
        high = std::max(high, d.WorldPositionX());
    }
    // The water reaches 1.6 to either side of its socket. 600 frames, ten seconds at 60 a second,
    // let the duck touch both ends.
    const float left = water->WorldPositionX() - 1.6f, right = water->WorldPositionX() + 1.6f;
    EXPECT_NEAR(low, left, 0.05f) << "to the left edge of the water";
    EXPECT_NEAR(high, right, 0.05f) << "and back to the right";
    Carry(d.WorldPosition() + Vec2{0, 0.3f}, {5, -2.8f});
    EXPECT_FALSE(duck->isInWater);
    EXPECT_FALSE(duck->isOn);
    const float x = d.WorldPositionX();
    Frames(30);
    EXPECT_FLOAT_EQ(d.WorldPositionX(), x);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
