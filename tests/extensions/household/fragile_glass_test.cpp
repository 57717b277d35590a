// A glass let go high above the floor breaks where it lands and comes back whole; let go low, it only lands.
#include <gtest/gtest.h>

#include "extensions/household/breaks_when_dropped.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Each test gets a fresh room with one glass in it. The drops of 2.5 and 3.5 lie on either side of
// the break point, so the tests hold only while that point stays between the two.
class FragileGlass : public ThingsTest {
protected:
    FragileGlass() {
        Room(R"(- {name: Glass, use: household/fragile_glass, at: [0, -3.4], with: {id: 25701, colour: "#E8654F"}})");
        glass = Thing("Glass").Get<MWEBreaker>().Get();
    }
    // Lifted to `height` above the floor and let go there.
    void DropFrom(float height) {
        // The finger grips 0.5 above the glass's origin, so its goal is 0.5 higher too: for a
        // height of 3.5 it goes to FloorY + 4 while the glass itself hangs at FloorY + 3.5. Each
        // drop also moves the glass 1 to the right.
        const Vec2 at = glass->WorldPosition() + Vec2{0, 0.5f};
        Hold(at, {at.x + 1, FloorY + height + 0.5f});
        HoldThingAt(*glass, {at.x + 1, FloorY + height});
        Release(1);
    }
    MWEBreaker* glass = nullptr;
};

TEST_F(FragileGlass, BreaksOnlyWhenLetGoHighEnoughAndComesBackWhole) {
    DropFrom(2.5f);
    RunFor(1);
    EXPECT_EQ(glass->status, MWEBreaker::BreakStatus::None) << "below its break point it just lands";

    int breaks = 0;
    // Added after the low drop, so the count covers the high one alone; exactly 1 also rules out a
    // second break on the same landing.
    glass->OnBreak.Add(nullptr, [&](Ref<MWBehaviour>) { ++breaks; });
    DropFrom(3.5f);
    EXPECT_EQ(glass->status, MWEBreaker::BreakStatus::WillBreak);
    RunFor(1);
    ASSERT_EQ(breaks, 1);
    EXPECT_EQ(glass->status, MWEBreaker::BreakStatus::Broken);
    EXPECT_TRUE(Thing("Pieces").ActiveSelf());
    const auto& spill = *Thing("Spill").Get<Engine::SpriteRenderer>();
    EXPECT_TRUE(spill.Enabled());
    // Red of the colour given in the room, E8, is 232 of 255, or about 0.91.
    EXPECT_NEAR(spill.GetColor().r, 0.91f, 0.02f) << "the juice's colour";
    EXPECT_NEAR(spill.GetTransform().LocalScale().x, 0.8f, 1e-4f) << "as wide as it was full";
    const Engine::SpriteRenderer& whole =
        *glass->GetTransform().Find("Sprites/Glass")->Owner().Get<Engine::SpriteRenderer>();
    EXPECT_FALSE(whole.Enabled());
    // The same pointer and renderer are read again after the fade, so this relies on the glass
    // being reused and not replaced by a new object.
    RunFor(2.5f);
    EXPECT_EQ(glass->status, MWEBreaker::BreakStatus::None) << "faded and back from its pool, whole";
    EXPECT_FALSE(Thing("Pieces").ActiveSelf());
    EXPECT_TRUE(whole.Enabled());
}

TEST_F(FragileGlass, MadeWholeByNameItNoLongerFadesAway) {
    DropFrom(3.5f);
    RunFor(1);
    ASSERT_EQ(glass->status, MWEBreaker::BreakStatus::Broken);
    glass->Unbreak();
    EXPECT_EQ(glass->status, MWEBreaker::BreakStatus::None);
    EXPECT_FALSE(Thing("Pieces").ActiveSelf());
    EXPECT_TRUE(glass->GetTransform().Find("Sprites/Glass")->Owner().Get<Engine::SpriteRenderer>()->Enabled());
    const Vec2 at = glass->WorldPosition();
    // Longer than the 2.5 s in which the test above sees a broken glass go and return. Status
    // could not tell the two apart, since a glass back from its pool reads None as well; hence the
    // look at its place.
    RunFor(3);
    EXPECT_TRUE(glass->Owner().ActiveInHierarchy());
    EXPECT_NEAR((glass->WorldPosition() - at).Magnitude(), 0, 1e-4f) << "the fade that was due does not take it away";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
