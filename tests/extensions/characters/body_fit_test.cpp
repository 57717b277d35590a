// Things fitted to a doll's body: a parachute pack worn, opened and laid down; a thing in the right hand turned with
// the arm as the doll sits; and an arm that bends to reach a point.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/bending_limb.hpp"
#include "extensions/characters/held_in_hand.hpp"
#include "extensions/characters/parachute.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Degrees in (-180, 180].
float Turn(float degrees) {
    return std::remainder(degrees, 360.f);
}

class BodyFit : public ThingsTest {
protected:
    BodyFit() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-3, -3.4]}
- name: Chair
  at: [4, -2.6]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- {name: Parachute, use: characters/parachute, at: [1, -3], with: {loose_id: 35101, worn_id: 35102, open_id: 35103, down_id: 35104}}
- name: Wand
  use: toys/draggable
  at: [-1, -3]
  with: {id: 35105, picture: art/props/banana, size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharRightHand}, rotate: 20}]}
  MWERotateDraggableWithHand: {}
- name: Arm
  at: [6, 0]
  use: characters/reaching_arm
  with: {target: /Ball, upper: 1, lower: 1, elbow: [1, 0]}
- {name: Ball, at: [8, 0], MWIdentifier: {ID: 35106}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        pack = Find("Parachute").Get<MWEParachuteFixer>().Get();
    }
    // Which of the pack's four looks show, in the order loose, worn, open, down.
    std::string Looks() {
        std::string s;
        for (const Core::RGameObject* l :
             {&pack->offCharState, &pack->onCharState, &pack->openState, &pack->groundOpenState})
            s += l->Target()->ActiveSelf() ? '1' : '0';
        return s;
    }
    bool GroupsOn() {
        return pack->Get<Engine::SortingGroup>()->Enabled() &&
               girl->socketData.accesory->Get<Engine::SortingGroup>()->Enabled();
    }
    MWECharacterController* girl = nullptr;
    MWEParachuteFixer* pack = nullptr;
};

TEST_F(BodyFit, AParachuteIsWornOpenedLaidDownAndTakenOff) {
    EXPECT_EQ(Looks(), "1000") << "lying loose";
    Bring(*pack, At("Girl/Sprites/Accessory"));
    ASSERT_EQ(pack->AccessorySocket().Get(), girl->socketData.accesory.Get());
    EXPECT_EQ(Looks(), "0100");

    const auto boxes = pack->Owner().GetAll<Engine::BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 2u);
    ASSERT_EQ(pack->dragCollider.GetTarget<Engine::BoxCollider2D>(), boxes[1]) << "the touch box, not the foot";
    pack->OpenParachute();
    boxes[1]->SetEnabled(false); // as a jump does while the doll hangs from the canopy
    EXPECT_EQ(Looks(), "0110");
    EXPECT_FALSE(pack->Get<Engine::SortingGroup>()->Enabled()) << "the canopy is sorted on its own";
    pack->LetDownParachute();
    EXPECT_EQ(Looks(), "0101");
    EXPECT_FALSE(girl->socketData.accesory->Get<Engine::SortingGroup>()->Enabled()) << "still off until taken off";

    girl->socketData.accesory->Remove(*pack->Get<Core::MWDraggableObject>());
    Frames(2);
    EXPECT_EQ(Looks(), "1000");
    EXPECT_TRUE(GroupsOn());
    EXPECT_TRUE(boxes[1]->Enabled()) << "taken off, it can be picked up again";
}

TEST_F(BodyFit, AParachuteOpenedLooseTurnsOnlyItsOwnSortingOff) {
    pack->OpenParachute(); // not worn: there is no accessory socket to sort with
    EXPECT_EQ(Looks(), "0110");
    EXPECT_FALSE(pack->Get<Engine::SortingGroup>()->Enabled());
}

TEST_F(BodyFit, AThingInTheRightHandIsLoweredWhileTheDollSits) {
    Core::MWDraggableObject& wand = *Find("Wand").Get<Core::MWDraggableObject>();
    Bring(wand, At("Girl/Sprites/Right hand"));
    ASSERT_TRUE(girl->socketData.rightHand->Contains(wand));
    const float standing = wand.LocalRotation();
    EXPECT_NEAR(Turn(standing), 20, 0.01f) << "the hand's own turn";
    Carry(girl->WorldPosition() + Vec2{0, 1.4f}, Vec2{4, -2.6f} + Vec2{0, 1.4f});
    ASSERT_EQ(girl->charState(), CharState::Sitting);
    EXPECT_NEAR(Turn(wand.LocalRotation()), 20 - 67.8f, 0.01f);
    girl->ChangeToStanding();
    EXPECT_NEAR(Turn(wand.LocalRotation()), 20, 0.01f) << "up again with the arm";
}

TEST_F(BodyFit, AnArmBendsToReachAPoint) {
    MWEInverseKinematic& arm = *Find("Arm").Get<MWEInverseKinematic>();
    Engine::Transform& ball = Find("Ball").GetTransform();
    struct Case {
        Vec2 target; // from the shoulder
        bool outOfRange;
        float theta1, theta2; // radians
    };
    const Case cases[] = {
        {{2, 0}, false, 0, 0},                             // straight out, just in reach
        {{3, 0}, true, 0, 0},                              // too far: it points at the target
        {{0, 1.41421356f}, false, 0.7853982f, 1.5707964f}, // a right angle at the elbow
        {{0.1f, 0}, false, -1.5207963f, 3.0415926f},       // too near to stretch: folded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        ball.SetPosition({6 + c.target.x, c.target.y, 0});
        Frames(3); // the arm's own machine moves it every frame
        EXPECT_EQ(arm.outOfRange, c.outOfRange);
        EXPECT_NEAR(arm.theta1, c.theta1, 1e-3f);
        EXPECT_NEAR(arm.theta2, c.theta2, 1e-3f);
        const Engine::Vec3 hand = arm.Firstchild()->TransformPoint({1, 0, 0});
        if (!c.outOfRange) {
            EXPECT_NEAR((Vec2{hand.x, hand.y} - Vec2{6 + c.target.x, c.target.y}).Magnitude(), 0, 1e-3f);
        }
    }
    arm.d1 = 0; // a limb of no length is left as it is
    ball.SetPosition({6, 2, 0});
    Frames(2);
    EXPECT_FALSE(std::isnan(arm.GetTransform().LocalEulerAngles().z));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
