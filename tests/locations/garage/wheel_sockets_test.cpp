// The wheel work's sockets: a rim put in its socket cannot be grabbed until it comes out, a socket shows what it
// holds at its size (again after a load and a second and a half after the start), and a car's wheel turns as the car
// is driven unless its tyre is flat.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/garage/car/wheel.hpp"
#include "locations/garage/workshop/wheel_sockets.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Bench = R"(
- {name: Rim socket, use: toys/socket, at: [-3, 0], with: {id: 65230, tag: Garage\Rim}, MWCGarageRimSocket: {}}
- {name: Hook, use: toys/socket, at: [3, 0], with: {id: 65231, tag: Garage\Rim}, MWCGarageScaleInSocket: {scale: [0.5, 0.5, 1]}}
- {name: Rim, use: toys/draggable, at: [0, -3], with: {id: 65232, picture: "emoji:⚙️", tags: [{socketTag: {name: Garage\Rim}}]}}
- name: Car
  at: [0, 2]
  MWClickableObject: {actAsBackground: false}
  children:
    - name: Wheel socket
      MWCGarageTireRotate: {car: /Car, speed: 20}
      children: [{name: Wheel, MWCGarageCarWheel: {}}]
)";

class WheelSocketsTest : public LocationTest {
protected:
    void SetUp() override { Room(Bench); }
    MWSocket& Socket(const char* name) { return Component<MWSocket>(name); }
    Vec3 RimScale() { return Named("Rim").GetTransform().LocalScale(); }
    float WheelTurn() { return Find("Car/Wheel socket").GetTransform().LocalEulerAngles().z; }
    void DriveBy(float dx) {
        auto click = Named("Car").Get<Core::MWClickableObject>();
        Engine::Transform& car = Named("Car").GetTransform();
        car.SetPosition(car.Position() + Vec3{dx, 0, 0});
        const Vec3 at = car.Position();
        click->OnPointerHold(click, Vec2{at.x, at.y});
        Frames(1);
    }
};

TEST_F(WheelSocketsTest, ARimInItsSocketCannotBeGrabbed) {
    ASSERT_TRUE(Socket("Rim socket").Receive(Thing("Rim")));
    RunFor(0.5f);
    EXPECT_FALSE(Named("Rim").Get<Engine::BoxCollider2D>()->Enabled());
    Socket("Rim socket").Remove(Thing("Rim"));
    Frames(1);
    EXPECT_TRUE(Named("Rim").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(WheelSocketsTest, ASocketShowsWhatItHoldsAtItsSizeAlsoAfterALoad) {
    ASSERT_TRUE(Socket("Hook").Receive(Thing("Rim")));
    RunFor(0.5f);
    EXPECT_EQ(RimScale(), Vec3(0.5f, 0.5f, 1));
    Named("Rim").GetTransform().SetLocalScale({1, 1, 1}); // as a load brings it back
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(RimScale(), Vec3(0.5f, 0.5f, 1));
    Named("Rim").GetTransform().SetLocalScale({1, 1, 1});
    RunFor(1.5f); // and once more a second and a half after the start
    EXPECT_EQ(RimScale(), Vec3(0.5f, 0.5f, 1));
    Socket("Hook").Remove(Thing("Rim"));
    Frames(1);
    EXPECT_EQ(RimScale(), Vec3(1, 1, 1));
}

TEST_F(WheelSocketsTest, AWheelTurnsAsTheCarGoesUnlessItIsFlat) {
    auto click = Named("Car").Get<Core::MWClickableObject>();
    click->OnPointerDown(click, Vec2{0, 2});
    DriveBy(0.5f);
    DriveBy(0.5f);
    const float turned = WheelTurn();
    EXPECT_NE(turned, 0);
    DriveBy(0); // standing still: no turn
    EXPECT_EQ(WheelTurn(), turned);
    click->OnPointerUp(click, Vec2{0, 2});

    Component<MWCGarageCarWheel>("Wheel").Deflate();
    click->OnPointerDown(click, Vec2{0, 2});
    DriveBy(0.5f);
    EXPECT_EQ(WheelTurn(), 0); // set upright, not turned
    DriveBy(0.5f);
    EXPECT_EQ(WheelTurn(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
