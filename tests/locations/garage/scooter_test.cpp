// The ride-on scooter of the street under real touches: a doll rides it, it rolls on the way it was carried until
// the rider nears the edge of the view, a touch on the rider stops it, and it refuses pets, skaters and sockets.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"
#include "locations/garage/street/scooter.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::TouchScript;
using Engine::Vec2;
using Engine::Vec3;
using Extensions::MWECharacterController;

// Puts a scooter, two dolls, a cat and roller skates on a street, with a box beside it whose
// socket accepts the scooter's tag, and works them through held and released touches. Seat puts a
// rider on, Push carries the scooter and lets go, and Rides asks the seat's socket who sits there.
// The two pointers refer to objects owned by the scene and are fetched after two frames have run.
class Scooter : public Extensions::Testing::ThingsTest {
protected:
    Scooter() {
        LoadScene(R"(
- name: Street
  use: rooms/floor
  at: [-10, -3.4]
  with: {size: [20, 2.3], middle: [10, 1.15], back: [[0, 2.3], [20, 2.3]], front: [[0, -0.3], [20, -0.3]]}
  children:
    - {name: Girl, use: characters/girl, at: [6, 0.4]}
    - {name: Cat, use: pets/cat, at: [14.5, 0.4]}
    - {name: Rollerblades, use: wearables/rollerblades, at: [4.5, 0.5]}
    - {name: Boy, use: characters/boy, at: [2, 0.4]}
    - {name: Scooter, use: garage/scooter, at: [9, 1.2], with: {id: 65901, seat_id: 65902, tags: [{socketTag: {name: Test\Box}}]}}
- {name: Box, use: toys/socket, at: [4, 1], with: {id: 65903, tag: Test\Box, size: [3, 2]}}
)");
        Frames(2);
        girl = Find("Street/Girl").Get<MWECharacterController>().Get();
        scooter = Find("Street/Scooter").Get<MWCGarageSchooter>().Get();
    }
    void Seat(Engine::Component& who) { Bring(who, scooter->charSocket->WorldPosition() + Vec2{0, 0.2f}); }
    bool Rides(Engine::Component& who) { return scooter->charSocket->Contains(*who.Get<Core::MWDraggableObject>()); }
    // Taken by its handle bar, away from the rider, and carried by dx.
    void Push(float dx) {
        // The handle is found from the scooter's present position, so a push also works after an
        // earlier one has moved it.
        const Vec2 handle = scooter->WorldPosition() + Vec2{-0.8f, -0.5f};
        Hold(handle, handle + Vec2{dx, 0});
        Release(20);
    }
    MWECharacterController* girl = nullptr;
    MWCGarageSchooter* scooter = nullptr;
};

TEST_F(Scooter, WithARiderItRollsTheWayItWasCarriedUntilTheRiderNearsTheEdgeOfTheView) {
    // The empty push comes first as a comparison: the same gesture makes the scooter roll only
    // once the girl is seated.
    Push(-1.5f);
    EXPECT_FALSE(scooter->IsRolling()) << "an empty scooter does not roll";

    Seat(*girl);
    ASSERT_TRUE(Rides(*girl));
    Push(2);
    ASSERT_TRUE(scooter->IsRolling());
    EXPECT_FALSE(scooter->GoingLeft());
    // The scale runs against the direction here, with -1 in x meaning right.
    EXPECT_EQ(scooter->GetTransform().LocalScale().x, -1) << "facing right";
    const float x = scooter->WorldPositionX();
    RunFor(0.25f);
    // A quarter of a second at six units a second makes 1.5 units.
    EXPECT_NEAR(scooter->WorldPositionX() - x, 1.5f, 0.2f) << "six units a second";
    // Three seconds at that speed would cover 18 units, so there is ample time to reach the edge
    // and come to rest.
    RunFor(3);
    EXPECT_FALSE(scooter->IsRolling());
    const float right = view->ViewportToWorldPoint({1, 0, 0}).x;
    EXPECT_NEAR(girl->WorldPositionX(), right - 1.0f, 0.15f) << "the rider stops within twice the margin of the edge";
    EXPECT_TRUE(Rides(*girl));
}

TEST_F(Scooter, ATouchOnTheRiderStopsTheRideAndLeavesHerSeated) {
    Seat(*girl);
    Push(-2);
    ASSERT_TRUE(scooter->IsRolling());
    EXPECT_TRUE(scooter->GoingLeft());
    Frames(5);
    // The point lies 1.2 above the girl's own position, so that the touch lands on her body.
    const Vec2 rider = girl->WorldPosition() + Vec2{0, 1.2f};
    TouchScript::Down(1, Pixel(rider));
    Frames(2);
    // The finger is still down at this point: the touch itself stops the ride, not its release.
    EXPECT_FALSE(scooter->IsRolling());
    TouchScript::Up(1, Pixel(rider));
    Frames(20);
    EXPECT_TRUE(Rides(*girl)) << "the rider was not lifted";

    // A move shorter than a tenth of a unit keeps the way it faces; a longer one turns it.
    Engine::Transform& t = scooter->GetTransform();
    scooter->Turn();
    ASSERT_TRUE(scooter->GoingLeft());
    t.SetPosition(t.Position() + Vec3{0.08f, 0, 0});
    scooter->Turn();
    EXPECT_TRUE(scooter->GoingLeft());
    // Two moves of 0.08 add up to 0.16, more than a tenth, and the scooter turns. The first short
    // move must therefore leave the remembered position alone. If it were updated there, slow
    // steps would never add up to a turn.
    t.SetPosition(t.Position() + Vec3{0.08f, 0, 0});
    scooter->Turn();
    EXPECT_FALSE(scooter->GoingLeft());
}

TEST_F(Scooter, PetsAndSkatersCannotGetOnAndNoSocketTakesARiddenScooter) {
    Engine::SceneObject& cat = Find("Street/Cat");
    Seat(*cat.Get<Core::MWDraggableObject>());
    EXPECT_EQ(scooter->charSocket->Count(), 0) << "a pet";
    Bring(*Find("Street/Rollerblades").Get<Core::MWDraggableObject>(), At("Street/Girl/Sprites/Shoes"));
    Seat(*girl);
    EXPECT_FALSE(Rides(*girl)) << "a doll on roller skates";

    // The boy takes over because the girl now wears the skates and can no longer get on.
    auto& boy = *Find("Street/Boy").Get<MWECharacterController>();
    Seat(boy);
    ASSERT_TRUE(Rides(boy));
    MWSocket& box = *Find("Box").Get<MWSocket>();
    const Vec2 handle = scooter->WorldPosition() + Vec2{-0.8f, -0.5f};
    Hold(handle, {3, 0.5f});
    // The box is 3 by 2 around 4, 1, so the scooter is let go over its middle, and the refusal
    // cannot come from missing it.
    HoldThingAt(*scooter, {4, 1});
    Release();
    EXPECT_FALSE(box.Contains(*scooter->Get<Core::MWDraggableObject>())) << "a ridden scooter stays out of sockets";
    EXPECT_TRUE(Rides(boy));

    // Empty, it fits the box.
    scooter->charSocket->RemoveAll();
    Frames(30);
    // The same scooter goes to the same spot and is accepted, which leaves the rider as the reason
    // for the refusal above.
    Bring(*scooter, {4, 1});
    EXPECT_TRUE(box.Contains(*scooter->Get<Core::MWDraggableObject>()));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
