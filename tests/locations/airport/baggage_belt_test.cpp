// The baggage belt under real fingers: the check's verdict on what a suitcase holds, the lever's detents and swipes,
// the left end that sends a case down into the main hall, and the beacon that turns green, red and yellow.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/bags/suitcase.hpp"
#include "locations/airport/baggage_room/baggage_belt.hpp"
#include "locations/airport/baggage_room/scanner_beacon.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEScannedSuitcase;

TEST(LuggageCheck, ForbiddenFragmentsMatchInAnyCase) {
    const std::vector<std::string> forbidden{"Knife", "bomb"};
    struct Case {
        const char* name;
        bool forbidden;
    } cases[] = {{"Kitchen knife", true}, {"BOMBastic toy", true}, {"Teddy", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(MWCAirportLuggageCheck::IsForbidden(c.name, forbidden), c.forbidden) << c.name;
    EXPECT_FALSE(MWCAirportLuggageCheck::IsForbidden("knife", {""}));
}

class Belt : public AirportTest {
protected:
    void SetUp() override {
        Room(R"(
- name: Belt
  at: [0, -2.2]
  layer: 8
  BoxCollider2D: {size: [12, 1.6], offset: [0, 0.5], isTrigger: true}
  MWIdentifier: {ID: 22990}
  MWSocket: {socketTag: {name: Bags\Suitcase}, maxAcceptedItems: -1, GoToAnchorY: true}
- name: Check
  MWCAirportLuggageCheck: {conveyorSocket: /Belt, forbiddenNames: [knife], mostLeftPosition: -5, minPos: -6,
                           maxPos: 5, speed: 4, mainHallwayPos: [6, 2, 0]}
- name: Lever
  at: [0, 2.5]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportConveyorLever: {luggageCheck: /Check, buttonPositions: [[-1, 2.5, 0], [0, 2.5, 0], [1, 2.5, 0]]}
  children: [{name: Left, active: false}, {name: Middle}, {name: Right, active: false}]
- name: Beacon
  at: [2, -1.5]
  BoxCollider2D: {size: [1, 3], isTrigger: true}
  MWCAirportRotatingLight: {conveyorSocket: /Belt, lightToRotate: ./Turning, rotateTime: 1}
  MWCAirportRotatingLightSaver: {conveyorSocket: /Belt}
  children: [{name: Turning}]
- name: Blue Suitcase
  use: bags/suitcase
  at: [-3, -3.4]
  with: {id: 22991, inside_id: 22992}
  MWDraggableObject: {socketTags: [{socketTag: {name: Bags\Suitcase}}]}
- name: Kitchen knife
  use: toys/draggable
  at: [4, -3.4]
  with: {id: 22993, picture: "emoji:🔪", size: [0.5, 0.5], tags: [{socketTag: {name: Bags\Suitcase}}]}
)");
    }
    MWEScannedSuitcase& Case() { return Component<MWEScannedSuitcase>("Blue Suitcase"); }
    MWSocket& BeltSocket() { return Component<MWSocket>("Belt"); }
    MWCAirportLuggageCheck& Check() { return Component<MWCAirportLuggageCheck>("Check"); }
    MWCAirportConveyorLever& Lever() { return Component<MWCAirportConveyorLever>("Lever"); }
    MWCAirportRotatingLight& Beacon() { return Component<MWCAirportRotatingLight>("Beacon"); }
    void OnBelt() {
        ASSERT_TRUE(BeltSocket().Receive(Thing("Blue Suitcase")));
        Frames(20);
    }
};

TEST_F(Belt, AnEmptyCaseIsFineAndOneHoldingAKnifeIsNot) {
    OnBelt();
    EXPECT_TRUE(Case().isOk);
    EXPECT_TRUE(Case().triggerCollider->Enabled());
    EXPECT_TRUE(Named("Verdict").ActiveSelf()); // a case without a verdict picture is given one
    BeltSocket().Remove(Thing("Blue Suitcase"));
    Frames(2);
    EXPECT_FALSE(Case().triggerCollider->Enabled());
    EXPECT_FALSE(Named("Verdict").ActiveSelf());
    EXPECT_FALSE(Check().hasLuggage);
    ASSERT_TRUE(Case().Socket()->Receive(Thing("Kitchen knife")));
    Frames(20);
    OnBelt();
    EXPECT_FALSE(Case().isOk);
}

// On the belt a case's verdict stands beside it, at its local x -1.72, and goes back to 0 as the case leaves; the
// belt's socket, wherever it was moved meanwhile, goes back to where it stood at start.
TEST_F(Belt, TheVerdictStandsBesideTheCaseOnTheBeltAndTheSocketGoesBackAsItLeaves) {
    const Vec3 start = BeltSocket().GetTransform().Position();
    OnBelt();
    const Vec3 beside = Named("Verdict").GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(beside.x, -1.72f);
    BeltSocket().GetTransform().SetPosition(start + Vec3{0.4f, 0.3f, 0});
    BeltSocket().Remove(Thing("Blue Suitcase"));
    const Vec3 off = Named("Verdict").GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(off.x, 0);
    EXPECT_FLOAT_EQ(off.y, beside.y) << "only x moves";
    EXPECT_EQ(BeltSocket().GetTransform().Position(), start);
    EXPECT_EQ(Check().socketStartPos, start);
}

TEST_F(Belt, WhatIsNoSuitcaseIsNotTaken) {
    EXPECT_FALSE(BeltSocket().Receive(Thing("Kitchen knife")));
    EXPECT_EQ(BeltSocket().Count(), 0);
}

TEST_F(Belt, TheLeverRunsStopsAndSpringsBackWhenTheRoomChanges) {
    OnBelt();
    const float x0 = Thing("Blue Suitcase").WorldPositionX();
    Tap({1, 2.5f}); // the right detent
    EXPECT_EQ(Lever().Shown(), 2);
    RunFor(0.25f);
    EXPECT_GT(Thing("Blue Suitcase").WorldPositionX(), x0 + 0.5f);
    Tap({0, 2.5f});
    EXPECT_EQ(Lever().Shown(), 1);
    const float x1 = Thing("Blue Suitcase").WorldPositionX();
    RunFor(0.25f);
    EXPECT_NEAR(Thing("Blue Suitcase").WorldPositionX(), x1, 1e-4f);
    // A swipe right from the middle runs it right; the room changing stops it and the lever shows the middle.
    TouchScript::Down(1, Pixel({-0.2f, 2.5f}));
    Frames(1);
    EXPECT_EQ(Lever().Shown(), 1);
    TouchScript::Move(1, Pixel({0.3f, 2.5f}));
    Frames(1);
    TouchScript::Up(1, Pixel({0.3f, 2.5f}));
    Frames(2);
    EXPECT_EQ(Lever().Shown(), 2);
    EXPECT_TRUE(Check().holdingRight);
    Core::MWCameraManager::Instance->onRoomChanged.Raise(Core::RoomInformations{});
    EXPECT_EQ(Lever().Shown(), 1);
    EXPECT_FALSE(Check().holdingRight);
    Tap({1, 2.5f}); // and the same detent works again
    EXPECT_TRUE(Check().holdingRight);
}

TEST_F(Belt, RunningLeftSendsTheCaseToTheHallAndTheBeaconFollowsTheVerdict) {
    ASSERT_TRUE(Case().Socket()->Receive(Thing("Kitchen knife")));
    Frames(20);
    OnBelt();
    Tap({1, 2.5f});
    RunFor(1.25f); // under the beacon
    Tap({0, 2.5f});
    EXPECT_EQ(Beacon().Shows(), 2); // red: the knife
    EXPECT_EQ(Beacon().luggages, 1);
    Tap({-1, 2.5f});
    RunFor(3);
    EXPECT_FALSE(BeltSocket().Contains(Thing("Blue Suitcase")));
    EXPECT_NEAR(Thing("Blue Suitcase").WorldPositionX(), 6, 0.01f);
    EXPECT_LT(Thing("Blue Suitcase").WorldPositionY(), 0); // fallen to the floor
    EXPECT_EQ(Beacon().Shows(), 0);
    EXPECT_EQ(Beacon().luggages, 0);
}

TEST_F(Belt, ACaseBroughtBackOnTheBeltIsCheckedAndCarried) {
    ASSERT_TRUE(Case().Socket()->Receive(Thing("Kitchen knife")));
    Frames(20);
    OnBelt();
    Case().isOk = true;
    Case().triggerCollider->SetEnabled(false);
    Check().hasLuggage = false;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Case().isOk);
    EXPECT_TRUE(Case().triggerCollider->Enabled());
    EXPECT_TRUE(Check().hasLuggage);
}

TEST_F(Belt, TheBeltPushesNoCasePastItsEnds) {
    OnBelt();
    Tap({1, 2.5f});
    RunFor(3); // from -3 at 4 a second: held at the right end
    EXPECT_NEAR(Thing("Blue Suitcase").WorldPositionX(), 5, 0.1f);
    Tap({0, 2.5f});
    Check().mostLeftPosition = -100; // nothing leaves: the left end holds it
    Tap({-1, 2.5f});
    RunFor(4);
    EXPECT_NEAR(Thing("Blue Suitcase").WorldPositionX(), -6, 0.1f);
    EXPECT_TRUE(BeltSocket().Contains(Thing("Blue Suitcase")));
}

TEST_F(Belt, TheBeaconIsBoundToTheBeltAgainAfterALoad) {
    Beacon().conveyorSocket = {};
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Beacon().conveyorSocket.Get(), &BeltSocket());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
