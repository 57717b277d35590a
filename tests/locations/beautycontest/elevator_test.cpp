// The elevator between the stage and the prop room: each room's button sends it to the other end with what lies on
// its deck; it is busy from the press on, waits for a falling thing to settle, puts back what sticks out over the
// deck's edges, and a save or a load parks it at the end it stands at, its hole's mask at its own order.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beautycontest/prop_room/elevator.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Elevator = R"(
- name: Elevator
  MWIdentifier: {ID: 77400}
  MWCBeautyContestElevator:
    elevatorMoveDurationProp: 0.5
    elevatorMoveDurationStage: 0.5
    elevatorStage: {_target: "/Stage lift"}
    elevatorProproom: {_target: "/Prop lift"}
    goToStage: {_target: "/To the stage"}
    goToProp: {_target: "/To the prop room"}
    rElevatorPositionUpStage: {_target: "/Stage up#Transform"}
    rElevatorPositionDownStage: {_target: "/Stage down#Transform"}
    rElevatorPositionUpProp: {_target: "/Prop up#Transform"}
    rElevatorPositionDownProp: {_target: "/Prop down#Transform"}
    rElevatorContentsPlaceholderStage: {_target: "/Stage lift/Spot#Transform"}
    rElevatorContentsPlaceholderProp: {_target: "/Prop lift/Spot#Transform"}
    rElevatorContents: {_target: "/Stage lift/Spot/Contents#Transform"}
    rButtonStage: {_target: "/Stage button#MWClickableObject"}
    rButtonProproom: {_target: "/Prop button#MWClickableObject"}
    rHoleMask: {_target: "/Mask#SpriteRenderer"}
    maskMaxSortingOrder: 900
- {name: Stage up, at: [-3, 0.5], MWIdentifier: {ID: 77401}}
- {name: Stage down, at: [-3, -3.5], MWIdentifier: {ID: 77402}}
- {name: Prop up, at: [3, 6], MWIdentifier: {ID: 77403}}
- {name: Prop down, at: [3, 0.5], MWIdentifier: {ID: 77404}}
- name: Stage lift
  at: [-3, 0.5]
  MWIdentifier: {ID: 77405}
  children:
    - name: Spot
      MWIdentifier: {ID: 77406}
      children:
        - name: Contents
          MWIdentifier: {ID: 77407}
          children:
            - {name: Deck, layer: 9, EdgeCollider2D: {points: [[-1.5, 0], [1.5, 0]]}, MWPlacementCollider: {}, MWIdentifier: {ID: 77408}}
- name: Prop lift
  at: [3, 6]
  MWIdentifier: {ID: 77409}
  children: [{name: Spot, MWIdentifier: {ID: 77410}}]
- {name: Stage button, use: toys/tappable, at: [-6, 2], with: {picture: "emoji:🔽"}, MWIdentifier: {ID: 77411}}
- {name: Prop button, use: toys/tappable, at: [6, 2], with: {picture: "emoji:🔼"}, MWIdentifier: {ID: 77412}}
- {name: Mask, SpriteRenderer: {sprite: "emoji:⬛", sortingOrder: -900}, MWIdentifier: {ID: 77413}}
- {name: To the stage, MWIdentifier: {ID: 77414}}
- {name: To the prop room, active: false, MWIdentifier: {ID: 77415}}
)";

class ElevatorTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Elevator);
        lift = &Component<MWCBeautyContestElevator>("Elevator");
    }
    Vec3 At(const char* path) { return Find(path).GetTransform().Position(); }
    bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
    // The resting state: the end, both platforms, where the deck rides and which arrows show.
    void ExpectAtRest(bool up) {
        EXPECT_EQ(lift->isUp, up);
        EXPECT_FALSE(lift->isMoving);
        EXPECT_TRUE(Near(At("Stage lift"), At(up ? "Stage up" : "Stage down")));
        EXPECT_TRUE(Near(At("Prop lift"), At(up ? "Prop up" : "Prop down")));
        EXPECT_EQ(Named("Contents").GetTransform().Parent(),
                  &Find(up ? "Stage lift/Spot" : "Prop lift/Spot").GetTransform());
        EXPECT_TRUE(Find("To the stage").ActiveSelf());
        EXPECT_EQ(Find("To the prop room").ActiveSelf(), !up);
        EXPECT_TRUE(Component<Engine::EdgeCollider2D>("Deck").Enabled());
        EXPECT_EQ(Component<Engine::SpriteRenderer>("Mask").SortingOrder(), -900);
    }
    MWCBeautyContestElevator* lift = nullptr;
};

