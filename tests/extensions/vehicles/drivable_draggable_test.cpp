// The carried vehicle with a seat under real frames and touches: without a driver it is carried like any toy; with a
// doll on its seat a press drives it inside its zone, a release lets it glide a little, a tap slides it ahead, and it
// stays out of sockets; lifting the doll out makes it carriable again.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/vehicles/vehicle_with_seat.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// The zone reaches from x -8 to 2 over the floor; a toy box stands on it at x -5.
constexpr const char* Scene = R"(
- {name: Zone, layer: 15, at: [-3, -2.5], BoxCollider2D: {size: [10, 3], isTrigger: true}}
- {name: Girl, use: characters/girl, at: [-6.3, -3.4]}
- name: Box
  layer: 8
  at: [-5, -2.6]
  BoxCollider2D: {size: [2.4, 1.6], isTrigger: true}
  MWIdentifier: {ID: 32202}
  MWSocket: {socketTag: {name: Toys\Box}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
- name: Ride
  layer: 8
  at: [0, -3.4]
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D:
    - {size: [2, 0.4], offset: [0, 0.2]}
    - {size: [2, 1], offset: [0, 0.5], isTrigger: true}
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 32201}
  MWDraggableObject: {checkSensitiveFrom: MousePos, socketTags: [{socketTag: {name: Toys\Box}}]}
  MWEDrivableDraggable: {requireCharacter: true, layer: [15], SETTINGS}
  children:
    - name: Sprites
      MWSprites: {}
      children: [{name: Picture, at: [0, 0.5], SpriteRenderer: {sprite: "emoji:🚗"}}]
    - name: Blocker
      layer: 8
      at: [0, 1.2]
      BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
    - name: Seat
      layer: 8
      at: [0, 0.9]
      BoxCollider2D: {size: [1.4, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
)";

class DrivableDraggable : public LocationKitTest {
protected:
    DrivableDraggable() { WakePoses(); }
    MWEDrivableDraggable& Make(const std::string& settings = "") {
        std::string text = Scene;
        text.replace(text.find("SETTINGS"), 8, settings);
        Room(text);
        Frames(3);
        ride = &*Find("Ride").Get<MWEDrivableDraggable>();
        seat = &*Find("Ride/Seat").Get<Core::MWSocket>();
        box = &*Find("Box").Get<Core::MWSocket>();
        girl = &*Find("Girl").Get<MWECharacterController>();
        return *ride;
    }
    // The doll carried by her middle onto the seat.
    void Seat() { Carry(girl->WorldPosition() + Vec2{0, 1.4f}, seat->WorldPosition() + Vec2{0, 0.8f}); }
    Engine::SceneObject& Blocker() const { return ride->GetTransform().Find("Blocker")->Owner(); }
    Vec2 At() const { return ride->WorldPosition(); }
    Vec2 Body() const { return At() + Vec2{0.85f, 0.2f}; } // beside the driver

    MWEDrivableDraggable* ride = nullptr;
    Core::MWSocket* seat = nullptr;
    Core::MWSocket* box = nullptr;
    MWECharacterController* girl = nullptr;
};

TEST_F(DrivableDraggable, WithoutADriverItIsCarriedAnywhereAndItsSeatTakesADollOnlyOnTheZone) {
    Make();
    Carry(Body(), {4.6f, -3.1f});
    EXPECT_GT(At().x, 3.4f) << "carried like any toy";
    EXPECT_FALSE(ride->OnZone());
    Seat();
    EXPECT_EQ(seat->Count(), 0) << "off its zone the seat refuses the doll";

    Carry(Body(), {0.6f, -3.1f});
    ASSERT_TRUE(ride->OnZone());
    Seat();
    ASSERT_EQ(seat->Count(), 1);
    EXPECT_EQ(ride->Character().Get(), girl);
    EXPECT_TRUE(Blocker().ActiveSelf()) << "presses on the driver now reach the vehicle";
}

TEST_F(DrivableDraggable, WithADriverAPressDrivesItInsideItsZoneAndAReleaseLetsItGlideOn) {
    Make();
    EXPECT_TRUE(ride->OnZone());
    Seat();
    ASSERT_TRUE(ride->Character()) << girl->WorldPosition().x << "," << girl->WorldPosition().y;
    const float y = At().y;

    Hold(Body(), {-3, -3.4f}, 10); // on the vehicle's body
    Frames(10);
    EXPECT_TRUE(ride->Driving());
    EXPECT_NEAR(At().x, -3, 0.15f) << "it drives to the finger";
    EXPECT_NEAR(At().y, y, 0.05f) << "and is not lifted";
    EXPECT_EQ(ride->GetTransform().LocalScale().x, 1) << "facing left, the way it went";
    TouchScript::Up(1, Pixel({-3, -3.4f}));
    Frames(1);
    const float released = At().x;
    Frames(30);
    EXPECT_NEAR(At().x, released - 1.05f, 0.12f) << "ten frames of glide, a little further each";
    EXPECT_FALSE(ride->Sliding());

    // Pressed on the driver, it drives too, and not past its zone's right end at x 2.
    const Engine::Vec3 b = Blocker().GetTransform().Position();
    const Vec2 driver{b.x, b.y};
    Hold(driver, {5, driver.y}, 10);
    Frames(20);
    EXPECT_LE(At().x, 2.01f);
    EXPECT_GT(At().x, 1.5f);
    EXPECT_EQ(ride->GetTransform().LocalScale().x, -1) << "facing right";
    EXPECT_EQ(seat->Count(), 1) << "the driver stays seated";
    Release({5, driver.y});
}

TEST_F(DrivableDraggable, ATapWithADriverSlidesItAheadForAMomentAndAPressEndsTheSlide) {
    Make("tapSlideDuration: 0.5");
    Tap(Body());
    Frames(5);
    EXPECT_FALSE(ride->Sliding()) << "no driver, no slide";

    Seat();
    const float before = At().x;
    Tap(Body());
    EXPECT_TRUE(ride->Sliding());
    RunFor(0.3f);
    const float during = At().x;
    EXPECT_GT(during, before + 1);
    RunFor(0.5f);
    EXPECT_FALSE(ride->Sliding());
    const float after = At().x;
    Frames(10);
    EXPECT_EQ(At().x, after) << "it stands again";

    Tap(Body());
    Frames(3);
    TouchScript::Down(1, Pixel(Body()));
    Frames(20); // held still, the press is heard once it is no tap
    EXPECT_FALSE(ride->Sliding()) << "a press ends the slide";
    TouchScript::Up(1, Pixel(Body()));
    Frames(30);
}

TEST_F(DrivableDraggable, WithADriverItStaysOutOfSocketsAndLiftingTheDriverOutMakesItCarriableAgain) {
    Make();
    Seat();
    Carry(Body(), {-5, -2.6f});
    EXPECT_FALSE(box->Contains(*ride->Get<Core::MWDraggableObject>())) << "a vehicle with a rider goes into no socket";

    const Engine::Vec3 head = girl->visualData.headRenderer->GetTransform().Position();
    Carry({head.x, head.y}, {-6.5f, -1.5f});
    ASSERT_EQ(seat->Count(), 0);
    EXPECT_FALSE(ride->Character());
    EXPECT_FALSE(Blocker().ActiveSelf());
    Carry(Body(), {-4.4f, -2.6f});
    EXPECT_TRUE(box->Contains(*ride->Get<Core::MWDraggableObject>())) << "empty, it is an ordinary toy again";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
