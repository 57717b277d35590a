// The roller coaster's parts: the variant switch and the jump levers, the seats that the ride's clip moves and that
// go back after a load, the riders' loop, the station lamp, and the mats by the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/location_kit/animated_prop.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/roller_coaster/landing_mats.hpp"
#include "locations/park/roller_coaster/ride_levers.hpp"
#include "locations/park/roller_coaster/ride_sound.hpp"
#include "locations/park/roller_coaster/riders_light.hpp"
#include "locations/park/roller_coaster/seats.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWCMallAnim;
using Extensions::MWECharacterController;

// Two rides of the states A, B and C; a switch whose every tap plays its animation; a revocable and a one-way lever.
constexpr const char* LeverRoom = R"(
- name: Ride
  Animator: {controller: {defaultState: Default, states: [{name: Default, clip: {name: Default, length: 0.5}}, {name: A, clip: {name: A, length: 0.5}}, {name: B, clip: {name: B, length: 0.5}}, {name: C, clip: {name: C, length: 0.5}}]}}
  MWCMallAnim: {anim: ., interactiveState: A, _isActive: false}
- name: Other ride
  Animator: {controller: {defaultState: Default, states: [{name: Default, clip: {name: Default, length: 0.5}}, {name: A, clip: {name: A, length: 0.5}}]}}
  MWCMallAnim: {anim: ., interactiveState: A, _isActive: false}