TEST_F(ElevatorTest, EitherButtonTakesAnEmptyElevatorToTheOtherEndAndBothLeadToTheSameRest) {
    Tap({6, 2}); // the prop room's button, from up
    EXPECT_TRUE(lift->isMoving);
    EXPECT_FALSE(Find("To the stage").ActiveSelf());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Mask").SortingOrder(), 900);
    EXPECT_TRUE(Near(At("Stage lift"), At("Stage down"))); // the other platform is there at once
    RunFor(0.6f);
    ExpectAtRest(false);
    Tap({-6, 2}); // the stage's button, from down
    EXPECT_TRUE(Find("To the stage").ActiveSelf());
    EXPECT_FALSE(Find("To the prop room").ActiveSelf());
    RunFor(0.6f);
    ExpectAtRest(true);
    Tap({-6, 2}); // the stage's button, from up
    RunFor(0.2f);
    Tap({6, 2}); // during the ride: ignored
    RunFor(0.6f);
    ExpectAtRest(false);
}

TEST_F(ElevatorTest, AFallingThingIsSetOnTheDeckAndTheElevatorWaitsForItBusyFromThePressOn) {
    Room(R"(- {name: Box, use: toys/draggable, at: [-3, 2], with: {id: 77416, picture: "emoji:📦", size: [1, 1]}})");
    auto& box = Thing("Box");
    box.GetTransform().SetParent(&Named("Deck").GetTransform(), true);
    const Ref<Engine::Rigidbody2D> body = box.Physics()->Rigidbody2D();
    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    body->SetVelocity({0, -1}); // still falling onto the deck
    TouchScript::Down(1, Pixel({-6, 2}));
    Frames(1);
    EXPECT_TRUE(lift->isMoving); // busy although it still waits for the box
    EXPECT_NEAR(box.LocalPositionY(), 0.5f + MWCBeautyContestElevator::FallLift, 0.05f);
    TouchScript::Up(1, Pixel({-6, 2}));
    Frames(2);
    Tap({6, 2}); // a second press meanwhile starts nothing
    RunFor(2);
    ExpectAtRest(false);
    EXPECT_EQ(box.GetTransform().Parent()->Owner().Name(), "Deck");
    EXPECT_TRUE(body->IsKinematic()); // it rode frozen
    EXPECT_NEAR(box.WorldPositionY(), At("Prop down").y + 0.5f, 0.05f);
}

TEST_F(ElevatorTest, AThingStickingOutOverTheDeckIsPutBackInItsMiddleBeforeTheRide) {
    Room(R"(- {name: Box, use: toys/draggable, at: [-4.2, 1], with: {id: 77416, picture: "emoji:📦", size: [1, 1]}})");
    auto& box = Thing("Box");
    box.GetTransform().SetParent(&Named("Deck").GetTransform(), true);
    Tap({-6, 2});
    EXPECT_NEAR(box.WorldPositionX(), -3, 1e-3);
}

TEST_F(ElevatorTest, ASaveDuringARideCallsItOffAndALoadParksItWithTheMaskAtItsOwnOrder) {
    Tap({-6, 2});
    RunFor(0.25f);
    ASSERT_TRUE(lift->isMoving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ExpectAtRest(true);
    RunFor(1); // the ride does not arrive after the save
    ExpectAtRest(true);
    Tap({6, 2});
    RunFor(0.6f);
    ExpectAtRest(false);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    ExpectAtRest(false);
}

TEST_F(ElevatorTest, ADollThatFellOnTheDeckComesBackFromOutOfSightFrozenInItsMiddle) {
    WakePoses();
    Room(R"(- {name: Girl, use: characters/girl, at: [-2.4, 2.5]})");
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    Thing("Girl").BeginDrop();
    RunFor(1.5f);
    ASSERT_EQ(girl.GetTransform().Parent(), &Named("Deck").GetTransform());
    girl.SetLocalPositionX(0.8f);
    girl.OnBecameVisible.Raise(Ref<MWBehaviour>(&girl)); // back from where dolls out of sight wait
    EXPECT_NEAR(girl.LocalPositionX(), 0, 1e-4);
    EXPECT_TRUE(Thing("Girl").Physics()->Rigidbody2D()->IsKinematic());
    girl.SetLocalPositionX(0.8f);
    girl.OnBecameVisible.Raise(Ref<MWBehaviour>(&girl)); // once only: the elevator stopped listening
    EXPECT_NEAR(girl.LocalPositionX(), 0.8f, 1e-4);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
