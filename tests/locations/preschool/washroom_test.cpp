/*
 * Tests props whose behaviour hangs on a socket: a ruler that slides to a child's head, a
 * telephone that rings when lifted, a toilet's seat and bowl, and a juice machine that wants a
 * cup. Each fixture builds its room in its constructor and runs two frames, so a test's body
 * starts with the props already set up. The tests put things in and out with Receive and Remove,
 * or raise the socket's events themselves, then run time and read positions, colliders and sounds.
 * Saving and loading are imitated by raising the sharing hooks.
 */
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/eat_room/juice_machine.hpp"
#include "locations/preschool/washroom/measurer.hpp"
#include "locations/preschool/washroom/phone.hpp"
#include "locations/preschool/washroom/toilet.hpp"

namespace Mirrowen::Locations {
namespace {

using Testing::LocationTest;

// The measurer with its ruler resting at y -1; a girl (3.1 tall) stands on a box whose height the test sets.
class Measurer : public LocationTest {
protected:
    Measurer() {
        // The ruler's y of -1 is its rest, and the heights expected in the tests are counted from
        // it, so moving it here changes them all.
        Room(R"(
- {name: Ruler, at: [0, -1]}
- name: Place
  at: [0, -3]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}}
  MWCPreschoolMeasurer:
    inSocketSound: sounds/ladder_up
    outSocketSound: sounds/snake_down
    rRuler: {_target: /Ruler, _objectId: 0, _typeId: "Engine:Mirrowen.Engine.Transform"}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
)");
        Frames(2);
    }
    float Ruler() { return Named("Ruler").GetTransform().Position().y; }
    // Puts the girl in with her feet at `feet`: the top of her outline is 3.1 above.
    void StandIn(float feet) {
        auto& place = Component<MWSocket>("Place");
        place.Receive(Thing("Girl"));
        // The position is set after Receive, so that it is the test's height that counts and not
        // the place the socket gives her. The event is then raised by hand, to have her measured
        // again at that height.
        Thing("Girl").SetWorldPosition({0, feet});
        place.OnReceivedObject.Raise(Ref<Core::MWBehaviour>(&place), Ref<MWDraggableObject>(&Thing("Girl")));
    }
};

TEST_F(Measurer, TheRulerStopsAtTheChildsHeadWithinItsScale) {
    // The target is feet + 3.1, kept between the rest at -1 and the top at -1 + 1.88 = 0.88. Feet
    // at -3.4 give -0.3, inside the scale; -2.0 gives 1.1, cut to 0.88; -6.0 gives -2.9, raised to
    // -1.
    struct Case {
        float feet, ruler;
    } cases[] = {
        {-3.4f, -0.3f},      // her head at -0.3
        {-2.0f, -1 + 1.88f}, // taller than the scale: its top
        {-6.0f, -1},         // below the rest: it stays there
    };
    for (const Case& c : cases) {
        StandIn(c.feet);
        // Longer than one slide. The ruler is not reset between the cases, so the third one also
        // shows it coming down, from 0.88 to -1.
        RunFor(1.1f);
        EXPECT_NEAR(Ruler(), c.ruler, 0.02f) << "feet at " << c.feet;
    }
}

TEST_F(Measurer, TakenOutDuringTheSlideItTurnsBackFromWhereItIs) {
    StandIn(-2.0f);
    RunFor(0.4f);
    const float midway = Ruler();
    // These bounds make sure that the ruler has left its rest and has not yet reached its goal of
    // 0.88; otherwise taking her out would not interrupt anything.
    EXPECT_GT(midway, -1);
    EXPECT_LT(midway, 0.8f);
    Component<MWSocket>("Place").Remove(Thing("Girl"));
    Frames(2);
    // A slide that ran on to its goal would be above midway after these two frames.
    EXPECT_LE(Ruler(), midway + 1e-4f); // no further up
    EXPECT_TRUE(Playing(Component<MWCPreschoolMeasurer>("Place").outSocketSound));
    RunFor(1.1f);
    EXPECT_NEAR(Ruler(), -1, 0.02f);
}

// The telephone's cradle holding its receiver.
class Phone : public LocationTest {
protected:
    Phone() {
        // The receiver is a child of the cradle and carries its tag, so the phone begins on the
        // hook and the first event a test makes can be a lift.
        Room(R"(
- name: Cradle
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Washroom\PhoneCradle}}
  MWCPreschoolPickUpPhone: {soundOnPickUp: sounds/ring}
  children:
    - {name: Receiver, use: toys/draggable, with: {id: 9201, picture: "emoji:📞", tags: [{socketTag: {name: Washroom\PhoneCradle}}]}}
)");
        Frames(2);
    }
};