- name: Switch
  at: [-4, -2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  Animator: {controller: {defaultState: Default, states: [{name: Default, clip: {name: Default, length: 0.1}}, {name: Interactive, clip: {name: Interactive, length: 0.1}}]}}
  MWCMallAnim: {anim: ., activator: ., loop: false, activatorEffect: DoNothing}
- {name: Lever, at: [-2, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🔘"}}
- {name: One-way lever, at: [0, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🔘"}}
- name: Adapter
  MWCBrisko1AnimsAdapter:
    stateTriggers:
      - {trigger: "/Switch#MWCMallAnim", target: /Ride, interactiveStates: [A, B, C]}
      - {trigger: "/Switch#MWCMallAnim", target: /Other ride, interactiveStates: [A]}
    jumpTriggers:
      - {trigger: "/Lever#MWClickableObject", target: /Ride, revocable: true, triggerState: {spriteRenderer: "/Lever#SpriteRenderer", jumpOnState: "emoji:🟢", jumpOffState: "emoji:⚪"}}
      - {trigger: "/One-way lever#MWClickableObject", target: /Other ride, triggerState: {spriteRenderer: "/One-way lever#SpriteRenderer", jumpOnState: "emoji:🟢", jumpOffState: "emoji:⚪"}}
)";

// Loads the lever room and reads the results from fields and pictures, so the tests need not wait
// for the rides' half-second clips.
class CoasterLevers : public LocationTest {
protected:
    CoasterLevers() { Room(LeverRoom); }
    MWCMallAnim& Ride(const char* name) { return Component<MWCMallAnim>(name); }
    // A sprite made from an emoji carries the text it was written with as its name, which is what
    // the tests compare. The lever must have a picture, as an empty one would be dereferenced.
    std::string Picture(const char* lever) { return Component<Engine::SpriteRenderer>(lever).GetSprite()->Name(); }
};

TEST_F(CoasterLevers, EachPlayOfTheSwitchGivesTheRideItsNextVariant) {
    std::vector<std::string> ride, other;
    for (int i = 0; i < 4; ++i) {
        // The switch is the trigger of both entries in stateTriggers, so one tap moves both rides
        // on.
        Tap({-4, -2});
        ride.push_back(Ride("Ride").interactiveState);
        other.push_back(Ride("Other ride").interactiveState);
    }
    // The ride starts at A, so the first tap already gives B, and after C the list begins again:
    // B, C, A, B. The other ride's list holds only A and comes back to it each time.
    EXPECT_EQ(ride, (std::vector<std::string>{"B", "C", "A", "B"}));
    EXPECT_EQ(other, (std::vector<std::string>(4, "A")));
    // The switch plays here too, but its default state. If that counted, the ride would go on from
    // B to C.
    Component<MWCMallAnim>("Switch").PlayDefaultState();
    Frames(2);
    EXPECT_EQ(Ride("Ride").interactiveState, "B") << "the switch's rest state is no play";
}

TEST_F(CoasterLevers, ARevocableLeverTogglesTheJumpAndAOneWayLeverOnlyArmsIt) {
    Tap({-2, -2});
    EXPECT_TRUE(Ride("Ride").isJumpTriggered);
    EXPECT_EQ(Picture("Lever"), "emoji:🟢");
    // The second tap takes back both the jump and the lever's picture, because this trigger is
    // marked revocable.
    Tap({-2, -2});
    EXPECT_FALSE(Ride("Ride").isJumpTriggered);
    EXPECT_EQ(Picture("Lever"), "emoji:⚪");

    Tap({0, -2});
    // Tapped twice on purpose: a lever that toggled would be off again after the second tap.
    Tap({0, -2});
    EXPECT_TRUE(Ride("Other ride").isJumpTriggered);
    EXPECT_EQ(Picture("One-way lever"), "emoji:🔘") << "a one-way lever's picture is the clip's to set";
    auto& adapter = Component<MWCBrisko1AnimsAdapter>("Adapter");
    // The index counts the entries of jumpTriggers from 0, so 1 is the one-way lever.
    adapter.SetTriggerStateOn(1);
    EXPECT_EQ(Picture("One-way lever"), "emoji:🟢");
    // With two triggers, 2 and -1 lie just outside the list at either end. Both calls are ignored,
    // and the green picture set before stays.
    adapter.SetTriggerStateOff(2);
    adapter.SetTriggerStateOn(-1);
    EXPECT_EQ(Picture("One-way lever"), "emoji:🟢");
}

// A train of two seats, the station, a girl on the platform, the riders' loop and the lamp, the two mats.
constexpr const char* SeatRoom = R"(
- {name: Station, at: [-5, 0]}
- name: Train
  at: [0, 1]
  children:
    - {name: Front seat, use: toys/socket, at: [-1, 0], with: {id: 64690, tag: Default\CharSitArea, size: [1.5, 1.2]}, MWCBrisko1CharacterReceive: {}}
    - {name: Back seat, use: toys/socket, at: [1, 0], with: {id: 64691, tag: Default\CharSitArea, size: [1.5, 1.2]}, MWCBrisko1CharacterDiscard: {}}
- name: Seats
  MWCBrisko1SocketPositioning: {sockets: ["/Train/Front seat", "/Train/Back seat"], possibleParents: [/Station, /Train], resetOnLoad: true}
  MWCBrisko1RollerCoasterLoopSound: {sockets: ["/Train/Front seat", "/Train/Back seat"], emptySoundManager: /Empty loop, characterSoundManager: /Riders loop}
- {name: Empty loop, MWCMallSoundManager: {sound: sounds/tap, loop: true}}
- {name: Riders loop, MWCMallSoundManager: {sound: sounds/tap, loop: true}}
- name: Lamp
  MWCBrisko1ActiveBySocket: {target: ./Light, sockets: ["/Train/Front seat", "/Train/Back seat"]}
  children:
    - {name: Light, active: false, SpriteRenderer: {sprite: "emoji:⚪"}, MWCBrisko1SelfActiveSprite: {onEnableSprite: "emoji:🟢", spriteRenderer: "/Lamp/Light#SpriteRenderer"}}
- {name: Surprise mat, at: [-4, -1.5], layer: 13, BoxCollider2D: {size: [2, 0.3]}, MWPlacementCollider: {}, MWCBrisko1CharacterCollider: {}}
- {name: Bouncy mat, at: [4, -1.5], layer: 13, BoxCollider2D: {size: [2, 0.3]}, MWCBrisko1InvalidCollider: {forceValue: [3, 6], forceMode: Impulse}}
- {name: Girl, use: characters/girl, at: [-6, -3.4]}
- {name: Ball, use: toys/draggable, at: [4, 2], with: {id: 64692, picture: "emoji:⚽"}}
)";

// Sets up the train, the station, the lamp, the loops and the mats. The seats are the state the
// parts share: the lamp and the loops answer to who sits in them, and the seat positioning moves
// them and sits their riders down.
class CoasterSeats : public LocationTest {
protected:
    CoasterSeats() {
        WakePoses();
        Room(SeatRoom);
        Frames(2);
    }
    // The path goes through the train, so a seat is found this way only while it hangs there. A
    // test that moves a seat to the station has to take its reference first.
    MWSocket& Seat(const char* name) { return Component<MWSocket>(std::string("Train/") + name); }
    MWCBrisko1SocketPositioning& Seats() { return Component<MWCBrisko1SocketPositioning>("Seats"); }
    MWECharacterController& Girl() { return Component<MWECharacterController>("Girl"); }
    bool Playing(const char* loop) { return Component<Extensions::MWCMallSoundManager>(loop).IsPlaying(); }
    // The light starts inactive, and its own flag is read, which is what the lamp switches.
    bool LampOn() { return Named("Light").ActiveSelf(); }
};

TEST_F(CoasterSeats, TheClipMovesASeatOnlyWithFiveGoodFieldsAndALoadPutsItBack) {
    // Held as a reference because the seat is about to change its parent, after which its path
    // through the train no longer leads to it.
    Engine::Transform& back = Seat("Back seat").GetTransform();
    // In order: a field short, a field too many, a parent and then a seat past the end of their
    // lists of two, a decimal comma, a doubled space that makes an empty field, and a word for a
    // number. Each must be refused whole, so neither the parent nor the position may change.
    for (const char* bad : {"1 0 0.5 -0.25", "1 0 0.5 -0.25 0 7", "1 2 0.5 -0.25 0", "2 0 0.5 -0.25 0",
                            "1 0 0,5 -0.25 0", "1  0 0.5 -0.25 0", "one 0 0.5 -0.25 0"}) {
        Seats().SetSocketPosition(bad);
        EXPECT_EQ(back.Parent(), &Find("Train").GetTransform()) << bad;
        EXPECT_FLOAT_EQ(back.LocalPosition().x, 1) << bad;
    }
    // The fields are the seat's index, the parent's index and the local x, y and z. Here seat 1,
    // the back seat, goes below parent 0, the station, at (0.5, -0.25, 0).
    Seats().SetSocketPosition("1 0 0.5 -0.25 0");
    EXPECT_EQ(back.Parent(), &Find("Station").GetTransform());
    EXPECT_FLOAT_EQ(back.LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(back.LocalPosition().y, -0.25f);
    // Moves the front seat to the station as well, so that the load has both seats to bring back.
    Seats().SetSocketPosition("0 0 2 2 0");

    // Raises the moment after a load by itself, with no saved game behind it. The seats go back
    // because resetOnLoad is set, to the parent and place they had when the room was made.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    for (const char* seat : {"Front seat", "Back seat"}) {
        EXPECT_EQ(Seat(seat).GetTransform().Parent(), &Find("Train").GetTransform()) << seat;
        EXPECT_FLOAT_EQ(Seat(seat).GetTransform().LocalPosition().y, 0) << seat;
    }
    EXPECT_FLOAT_EQ(back.LocalPosition().x, 1);
}

// The girl boards, the ride starts with her loop and seats her; thrown out she stands, the lamp goes out, and the
// stop reaches the loop that was started although the seats are empty by then.
TEST_F(CoasterSeats, ARiderLightsTheLampSitsAndHasHerLoopStoppedAfterSheLeft) {
    ASSERT_FALSE(LampOn());
    ASSERT_TRUE(Seat("Back seat").Receive(Thing("Girl")));
    Frames(30);
    EXPECT_TRUE(LampOn());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Light").GetSprite()->Name(), "emoji:🟢");
    // She may have sat down on being received, so she is stood up first. Only then does Sitting
    // show that the call below did it.
    Girl().ChangeToStanding();
    Seats().SitCharactersInAllSocket();
    EXPECT_EQ(Girl().charState(), Extensions::CharState::Sitting);
    auto& loop = Component<MWCBrisko1RollerCoasterLoopSound>("Seats");
    // The loop is chosen when the sound starts: with a rider in one of the seats it is the riders'
    // loop, and the empty one stays silent.
    loop.PlaySound();
    Frames(2);
    EXPECT_TRUE(Playing("Riders loop"));
    EXPECT_FALSE(Playing("Empty loop"));

    Seat("Back seat").Discard(Thing("Girl"));
    Frames(2);
    EXPECT_EQ(Girl().charState(), Extensions::CharState::Standing);
    EXPECT_FALSE(LampOn());
    // One in and one out leaves 1 - 1 = 0, even though a discard is also heard as a removal.
    EXPECT_EQ(Component<MWCBrisko1ActiveBySocket>("Lamp").receivedCount, 0) << "a discard counts once";
    loop.StopSound();
    Frames(2);
    EXPECT_FALSE(Playing("Riders loop"));
    // A new start looks at the seats again, finds them empty and takes the other loop.
    loop.PlaySound();
    Frames(2);
    EXPECT_TRUE(Playing("Empty loop"));
}

// A load that put a rider in a seat is counted: her leaving puts the lamp out.
TEST_F(CoasterSeats, TheLampCountsWhatALoadPutInTheSeats) {
    ASSERT_TRUE(Seat("Front seat").Receive(Thing("Girl")));
    Frames(30);
    auto& lamp = Component<MWCBrisko1ActiveBySocket>("Lamp");
    // Count and light are put back by hand while the girl keeps her seat. This is how things stand
    // when a load has filled a seat without the lamp hearing of it.
    lamp.receivedCount = 0;
    Named("Light").SetActive(false);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // The count comes from looking into the seats, of which one is taken.
    EXPECT_EQ(lamp.receivedCount, 1);
    EXPECT_TRUE(LampOn());
    // Had the load not been counted, this removal would have no arrival to match and the light
    // would not go from on to off.
    Seat("Front seat").Remove(Thing("Girl"));
    EXPECT_FALSE(LampOn());
}

TEST_F(CoasterSeats, ASeatSwitchedOnSeatsWhoeverIsBelowIt) {
    ASSERT_TRUE(Seat("Front seat").Receive(Thing("Girl")));
    Frames(30);
    // Stood up so that sitting at the end can come only from switching the seat on again.
    Girl().ChangeToStanding();
    // The girl has to hang below the seat in the hierarchy, since that is where the seat looks for
    // her when it is switched on. Asserting it keeps a failure here apart from a failure to sit
    // her down.
    ASSERT_TRUE(Find("Train/Front seat").GetInChildren<MWECharacterController>(true));
    // The whole seat object goes off and on, the girl below it included, with no new Receive to
    // announce her.
    Find("Train/Front seat").SetActive(false);
    Find("Train/Front seat").SetActive(true);
    Frames(2);
    EXPECT_EQ(Girl().charState(), Extensions::CharState::Sitting);
}

TEST_F(CoasterSeats, TheSurpriseMatPullsADollsFaceAndTheBouncyMatPushesThingsOff) {
    // Her place is read from the scene after the setup frames, not taken from the room's text, so
    // the press finds her even if she has moved since.
    const Engine::Vec3 girl = Named("Girl").GetTransform().Position();
    Press({girl.x, girl.y + 0.3f});
    Frames(20);
    // The surprise mat reaches from x = -5 to -3 at a height of about -1.5, so letting go at (-4,
    // 1) drops her onto its middle. The two seconds after it are for the fall.
    BringTo(Thing("Girl"), {-4, 1});
    Release();
    RunFor(2);
    EXPECT_EQ(Named("Girl").GetInChildren<Extensions::MWEEmotions>(true)->LastEmotion(), 5);

    Press({4, 2});
    Frames(20);
    // The bouncy mat reaches from x = 3 to 5, and the ball is let go straight above its middle.
    BringTo(Thing("Ball"), {4, 0});
    Release();
    Frames(60);
    // The mat's force has a positive x, so the ball leaves to the right. Let go at 4, it must have
    // gone more than 0.3 sideways, which a plain fall would not give.
    EXPECT_GT(Named("Ball").GetTransform().Position().x, 4.3f) << "pushed off to the right";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
