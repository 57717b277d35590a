// The gift store's door under real carrying: it opens for a doll carried up to it, closes once the last doll has
// gone, and lets each movement play to its end.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/gift_store/door_sensor.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The door opens in a second and closes in half a second; the doorway in front of it at x 0 senses dolls.
constexpr const char* DoorRoom = R"(
- name: Door
  at: [0, 0]
  Animator:
    controller:
      name: Door
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5, tracks: [{property: rotation.z, keys: [{time: 0, value: 0}, {time: 0.5, value: 0}]}]}}
        - {name: Interactive, clip: {name: Interactive, length: 1, tracks: [{property: rotation.z, keys: [{time: 0, value: 0}, {time: 1, value: 0}]}]}}
  MWCMallAnim: {anim: ., loop: false}
- name: Doorway
  at: [0, -1.5]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWIdentifier: {ID: 930}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 0}
- name: Sensor
  MWCBrisko1DetectCharacter: {socket: {_target: /Doorway, _objectId: 930}, animManager: "/Door#MWCMallAnim"}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 931}}
- {name: Boy, use: characters/boy, at: [4, -3.4], MWIdentifier: {ID: 932}}
- {name: Box, use: toys/draggable, at: [-2, -3], with: {id: 933, picture: "emoji:📦", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)";

class GiftStoreDoorTest : public LocationTest {
protected:
    GiftStoreDoorTest() {
        WakePoses();
        Room(DoorRoom);
        Frames(3);
    }
    bool Open() { return Named("Door").Get<Engine::Animator>()->IsInState("Interactive"); }
    MWCBrisko1DetectCharacter& Sensor() { return Component<MWCBrisko1DetectCharacter>("Sensor"); }
    void Lift(const char* who) { Press(Thing(who).WorldPosition()); }
    // Brings what the finger holds over the doorway and moves it about there a little.
    void OverTheDoorway(const char* who) {
        BringTo(Thing(who), {0, -1.5f});
        DragTo(finger + Vec2{0.3f, 0}, 2);
    }
};

TEST_F(GiftStoreDoorTest, ADollCarriedUpOpensItAndCarriedAwayClosesItOnceTheOpeningHasPlayed) {
    Lift("Girl");
    OverTheDoorway("Girl");
    EXPECT_TRUE(Open()) << "the door opens at once";
    BringTo(Thing("Girl"), {-5, 1});
    RunFor(0.5f);
    EXPECT_TRUE(Open()) << "the opening plays to its end first";
    RunFor(0.7f);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Sensor().isOnCd) << "and the closing plays out too";
    RunFor(0.6f);
    EXPECT_FALSE(Sensor().isOnCd);
    Release();
}

TEST_F(GiftStoreDoorTest, InAndOutQuicklyClosesOnlyIfNobodyIsThereWhenTheOpeningEnds) {
    Lift("Girl");
    OverTheDoorway("Girl");
    BringTo(Thing("Girl"), {-5, 1});
    OverTheDoorway("Girl"); // back before the opening has played
    RunFor(1.3f);
    EXPECT_TRUE(Open()) << "she is there when the opening ends: the waiting close does nothing";
    EXPECT_FALSE(Sensor().CloseWaiting());
    // Let go over the doorway: the socket reports it as her leaving, and the door closes once the second opening,
    // which her coming back had asked for, has played.
    Release();
    EXPECT_TRUE(Sensor().characters.empty());
    EXPECT_TRUE(Sensor().CloseWaiting());
    EXPECT_TRUE(Open());
    RunFor(1);
    EXPECT_FALSE(Open());
}

TEST_F(GiftStoreDoorTest, ADollStandingThereKeepsItOpenAndOtherThingsNeverMoveIt) {
    Lift("Box");
    OverTheDoorway("Box");
    RunFor(0.3f);
    EXPECT_FALSE(Open()) << "a box is no doll";
    Release();
    RunFor(1);

    Lift("Girl");
    OverTheDoorway("Girl");
    RunFor(1.2f);
    ASSERT_TRUE(Open());
    // While she is held there the boy comes and goes; the door stays open.
    TouchScript::Down(2, Pixel(Thing("Boy").WorldPosition()));
    Frames(2);
    for (Vec2 at : {Vec2{1, -1.5f}, Vec2{5, 1}}) {
        TouchScript::Move(2, Pixel(at + Vec2{0, -0.8f}));
        Frames(4);
    }
    RunFor(1.5f);
    EXPECT_TRUE(Open());
    TouchScript::Up(2, Pixel(Vec2{5, 0.2f}));
    Frames(2);
    BringTo(Thing("Girl"), {-5, 1});
    RunFor(0.3f);
    EXPECT_FALSE(Open());
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