TEST_F(Phone, RingsFromTheStartEachTimeItIsLiftedAndLiesStraightWhenPutBack) {
    auto& cradle = Component<MWSocket>("Cradle");
    auto& phone = Component<MWCPreschoolPickUpPhone>("Cradle");
    cradle.Remove(Thing("Receiver"));
    Frames(1);
    ASSERT_TRUE(phone.ac && phone.ac->IsPlaying());
    RunFor(0.5f);
    cradle.Receive(Thing("Receiver"), false, true);
    Frames(1);
    // Putting the receiver back stops the ring, and the phone also lets go of its controller, so
    // ac is empty until the next lift.
    EXPECT_FALSE(Playing(phone.soundOnPickUp));
    EXPECT_FALSE(phone.ac);
    RunFor(1);
    const Vec3 at = Thing("Receiver").GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    // The receiver rests a little above the middle of the cradle, at local (0, 0.16), once it has
    // had a second to get there.
    EXPECT_NEAR(at.y, 0.16f, 1e-4f);

    // Lifted twice in a row: the ring starts again.
    cradle.Remove(Thing("Receiver"));
    RunFor(0.3f);
    // The number is kept before the second lift, because IsPlaying alone cannot tell a ring that
    // started again from one that simply went on.
    const std::int32_t ringing = phone.ac->PlayID();
    // The receiver is already out, so the event is raised by hand to give a second lift with no
    // return between.
    cradle.OnRemovedObject.Raise(Ref<Core::MWBehaviour>(&cradle), Ref<MWDraggableObject>(&Thing("Receiver")));
    Frames(1);
    ASSERT_TRUE(phone.ac && phone.ac->IsPlaying());
    EXPECT_NE(phone.ac->PlayID(), ringing);
}

// The toilet's seat and its bowl, with a brush and a sponge to hold over the bowl.
class Toilet : public LocationTest {
protected:
    Toilet() {
        // The bowl takes no items at all, with maxAcceptedItems at 0, so the brush is only ever
        // held over it. The Toilet parent stands at x 2, and the brush's x is checked against
        // that.
        Room(R"(
- name: Seat
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
  MWCPreschoolSitOnToilet: {sounds: [sounds/boing]}
- name: Toilet
  at: [2, 0]
  children:
    - name: Bowl
      layer: 8
      BoxCollider2D: {size: [1.2, 0.9], isTrigger: true}
      MWSocket: {socketTag: {name: Bathroom\ToiletBowl}, maxAcceptedItems: 0}
      MWCPreschoolToiletBrush: {minY: -0.3, maxY: 0.3, loopSound: sounds/scrub}
- {name: Blue toiletbrush, use: toys/draggable, at: [-5, -3], with: {id: 9202, picture: "emoji:🪥"}}
- {name: Sponge, use: toys/draggable, at: [-4, -3], with: {id: 9203, picture: "emoji:🧽"}}
- {name: Girl, use: characters/girl, at: [5, -3.4]}
)");
        Frames(2);
    }
    void HoldOver(const char* name, float y) {
        auto& bowl = Component<MWSocket>("Bowl");
        // The x of 1.5 is deliberately off the toilet's middle at 2, so a test can see whether the
        // thing was drawn to the middle or left where it was held.
        Thing(name).SetWorldPosition({1.5f, y});
        bowl.OnDraggableHoldOverMe.Raise(Ref<Core::MWBehaviour>(&bowl), Ref<MWDraggableObject>(&Thing(name)),
                                         Vec2{1.5f, y});
    }
    void Leave(const char* name) {
        auto& bowl = Component<MWSocket>("Bowl");
        bowl.OnDraggableExitOverMe.Raise(Ref<Core::MWBehaviour>(&bowl), Ref<MWDraggableObject>(&Thing(name)),
                                         Vec2{0, 0});
    }
    bool Noisy() { return Playing(Component<MWCPreschoolSitOnToilet>("Seat").sounds[0]); }
};

TEST_F(Toilet, ASeatedChildIsNoisyAfterASecondAndQuietOnceTakenOffOrSaved) {
    auto& seat = Component<MWSocket>("Seat");
    seat.Receive(Thing("Girl"), false, true);
    // The two runs, 0.9 and then 0.2 more, stand on either side of the one second the noise waits.
    RunFor(0.9f);
    EXPECT_FALSE(Noisy());
    RunFor(0.2f);
    EXPECT_TRUE(Noisy());
    seat.Remove(Thing("Girl"));
    Frames(1);
    EXPECT_FALSE(Noisy());
    // Time for the noise to come back if its rhythm were still running without her.
    RunFor(6);
    EXPECT_FALSE(Noisy()); // the rhythm ended with her

    seat.Receive(Thing("Girl"), false, true);
    RunFor(1.1f);
    EXPECT_TRUE(Noisy());
    // The girl stays on the seat this time, so it is the save alone that silences the noise and
    // keeps it away for the five seconds after.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Noisy());
    RunFor(5);
    EXPECT_FALSE(Noisy());
}

