// The entrance's scooter under real touches: it rolls with a rider the way it faces and stops at the screen's edge or
// at a touch, turns to face the way it is carried, stays put without a rider, and keeps skaters off.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/wearables/rollerblades.hpp"
#include "locations/airport/entrance/scooter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::TouchScript;
using Engine::Vec2;
using Extensions::MWECharacterController;

// Sets dolls on a scooter, carries it by its deck and watches whether it rolls. A doll enters
// through charSocket, and letting go of a carried scooter with a rider starts it in the direction
// it was carried. It then rolls until it nears the edge of the view or a finger touches the rider.
// Without a rider the same carry leaves it standing.
class Scooter : public Extensions::Testing::ThingsTest {
protected:
    Scooter() {
        // Children are placed relative to the rink at x = -10, so the scooter at 11 stands at x =
        // 1 and the girl at 6 at x = -4.
        LoadScene(R"(
- name: Rink
  use: rooms/floor
  at: [-10, -3.4]
  with: {size: [20, 2.3], middle: [10, 1.15], back: [[0, 2.3], [20, 2.3]], front: [[0, -0.3], [20, -0.3]]}
  children:
    - {name: Girl, use: characters/girl, at: [6, 0.4]}
    - {name: Boy, use: characters/boy, at: [14.5, 0.4]}
    - {name: Rollerblades, use: wearables/rollerblades, at: [4.5, 0.5]}
    - {name: Scooter, use: airport/scooter, at: [11, 0.4], with: {id: 20970, deck_id: 20971}}
)");
        Frames(2);
        girl = Find("Rink/Girl").Get<MWECharacterController>().Get();
        scooter = Find("Rink/Scooter").Get<MWCAirportSegway>().Get();
    }
    // Lets the doll go 0.2 above the socket, wherever the scooter is at that moment.
    void GetOn(MWECharacterController& doll) { Bring(doll, scooter->charSocket->WorldPosition() + Vec2{0, 0.2f}); }
    bool Riding(MWECharacterController& doll) {
        return scooter->charSocket->Contains(*doll.Get<Core::MWDraggableObject>());
    }
    // Taken low by its deck's end, carried by dx and let go.
    void Carry(float dx) {
        const Vec2 at = scooter->WorldPosition() + Vec2{0.9f, 0.15f};
        Hold(at, at + Vec2{dx, 0});
        Release(40);
    }
    MWECharacterController* girl = nullptr;
    MWCAirportSegway* scooter = nullptr;
};

TEST_F(Scooter, WithoutARiderItStaysWhereItIsPutDown) {
    Carry(-2);
    EXPECT_FALSE(scooter->IsRolling());
    const float x = scooter->WorldPositionX();
    Frames(30);
    EXPECT_FLOAT_EQ(scooter->WorldPositionX(), x);
}

TEST_F(Scooter, WithARiderItRollsTheWayItFacesAndStopsShortOfTheScreensEdge) {
    GetOn(*girl);
    ASSERT_TRUE(Riding(*girl));
    const float x0 = scooter->WorldPositionX();
    Carry(-1.5f);
    ASSERT_TRUE(scooter->character);
    // Shows that the hold really took the deck; a missed grip would make the rolling checks below
    // meaningless.
    ASSERT_LT(scooter->WorldPositionX(), x0 - 1) << "carried";
    ASSERT_TRUE(scooter->IsRolling());
    EXPECT_TRUE(scooter->GoingLeft());
    // The scooter's picture faces left at scale 1 and is mirrored to -1 for the right.
    EXPECT_FLOAT_EQ(scooter->GetTransform().LocalScale().x, 1) << "facing left";
    const float wheel = scooter->wheelToRotate->GetTransform().EulerAngles().z;
    Frames(3);
    EXPECT_NE(scooter->wheelToRotate->GetTransform().EulerAngles().z, wheel) << "the wheel turns";
    RunFor(3);
    EXPECT_FALSE(scooter->IsRolling());
    // The left edge of the view is at -6.8 and the margin is 1, which gives -5.8, measured at the
    // rider. The rink reaches on to x = -10, so it is not the end of the floor that stops the
    // scooter.
    EXPECT_NEAR(girl->WorldPositionX(), -6.8f + 1.0f, 0.15f) << "stopped a margin of 1 from the view's left edge";
}

TEST_F(Scooter, CarriedToTheRightItFacesRightAndATouchOnTheRiderStopsIt) {
    GetOn(*girl);
    Carry(1.2f);
    ASSERT_TRUE(scooter->IsRolling());
    EXPECT_FALSE(scooter->GoingLeft());
    EXPECT_FLOAT_EQ(scooter->GetTransform().LocalScale().x, -1) << "mirrored";
    // A point 1.5 above the girl's position, so the finger lands on the rider and not on the deck.
    const Vec2 head = girl->WorldPosition() + Vec2{0, 1.5f};
    TouchScript::Down(1, Pixel(head));
    // Checked while the finger is still down, so it is the touch that stops the scooter and not
    // the release.
    Frames(2);
    EXPECT_FALSE(scooter->IsRolling());
    TouchScript::Up(1, Pixel(head));
    Frames(20);
    EXPECT_TRUE(Riding(*girl)) << "the rider was not lifted";
}

TEST_F(Scooter, ADollOnRollerBladesCannotGetOnButAnotherDollCan) {
    Bring(*Find("Rink/Rollerblades").Get<Extensions::MWERollerblades>(), At("Rink/Girl/Sprites/Shoes"));
    GetOn(*girl);
    EXPECT_FALSE(Riding(*girl)) << "roller blades and a scooter do not go together";
    // The boy tries the same scooter right after the refusal, which shows that the blades were the
    // reason and that the refused try left the place free.
    auto& boy = *Find("Rink/Boy").Get<MWECharacterController>();
    GetOn(boy);
    EXPECT_TRUE(Riding(boy));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
