// The emergency box broken by taps and by the little hammer, and the candle lit and blown out, by real touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/fire_and_water/candle.hpp"
#include "extensions/fire_and_water/emergency_hammer.hpp"
#include "extensions/fire_and_water/fire_box.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Breaks the glass of an emergency box in two ways, by three taps and by a hammer held in the
// right spot, and lights and blows out a candle. Both ways end in the same state of the box: curr
// counts the blows, and canBreak turns false with the last one, which also frees the axe.
// HoldHammer steers the hammer and leaves the finger's place in held, which LetGo needs, so the
// two are called in pairs. Further tests cover shards that fade in the hand and a save that comes
// in the middle of a swing.
class Firebox : public ExtensionsTest {
protected:
    Firebox() {
        Room(R"(
- name: Box
  use: fire_and_water/firebox
  at: [-2, 1]
  with: {id: 24601, axe_id: 24602, socket_id: 24603, shard1: 24604, shard2: 24605, shard3: 24606}
- {name: Hammer, use: fire_and_water/hammer, at: [4, -3], with: {id: 24607}}
- {name: Candle, use: fire_and_water/candle, at: [5.5, -2.5], with: {id: 24608}}
)");
        box = Find("Box").Get<MWCMuseumFirebox>().Get();
        axe = Find("Box/Place/Axe").Get<Core::MWDraggableObject>().Get();
        hammer = Find("Hammer").Get<MWEEmergencyHammer>().Get();
    }
    // Presses and lifts at one point, so it counts as a tap and not a drag. The 20 frames
    // afterwards let its effect play out before the next check.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(20);
    }
    // Reads the object's own switch, so a hidden parent does not turn the answer to false.
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    bool AxeTouchable() const { return axe->Get<Engine::Collider2D>()->Enabled(); }
    // A finger holds the hammer so that the hammer's own position is at `to`.
    void HoldHammer(Vec2 to) {
        const Vec2 from = hammer->WorldPosition();
        TouchScript::Down(1, Pixel(from));
        Frames(20);
        Vec2 finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // Corrects for the distance between the finger and the hammer's own position, which is
        // what the box is measured against in these tests.
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - hammer->WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
        held = finger;
    }
    void LetGo() {
        TouchScript::Up(1, Pixel(held));
        Frames(40);
    }
    float HammerAngle() {
        const float z = hammer->GetInChildren<Engine::SpriteRenderer>()->GetTransform().LocalEulerAngles().z;
        // Euler angles run from 0 to 360, so a small backward tilt reads as nearly a full turn:
        // 350 becomes -10. Without this, a hammer resting at 359.99 would fail the checks against
        // 0.
        return z > 180 ? z - 360 : z;
    }

    MWCMuseumFirebox* box = nullptr;
    Core::MWDraggableObject* axe = nullptr;
    MWEEmergencyHammer* hammer = nullptr;
    Vec2 held;
};

TEST_F(Firebox, ThreeTapsCrackAndBreakTheGlassAndFreeTheAxe) {
    EXPECT_FALSE(AxeTouchable()) << "behind the glass";
    const Vec2 glass = box->WorldPosition() + Vec2{0.7f, 0.9f};
    Tap(glass);
    EXPECT_EQ(box->curr, 1);
    EXPECT_TRUE(Shown("Box/Glass/Cracked"));
    EXPECT_FALSE(Shown("Box/Glass/Intact"));
    Tap(glass);
    EXPECT_EQ(box->curr, 2);
    Tap(glass);
    // The third tap is seen in canBreak, and the picture of the glass gives way to loose shards.
    EXPECT_FALSE(box->canBreak);
    EXPECT_FALSE(Shown("Box/Glass/Broken"));
    EXPECT_TRUE(box->glassShards[0]->ActiveSelf());
    EXPECT_TRUE(AxeTouchable());
    Tap(glass);
    EXPECT_FALSE(box->canBreak) << "broken stays broken";
    RunFor(3.5f);
    EXPECT_FALSE(box->glassShards[0]->ActiveSelf()) << "the faded shards are put away";
}

TEST_F(Firebox, AShardHeldWhenItFadesIsLetGoInItsRoom) {
    const Vec2 glass = box->WorldPosition() + Vec2{0.7f, 0.9f};
    for (int i = 0; i < 3; ++i)
        Tap(glass);
    // Long enough after the break for the shards to have dropped, short enough that they have not
    // faded yet.
    RunFor(1.2f);
    Engine::SceneObject& shard = *box->glassShards[0];
    ASSERT_TRUE(shard.ActiveSelf());
    // A copy, because the shard moves away with the finger while the later touches are still
    // worked out from this place.
    const Vec2 at = shard.GetTransform().Position().XY();
    TouchScript::Down(1, Pixel(at));
    Frames(3);
    TouchScript::Move(1, Pixel(at + Vec2{1, 1.5f}));
    Frames(3);
    ASSERT_EQ(shard.GetTransform().Parent(), nullptr) << "a held shard is in no room";
    // With the 1.2 seconds above, this passes the 3.5 seconds after which the first test finds the
    // shards put away. The finger stays down throughout, so the shard fades while held.
    RunFor(2.5f);
    EXPECT_FALSE(shard.ActiveSelf()) << "faded out";
    EXPECT_NE(shard.GetTransform().Parent(), nullptr) << "put away in no room, no save would keep it";
    TouchScript::Up(1, Pixel(at + Vec2{1, 1.5f}));
    Frames(5);
}

TEST_F(Firebox, TheHammerJustRightOfTheBoxBreaksItAndNowhereElse) {
    HoldHammer(box->WorldPosition() + Vec2{-1.2f, -0.2f});
    RunFor(3);
    EXPECT_TRUE(box->canBreak) << "left of the box";
    EXPECT_EQ(box->curr, 0);
    // Each hold begins with a new press on the hammer, so the finger must lift between two tries.
    LetGo();
    HoldHammer(box->WorldPosition() + Vec2{2.3f, 0});
    RunFor(3);
    EXPECT_TRUE(box->canBreak) << "too far to the right";
    LetGo();
    HoldHammer(box->WorldPosition() + Vec2{0.9f, 0.3f});
    // One second holds exactly one blow, and the two seconds after it the other two.
    RunFor(1);
    EXPECT_EQ(box->curr, 1) << "the first blow cracks it";
    RunFor(2);
    EXPECT_FALSE(box->canBreak) << "three blows break it";
    EXPECT_NEAR(HammerAngle(), 0, 0.01f) << "and it comes to rest";
    LetGo();
}

TEST_F(Firebox, ASaveInTheMiddleOfTheBlowsLeavesTheHammerAtRest) {
    HoldHammer(box->WorldPosition() + Vec2{0.9f, 0.3f});
    // Before the end of the first second, in which the first blow falls, so the save catches the
    // hammer in mid-swing.
    RunFor(0.7f);
    ASSERT_GT(std::abs(HammerAngle()), 1.f) << "swinging";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // No frame has run since the save was raised, so the hammer must be put straight at once and
    // not swing back over time.
    EXPECT_NEAR(HammerAngle(), 0, 0.01f);
    // Kept as found, whether or not a blow has already landed. What counts is that the number no
    // longer grows.
    const int curr = box->curr;
    RunFor(0.5f);
    EXPECT_EQ(box->curr, curr) << "the blows stopped";
    LetGo();
    HoldHammer(box->WorldPosition() + Vec2{0.9f, 0.3f});
    RunFor(3.5f);
    EXPECT_FALSE(box->canBreak) << "held there again, it strikes again";
    LetGo();
}

TEST_F(Firebox, ACandleLightsAtATapGrowsAndFlickersAndGoesOutAtTheNext) {
    MWECandle& candle = *Find("Candle").Get<MWECandle>();
    Engine::Transform& flame = candle.candleSprite->GetTransform();
    const Vec2 at = candle.WorldPosition();
    Tap(at);
    EXPECT_TRUE(candle.isLit);
    EXPECT_TRUE(candle.candleSprite->Owner().ActiveSelf());
    // Both start outside the range the flame can have, so the first sample replaces them. The tap
    // has already waited 20 frames, so the growing is over and the lowest value belongs to the
    // flicker.
    float low = 2, high = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, flame.LocalScale().y);
        high = std::max(high, flame.LocalScale().y);
    }
    EXPECT_GE(low, 0.9f);
    EXPECT_LE(high, 1.12f);
    EXPECT_GT(high - low, 0.1f) << "it flickers";
    Tap(at);
    EXPECT_FALSE(candle.isLit);
    EXPECT_FALSE(candle.candleSprite->Owner().ActiveSelf());
    // Lit once more before it is put away, so that being unlit at the end can come from the return
    // alone.
    Tap(at);
    candle.Get<Core::MWDraggableObject>()->DestroyMe();
    Frames(30);
    EXPECT_FALSE(candle.isLit) << "back from its box unlit";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