TEST_F(Toilet, OnlyTheBrushDipsInAndItScrubsUpAndDownInsideTheBowl) {
    auto& brush = Component<MWCPreschoolToiletBrush>("Bowl");
    HoldOver("Sponge", 0);
    EXPECT_FALSE(brush.isOver);
    // The sponge keeps the x it was held at, so the bowl has not touched its position.
    EXPECT_NEAR(Thing("Sponge").WorldPositionX(), 1.5f, 1e-4f);

    // Held at y 2, above maxY, the brush is kept at 0.3, and its x goes from 1.5 to the toilet's
    // 2. The same hold at y -2 further down is kept at minY, -0.3.
    HoldOver("Blue toiletbrush", 2);
    EXPECT_TRUE(brush.isOver);
    EXPECT_FLOAT_EQ(Thing("Blue toiletbrush").WorldPositionX(), 2);
    EXPECT_FLOAT_EQ(Thing("Blue toiletbrush").WorldPositionY(), 0.3f);
    // While it dips, the brush hangs under Toilet, the bowl's parent, and not under the bowl
    // itself. Leaving puts it back without a parent.
    EXPECT_EQ(Thing("Blue toiletbrush").GetTransform().Parent(), &Named("Toilet").GetTransform());
    EXPECT_TRUE(brush.ac && brush.ac->IsPlaying());
    HoldOver("Blue toiletbrush", -2);
    EXPECT_FLOAT_EQ(Thing("Blue toiletbrush").WorldPositionY(), -0.3f);
    Leave("Blue toiletbrush");
    EXPECT_FALSE(brush.isOver);
    EXPECT_FALSE(brush.ac->IsPlaying());
    EXPECT_EQ(Thing("Blue toiletbrush").GetTransform().Parent(), nullptr);

    // A save stops the bowl listening until the load after it.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    HoldOver("Blue toiletbrush", 0);
    EXPECT_FALSE(brush.isOver);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    HoldOver("Blue toiletbrush", 0);
    EXPECT_TRUE(brush.isOver);
}

// The juice machine over its cup place.
class JuiceMachine : public LocationTest {
protected:
    JuiceMachine() {
        // The machine's collider starts disabled, so a tap finds nothing until the stopper on the
        // cup place turns it on. The pour does not loop and lasts two seconds, which the timing in
        // the test relies on.
        Room(R"(
- name: Machine
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWCPreschoolJuiceMachine: {particle: "./Juice#MWEInstantiateParticleSystem", cupSocket: "/Cup place#MWSocket"}
  children:
    - {name: Juice, MWEInstantiateParticleSystem: {sprite: "emoji:🟠", loop: false, duration: 2, lifetime: {min: 0.2, max: 0.2}}}
- name: Cup place
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Consumables\Dispenser}}
  MWCPreschoolJuiceMachineStopper: {rJuiceMachine: {_target: /Machine, _objectId: 0, _typeId: "Engine:Mirrowen.Engine.BoxCollider2D"}}
- {name: Cup, use: toys/draggable, at: [4, -3], with: {id: 9204, picture: "emoji:🥛", tags: [{socketTag: {name: Consumables\Dispenser}}]}}
)");
        Frames(2);
    }
    bool Pouring() {
        return Component<Extensions::MWEInstantiateParticleSystem>("Juice").ParticleSystem()->IsPlaying();
    }
};

TEST_F(JuiceMachine, PoursOnlyWithACupUnderItAndATapWhilePouringChangesNothing) {
    Tap({0, 1});
    EXPECT_FALSE(Pouring());
    auto& place = Component<MWSocket>("Cup place");
    place.Receive(Thing("Cup"), false, true);
    Frames(2);
    // The cup place's stopper does this when the cup arrives. The tap can reach the machine only
    // through its collider, so this is what ties pouring to the cup.
    EXPECT_TRUE(Named("Machine").Get<Engine::BoxCollider2D>()->Enabled());
    Tap({0, 1});
    EXPECT_TRUE(Pouring());
    RunFor(1);
    Tap({0, 1});
    // Now 2.5 seconds after the first tap. A pour started afresh by the tap at one second would
    // last until three and still be running here.
    RunFor(1.5f);
    EXPECT_FALSE(Pouring()); // the first pour's two seconds are over: the second tap did not restart it
    Tap({0, 1});
    EXPECT_TRUE(Pouring()); // and a pour that has ended starts again
    place.Remove(Thing("Cup"));
    Frames(2);
    // With the cup gone the collider is off again, as it was when the room opened, so a further
    // tap would not reach the machine.
    EXPECT_FALSE(Named("Machine").Get<Engine::BoxCollider2D>()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations
