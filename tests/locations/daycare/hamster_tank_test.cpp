// The hamster tank: the camera's glide into it and the hidden buttons, the rim that drops things in, the wheel, and
// the cameras that follow the daycare's rewards.
#include <gtest/gtest.h>

#include "daycare_fixture.hpp"
#include "engine/tween/tween.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/daycare/gift_camera.hpp"
#include "locations/daycare/hamster_tank/hamster_wheel.hpp"
#include "locations/daycare/hamster_tank/tank_camera.hpp"
#include "locations/daycare/hamster_tank/tank_rim.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class TankCameraTest : public DaycareTest {
protected:
    // The controller gets the camera after loading, since the room file does not name it, and
    // before the two frames that follow. The viewing point is (2, 1), and the tests count on the
    // eye starting at x 0.
    void SetUp() override {
        LoadRoom(R"(
- name: Tank view
  MWCDaycareHamsterTankCameraController: {_roomInformations: {RoomName: HamsterTank}, _initialPosition: [2, 1]}
  MWCDaycareCharControler: {}
- {name: TopCornerButtons}
)");
        eye = &Find("Camera");
        Component<MWCDaycareHamsterTankCameraController>("Tank view")._mainCameraObject = Ref<Engine::SceneObject>(eye);
        Frames(2);
    }
    Vec3 Eye() const { return eye->GetTransform().Position(); }

    Engine::SceneObject* eye = nullptr;
};

// The times add up: at 0.45 s the half second of waiting is not over; at 1.0 s half of the
// one-second glide is done, so the eye is at half of (2, 1); at 1.55 s it has arrived.
TEST_F(TankCameraTest, HalfASecondAfterEnteringTheTankTheCameraGlidesToItsViewingPointInASecond) {
    EnterRoom("HamsterTank");
    RunFor(0.45f);
    EXPECT_NEAR(Eye().x, 0, 1e-3f) << "it waits";
    RunFor(0.55f);
    EXPECT_NEAR(Eye().x, 1, 0.1f) << "half way";
    EXPECT_NEAR(Eye().y, 0.5f, 0.05f);
    RunFor(0.55f);
    EXPECT_NEAR(Eye().x, 2, 1e-3f);
    EXPECT_NEAR(Eye().y, 1, 1e-3f);
    EXPECT_NEAR(Eye().z, -10, 1e-3f) << "its depth stays";
    RunFor(0.5f);
    EXPECT_NEAR(Eye().x, 2, 1e-3f) << "and it stays there";
}

// Three cases share one room: leaving at 0.3 s, within the wait; leaving at 1 s, in mid-glide; and
// a change between two other rooms while something else moves the camera.
TEST_F(TankCameraTest, LeavingTheTankBeforeOrDuringTheGlideStopsIt) {
    EnterRoom("HamsterTank");
    RunFor(0.3f);
    EnterRoom("Hall");
    // Two seconds outlast the wait and the glide together, 1.5 s, so a glide that still set off
    // would show.
    RunFor(2);
    EXPECT_NEAR(Eye().x, 0, 1e-3f) << "left before it set off";

    EnterRoom("HamsterTank");
    RunFor(1);
    ASSERT_EQ(Engine::Tween::Count(*eye), 1) << "gliding";
    EnterRoom("Hall");
    EXPECT_EQ(Engine::Tween::Count(*eye), 0);

    Engine::Tween::Move(*eye, {-3, 0, -10}, 1); // any move of the camera after a visit
    // The controller did not start this move, and neither Hall nor Kitchen is the tank, yet the
    // change of room ends it. Code that moves the camera by a tween has to reckon with that.
    EnterRoom("Kitchen");
    EXPECT_EQ(Engine::Tween::Count(*eye), 0);
}

TEST_F(TankCameraTest, TheTopCornerButtonsHideInTheTankAndShowInEveryOtherRoom) {
    Engine::SceneObject& buttons = Named("TopCornerButtons");
    EnterRoom("HamsterTank");
    EXPECT_FALSE(buttons.ActiveSelf());
    EnterRoom("Kitchen");
    EXPECT_TRUE(buttons.ActiveSelf());
}

// The rim's socket leaves a thing where it was let go, as both anchors are off;
// MWCDaycareHamstertankBorder then moves it and makes it a child of Ground. Ground stands at the
// origin, so 416 and 1.6 are the same in the world and inside it.
TEST_F(DaycareTest, AThingLetGoOnTheRimDropsOntoTheTanksGround) {
    Room(R"(
- {name: Ground}
- name: Rim
  use: toys/socket
  at: [0, 2]
  with: {id: 900, tag: Daycare\TankRim, size: [6, 0.6], capacity: -1}
  MWSocket: {GoToAnchorX: false, GoToAnchorY: false, MoveToAnimation: false}
  MWCDaycareHamstertankBorder: {graund: /Ground}
- {name: Carrot, use: toys/draggable, at: [-3, -3], with: {id: 901, picture: "emoji:🥕", tags: [{socketTag: {name: Daycare\TankRim}}]}}
)");
    Seat("Carrot", "Rim");
    const Vec3 at = Named("Carrot").GetTransform().Position();
    EXPECT_NEAR(at.x, 416, 1e-3f);
    EXPECT_NEAR(at.y, 1.6f, 1e-3f);
    EXPECT_EQ(Named("Carrot").GetTransform().Parent(), &Named("Ground").GetTransform());
    // The new parent does not take the thing out of the socket, so code that reads Count still
    // sees one.
    EXPECT_EQ(Component<MWSocket>("Rim").Count(), 1) << "the rim still counts it";
}

TEST_F(DaycareTest, ATapOnTheWayOutMakesEveryFingerLetGo) {
    Room(R"(
- name: Ladder
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDaycareTankEnterExit: {}
- {name: Carrot, use: toys/draggable, at: [-3, 0], with: {id: 901, picture: "emoji:🥕"}}
)");
    // Finger 2 stays down through the tap and is lifted only after the second count, so the 0
    // comes from the exit and not from the finger.
    TouchScript::Down(2, Pixel({-3, 0}));
    Frames(20);
    ASSERT_EQ(camera->GetNumberOfInputs(), 1u) << "the carrot is held";
    Tap({4, 0});
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);
    TouchScript::Up(2, Pixel({-3, 0}));
}

constexpr const char* WheelRoom = R"(
- {name: Wheel}
- name: Wheel place
  use: toys/socket
  with: {id: 900, tag: Pets\PetSitArea, size: [2, 2]}
  MWCDaycareHamsterwheelAnim: {sprite: /Wheel}
- {name: Hamster, use: toys/draggable, at: [-3, -3], with: {id: 901, picture: "emoji:🐹", tags: [{socketTag: {name: Pets\PetSitArea}}]}}
)";

TEST_F(DaycareTest, TheWheelWhirrsWhileAHamsterIsInItAndRunsDownWhenItLeaves) {
    LoadRoom(WheelRoom);
    const Ref<Engine::AudioClip> rattle = Clip("rattle");
    Component<MWCDaycareHamsterwheelAnim>("Wheel place").sound = rattle;
    Frames(2);
    Seat("Hamster", "Wheel place");
    EXPECT_TRUE(Sounding(rattle));
    float before = Z("Wheel");
    for (int i = 0; i < 3; ++i) {
        RunFor(0.05f);
        const float now = Z("Wheel");
        // When the angle wraps, the new reading is lower than the last: from 170 to -165 is -335,
        // and adding 360 gives the 25 degrees turned.
        const float turned = now - before + (now < before ? 360 : 0);
        EXPECT_GT(turned, 5) << "counter-clockwise, on and on";
        before = now;
    }
    Empty("Wheel place");
    EXPECT_FALSE(Sounding(rattle)) << "silent at once";
    RunFor(0.12f);
    const float rest = Z("Wheel");
    RunFor(0.5f);
    EXPECT_NEAR(Z("Wheel"), rest, 1e-3f) << "at rest within a tenth of a second";
}

// No Frames call stands between loading and seating, unlike in the test above, so this covers a
// socket that is filled before the wheel starts.
TEST_F(DaycareTest, AHamsterAlreadyInTheWheelWhenTheRoomStartsSetsItWhirring) {
    LoadRoom(WheelRoom);
    Seat("Hamster", "Wheel place"); // as the save puts it back, before the wheel has started
    const float before = Z("Wheel");
    RunFor(0.05f);
    EXPECT_TRUE(Component<MWCDaycareHamsterwheelAnim>("Wheel place").Turning());
    EXPECT_NE(Z("Wheel"), before);
}

