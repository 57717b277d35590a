// The cabin's props under real taps and frames: the drop-down TV and its hatch, the toilet's sign, the stewardess's
// call and answer buttons, and the VIP seat with a passenger in it.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/airport/cabin/call_buttons.hpp"
#include "locations/airport/cabin/toilet_sign.hpp"
#include "locations/airport/cabin/tv.hpp"
#include "locations/airport/cabin/vip_seat.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds small cabin rooms from YAML, taps world points in them, lets frames or seconds pass, then
// reads the props' flags, transforms, colours and colliders. CabinTV builds its room from within
// the test, because the hatch has two starting states; the other fixtures build theirs in the
// constructor, so a test body starts with the room in place. State carries over from one tap to
// the next within a test, so the order of taps matters. Passengers are put into sockets directly
// instead of being dragged there.
class CabinTV : public AirportTest {
protected:
    // The flag sets the hatch's isOn and the set's height together, so the room never starts with
    // the two disagreeing. The screen's own isOn stays false in both cases.
    void Build(bool lowered) {
        // The std::string around the first piece is needed: two plain literals cannot be joined
        // with +.
        Room(std::string(R"(
- name: TV
  at: [0, 1]
  children:
    - name: Hatch
      at: [0, 1.2]
      layer: 8
      BoxCollider2D: {size: [1.6, 0.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCAirportTVDoor: {TV: ../Set, anim: ../Set/Screen, isOn: )") +
             (lowered ? "true" : "false") + R"(}
    - name: Set
      at: [0, )" +
             (lowered ? "-0.338" : "0.535") + R"(]
      children:
        - name: Screen
          layer: 8
          BoxCollider2D: {size: [1.6, 1], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          SpriteRenderer: {sprite: "emoji:📺"}
          MWCAirportTV: {greenButton: ./Light, isOn: false}
          children: [{name: Light}]
)");
    }
    // Local height under the TV object, which stands at y 1: -0.338 here is 0.662 in the world,
    // and the raised 0.535 is 1.535.
    float TVY() { return Find("TV/Set").GetTransform().LocalPosition().y; }
    MWCAirportTV& Screen() { return Component<MWCAirportTV>("TV/Set/Screen"); }
    MWCAirportTVDoor& Hatch() { return Component<MWCAirportTVDoor>("TV/Hatch"); }
};

TEST_F(CabinTV, TheHatchLowersTheTVAndATapOnItRaisesItAgain) {
    Build(false);
    EXPECT_FALSE(Screen().isOn);
    EXPECT_FALSE(Find("TV/Set/Screen/Light").ActiveSelf());
    // The hatch is at 1 + 1.2 = 2.2 in the world. The raised screen's box ends at 1.535 + 0.5 =
    // 2.035, so this point belongs to the hatch alone.
    Tap({0, 2.2f});
    RunFor(0.3f);
    Tap({0, 2.2f}); // the hatch is deaf while it opens
    RunFor(1.0f);
    EXPECT_NEAR(TVY(), -0.338f, 1e-4f);
    EXPECT_NEAR(Find("TV/Hatch").GetTransform().LocalPosition().x, 0.635f, 1e-4f);
    EXPECT_NEAR(Find("TV/Hatch").GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(Screen().isOn);
    EXPECT_TRUE(Find("TV/Set/Screen/Light").ActiveSelf());

    // The lowered screen sits at y 0.662: a tap toggles the picture (off) and starts the raise.
    Tap({0, 0.662f});
    EXPECT_FALSE(Screen().isOn);
    // The flag turns at the tap, while the set is still down; it tells where the TV is heading,
    // not where it is.
    EXPECT_FALSE(Hatch().isOn);
    // The rising screen's box is 1 high, so y 0.8 lies inside it from the start of the raise, when
    // it covers 0.162 to 1.162.
    Tap({0, 0.8f}); // on its way up the screen still toggles, and the raise goes on
    EXPECT_TRUE(Screen().isOn);
    RunFor(1.2f);
    EXPECT_NEAR(TVY(), 0.535f, 1e-4f);
    EXPECT_NEAR(Find("TV/Hatch").GetTransform().LocalScale().x, 1, 1e-4f);
    // Lowering turned the picture on, the first tap off and the second on; the end of the raise
    // must not touch it.
    EXPECT_TRUE(Screen().isOn) << "the picture keeps the screen's last toggle";
    // Closed and hearing taps again.
    Tap({0, 2.2f});
    RunFor(1.2f);
    EXPECT_NEAR(TVY(), -0.338f, 1e-4f);
}

TEST_F(CabinTV, AHatchThatStartsLoweredShowsThePictureWhateverTheScreenSays) {
    // No tap or frame follows in the test itself, so the hatch must have switched the screen on by
    // the time Room returns.
    Build(true);
    EXPECT_TRUE(Screen().isOn);
    EXPECT_TRUE(Find("TV/Set/Screen/Light").ActiveSelf());
}

class ToiletSign : public AirportTest {
protected:
    // The sign starts with isOpen true and locked false, so the first tap on the door closes it
    // and taps alternate from there. Two seats are wired up, one for the open toilet and one for
    // the closed lid.
    ToiletSign() {
        WakePoses();
        Room(R"(
- name: Door
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
- name: Toilet
  at: [0, -2.4]
  layer: 8
  BoxCollider2D: {size: [2, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
- name: Closed lid
  at: [3, -2.4]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
- name: Sign
  at: [4, 3]
  layer: 8
  BoxCollider2D: {size: [1, 0.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportToiletOccupied: {doorClickable: /Door, toiletSeatOpen: /Toilet, toiletSeatClosed: /Closed lid,
                             occupiedIcon: ./Red, freeIcon: ./Green, isOpen: true, locked: false,
                             lockUnlockSound: sounds/door_click}
  children:
    - {name: Red, SpriteRenderer: {sprite: "emoji:🔴"}}
    - {name: Green, SpriteRenderer: {sprite: "emoji:🟢"}}
- {name: Girl, use: characters/girl, at: [-2, -3.4]}
)");
    }
    // Takes the child's name under Sign. A lamp shows its state through the tint of its renderer:
    // red or green when lit, white when not.
    Engine::Color Lamp(const char* name) {
        return Find(std::string("Sign/") + name).Get<Engine::SpriteRenderer>()->GetColor();
    }
    MWCAirportToiletOccupied& Sign() { return Component<MWCAirportToiletOccupied>("Sign"); }
    static constexpr Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
};

TEST_F(ToiletSign, ClosingOnSomebodyLocksAndOpeningFreesIt) {
    // Closing with nobody seated: free, no lock.
    Tap({-4, 0});
    EXPECT_FALSE(Sign().locked);
    EXPECT_EQ(Lamp("Green"), green);
    EXPECT_EQ(Lamp("Red"), white);
    // Without this tap the next one would open the door, and the lock is decided on closing.
    Tap({-4, 0}); // open again

    // Receive seats the girl without a drag; the frames after it let her settle before the door
    // shuts.
    Component<MWSocket>("Toilet").Receive(Thing("Girl"));
    Frames(5);
    Tap({-4, 0});
    EXPECT_TRUE(Sign().locked);
    EXPECT_EQ(Lamp("Red"), red);
    EXPECT_EQ(Lamp("Green"), white);
    // While shut, the sign's own tap unlocks and locks by hand.
    Tap({4, 3});
    // She is still seated here, so a hand unlock wins over the occupied seat until the next tap.
    EXPECT_FALSE(Sign().locked);
    EXPECT_EQ(Lamp("Green"), green);
    Tap({4, 3});
    EXPECT_TRUE(Sign().locked);
    // Opening frees it.
    Tap({-4, 0});
    EXPECT_FALSE(Sign().locked);
    EXPECT_EQ(Lamp("Green"), green);
    // With the door open the sign's tap does nothing.
    Tap({4, 3});
    // Had the tap counted, it would have flipped locked from false to true, as it did with the
    // door shut.
    EXPECT_FALSE(Sign().locked);
}

TEST_F(ToiletSign, SomebodySeatedAfterTheDoorClosedChangesNothing) {
    Tap({-4, 0});
    // Uses the closed lid's socket, the second of the two the sign knows. The seat is filled after
    // the closing tap, so nothing is there to make the sign lock.
    Component<MWSocket>("Closed lid").Receive(Thing("Girl"));
    Frames(5);
    EXPECT_FALSE(Sign().locked);
    Tap({-4, 0});
    EXPECT_FALSE(Sign().locked);
    EXPECT_EQ(Lamp("Green"), green);
}

class CallButtons : public AirportTest {
protected:
    // The links run both ways and are separate: all three call buttons point at Answer, but Answer
    // lists just Call 1 and Call 2. Answer's collider starts disabled, which is why it cannot be
    // tapped before a call.
    CallButtons() {
        Room(R"(
- name: Answer
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Dark, ./Lit], frameSpeed: 0.2, loop: true}
  MWCAirportStuwardessAnswerBtn: {btns: [/Call 1, /Call 2]}
  children: [{name: Dark}, {name: Lit, active: false}]
- name: Call 1
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportStuwardessCallBtn: {btn: /Answer, turnedOnSprite: ./On, turnedOffSprite: ./Off}
  children: [{name: On, active: false}, {name: Off}]
- name: Call 2
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportStuwardessCallBtn: {btn: /Answer, turnedOnSprite: ./On, turnedOffSprite: ./Off}
  children: [{name: On, active: false}, {name: Off}]
- name: Call 3
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportStuwardessCallBtn: {btn: /Answer, turnedOnSprite: ./On, turnedOffSprite: ./Off}
  children: [{name: On, active: false}, {name: Off}]
)");
    }
    bool Lit(const char* call) { return Component<MWCAirportStuwardessCallBtn>(call).isOn; }
};

TEST_F(CallButtons, CallsLightAndBlinkAndOneAnswerPutsOutTheListedOnes) {
    Tap({0, 2}); // dark answer button: deaf
    EXPECT_FALSE(Component<MWCAirportStuwardessAnswerBtn>("Answer").isOn);
    Tap({-3, 0});
    EXPECT_TRUE(Lit("Call 1"));
    EXPECT_TRUE(Find("Call 1/On").ActiveSelf());
    EXPECT_TRUE(Component<MWCAirportStuwardessAnswerBtn>("Answer").isOn);
    Tap({0, 0});
    Tap({3, 0});
    // At 0.2 a frame the second picture shows from 0.2 to 0.4, so 0.3 falls in its middle.
    RunFor(0.3f); // blinking: on its second frame
    EXPECT_TRUE(Find("Answer/Lit").ActiveSelf());
    Tap({-3, 0}); // a lit call button is deaf
    EXPECT_TRUE(Lit("Call 1"));

    Tap({0, 2});
    EXPECT_FALSE(Lit("Call 1"));
    EXPECT_FALSE(Lit("Call 2"));
    EXPECT_TRUE(Lit("Call 3")); // not one of the answer's buttons
    EXPECT_TRUE(Find("Answer/Dark").ActiveSelf());
    EXPECT_FALSE(Find("Answer/Lit").ActiveSelf());
    RunFor(0.5f);
    EXPECT_FALSE(Find("Answer/Lit").ActiveSelf()); // the blinking stopped
    // Back to the state the room started in, so a new call is needed before Answer can be tapped
    // again.
    EXPECT_FALSE(Find("Answer").Get<Engine::Collider2D>()->Enabled());
    Tap({-3, 0}); // dark again, and calling again
    EXPECT_TRUE(Lit("Call 1"));
}

class VIPSeat : public AirportTest {
protected:
    // The seat starts upright: Sit is lit with its collider off, Lie is dark and can be tapped.
    // With VIP at (0, -1), the buttons are at (4, 2) and (5, 2) in the world. The cup carries the
    // same socket tag as the places, so the tag alone does not keep it out.
    VIPSeat() {
        WakePoses();
        Room(R"(
- name: VIP
  at: [0, -1]
  MWCAirportVIPSeat: {seatBtn: ./Sit, layBtn: ./Lie, seatSeating: ./Upright, seatLaying: ./Reclined,
                      seatPockets: ./Pocket, seatSeatingSprite: ./Upright picture, seatLayingSprite: ./Reclined picture,
                      seatOnSpr: ./Sit/On, seatOffSpr: ./Sit/Off, layOnSpr: ./Lie/On, layOffSpr: ./Lie/Off}
  children:
    - name: Sit
      at: [4, 3]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true, enabled: false}
      MWClickableObject: {actAsBackground: false}
      children: [{name: On}, {name: Off, active: false}]
    - name: Lie
      at: [5, 3]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children: [{name: On, active: false}, {name: Off}]
    - {name: Upright picture}
    - {name: Reclined picture, active: false}
    - {name: Pocket, at: [3.448, 0]}
    - name: Upright
      children:
        - name: Place
          layer: 8
          BoxCollider2D: {size: [2, 2], isTrigger: true}
          MWSocket: {socketTag: {name: Default\CharSitArea}}
    - name: Reclined
      active: false
      children:
        - name: Place
          layer: 8
          BoxCollider2D: {size: [3, 1], isTrigger: true}
          MWSocket: {socketTag: {name: Default\CharSitArea}}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Cup, use: toys/draggable, at: [-2, -3], with: {id: 1, picture: "emoji:☕", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    }
    MWSocket& Upright() { return Component<MWSocket>("VIP/Upright/Place"); }
    // Also used while its parent is hidden, so the lookup has to find inactive objects.
    MWSocket& Reclined() { return Component<MWSocket>("VIP/Reclined/Place"); }
};

TEST_F(VIPSeat, ThePassengerGoesWithTheSeatEitherWay) {
    Upright().Receive(Thing("Girl"));
    Frames(5);
    Tap({5, 2});
    // No time is run after the tap, so the passenger has to change places as part of it, not in
    // the later check.
    EXPECT_TRUE(Reclined().Contains(Thing("Girl")));
    EXPECT_FALSE(Find("VIP/Upright").ActiveSelf());
    EXPECT_TRUE(Find("VIP/Reclined picture").ActiveSelf());
    // The pocket shifts by 3.448 - 2.238 = 1.21 to the left, and sitting up must bring it back
    // exactly.
    EXPECT_NEAR(Find("VIP/Pocket").GetTransform().LocalPosition().x, 2.238f, 1e-4f);
    EXPECT_TRUE(Find("VIP/Lie/On").ActiveSelf());
    EXPECT_FALSE(Find("VIP/Lie").Get<Engine::Collider2D>()->Enabled());
    Tap({5, 2}); // the lit button is deaf
    Tap({4, 2});
    EXPECT_TRUE(Upright().Contains(Thing("Girl")));
    EXPECT_NEAR(Find("VIP/Pocket").GetTransform().LocalPosition().x, 3.448f, 1e-4f);
}

TEST_F(VIPSeat, TheLateCheckCarriesAPassengerFromTheHiddenPlaceButNoCup) {
    Tap({5, 2}); // reclined; the check comes in 1 s
    // The place is shown just long enough to take the girl, then hidden again. The seat was empty
    // at the tap, so only the delayed check can move her.
    Find("VIP/Upright").SetActive(true);
    Upright().Receive(Thing("Girl"));
    Find("VIP/Upright").SetActive(false);
    RunFor(1.2f);
    EXPECT_TRUE(Reclined().Contains(Thing("Girl")));

    Tap({4, 2}); // upright; the cup lands in the hidden reclined place
    Find("VIP/Reclined").SetActive(true);
    // Takes the girl out before the cup goes in, so the cup is what the check has to deal with in
    // this place.
    Reclined().Discard(Thing("Girl"));
    Reclined().Receive(Thing("Cup"));
    Find("VIP/Reclined").SetActive(false);
    RunFor(0.4f);
    EXPECT_TRUE(Reclined().Contains(Thing("Cup")));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