// A day's toy of the calendar, whose room is the kitchen.
constexpr const char* DayToy = R"(
- name: Ball
  use: toys/draggable
  with: {id: 900, picture: "emoji:🔮"}
  MWDayGiftItem: {RoomTag: {RoomName: Kitchen}}
  MWCDaycareDailyGiftCamera: {}
)";

class GiftCameraTest : public DaycareTest {
protected:
    // With no current room the name is empty, so a comparison fails with a message instead of
    // reading through null.
    std::string Shown() const { return camera->CurrentRoom() ? camera->CurrentRoom()->RoomName : ""; }
};

// The argument of AllocateGift decides: with false the toy comes out as a show and takes the
// camera along, with true it is given back quietly, as in the next test.
TEST_F(GiftCameraTest, ADayToyThatComesOutTakesTheCameraToTheMiddleOfItsRoom) {
    Room(DayToy);
    ASSERT_EQ(Shown(), "Hall");
    Engine::SceneObject& ball = Named("Ball");
    ball.SetActive(true);
    ball.Get<Features::MWDayGiftItem>()->AllocateGift(false);
    Frames(2);
    EXPECT_EQ(Shown(), "Kitchen");
    EXPECT_NEAR(CameraX(), 30, 1e-3f);
    EXPECT_NEAR(camera->CameraXPositionTarget(), 30, 1e-3f) << "its next slide goes on from there";
}

TEST_F(GiftCameraTest, ADayToyGivenBackWithoutAShowLeavesTheCameraWhereItIs) {
    Room(DayToy);
    Engine::SceneObject& ball = Named("Ball");
    ball.SetActive(true);
    ball.Get<Features::MWDayGiftItem>()->AllocateGift(true); // as every start gives back the toys of earlier days
    Frames(2);
    EXPECT_EQ(Shown(), "Hall");
}

// A hidden gift of the attic and the camera that watches it.
std::string HiddenGift(const std::string& name) {
    // The watcher is an object of its own, active from the start, while the gift it points to
    // begins inactive. The name goes into both the path and the gift, so the two agree.
    return "- {name: Watcher " + name + ", MWCDaycareGiftCamera: {giftItem: \"/" + name +
           "#MWGiftItem\"}}\n- {name: " + name +
           R"(, active: false, use: toys/draggable, with: {id: 900, picture: "emoji:🌟"}, MWGiftItem: {type: Nothing, RoomTag: {RoomName: Attic}}}
)";
}

TEST_F(GiftCameraTest, AHiddenGiftRestoredFromTheSaveLeavesTheCameraWhereItIs) {
    Room(HiddenGift("Seed"));
    Named("Seed").Get<Features::MWGiftItem>()->InstantUnlock();
    Frames(2);
    EXPECT_EQ(Shown(), "Hall");
}

// Unlock takes the camera along where InstantUnlock, above, does not. The check is on the camera's
// target, not on the place it has reached.
TEST_F(GiftCameraTest, AHiddenGiftThePlayerUnlocksTakesTheCameraToTheMiddleOfItsRoom) {
    Room(HiddenGift("Seed"));
    Named("Seed").Get<Features::MWGiftItem>()->Unlock(-1, {0, 0, 0});
    Frames(2);
    EXPECT_EQ(Shown(), "Attic");
    EXPECT_NEAR(camera->CameraXPositionTarget(), 55, 0.01f);
}

// The rooms are made here and sent through onRoomChanged by hand. The word hamster counts with or
// without a capital, and the target becomes the middle, (100 + 140) / 2 = 120. The watcher has no
// gift and needs none for this.
TEST_F(GiftCameraTest, InAHamsterRoomOfAnyLettersTheCameraIsHeldAtItsMiddle) {
    Room(R"(- {name: Watcher, MWCDaycareGiftCamera: {}})");
    for (const char* name : {"HamsterTank", "Big hamster cage"}) {
        Core::RoomInformations room;
        room.RoomName = name;
        room.leftLimit = 100;
        room.rightLimit = 140;
        // Setting the position sets the target too, as the 7 below shows, so the second name
        // cannot pass on the 120 left by the first.
        camera->SetCameraXPosition(0);
        camera->onRoomChanged(room);
        EXPECT_NEAR(camera->CameraXPositionTarget(), 120, 1e-3f) << name;
    }
    Core::RoomInformations other;
    other.RoomName = "Kitchen";
    camera->SetCameraXPosition(7);
    camera->onRoomChanged(other);
    EXPECT_NEAR(camera->CameraXPositionTarget(), 7, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
