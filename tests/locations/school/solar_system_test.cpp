// The solar system model: while it is on, each planet's pivot turns about its own y axis at 35 degrees a second and
// the planet's picture keeps facing the camera; switched off, everything stops where it is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/transform.hpp"
#include "locations/school/classroom/solar_system.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SolarSystemTest : public SchoolTest {
protected:
    SolarSystemTest() {
        LoadRoom(R"(
- name: Model
  layer: 8
  BoxCollider2D: {size: [2.6, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolSolarSystem: {planets: [./Orbits/Near, ./Orbits/Far]}
  children:
    - name: Orbits
      rotation: [35, 0, 0]
      children:
        - {name: Near, children: [{name: Planet, at: [0.6, 0, 0]}]}
        - {name: Far, rotation: [0, 90, 0], children: [{name: Planet, at: [1.2, 0, 0]}]}
)");
        Component<MWCSchoolSolarSystem>("Model").loopSound = Clip("hum");
        Frames(2);
    }
    MWCSchoolSolarSystem& Model() { return Component<MWCSchoolSolarSystem>("Model"); }
    Engine::Vec3 Planet(const char* pivot) {
        return Find(std::string("Model/Orbits/") + pivot + "/Planet").GetTransform().Position();
    }
};

TEST_F(SolarSystemTest, ThePlanetsCircleFacingTheCameraWhileItIsOn) {
    Tap({0, 0});
    ASSERT_TRUE(Model().IsOn());
    const Engine::Vec3 start = Planet("Near");
    RunFor(90.f / MWCSchoolSolarSystem::DegreesPerSecond);
    const Engine::Vec3 quarter = Planet("Near");
    // A quarter turn about the tilted axis: from the side of the sun to in front of or behind it, seen raised or
    // lowered by the tilt.
    EXPECT_NEAR(start.x, 0.6f, 1e-3f);
    EXPECT_NEAR(quarter.x, 0, 0.05f);
    EXPECT_NEAR(std::abs(quarter.y), 0.6f * std::sin(35 * 3.14159265f / 180), 0.03f);
    const Engine::Quat facing = Find("Model/Orbits/Near/Planet").GetTransform().Rotation();
    EXPECT_NEAR(std::abs(facing.w), 1, 1e-3f) << "the picture faces the viewer";
    EXPECT_TRUE(Sounding(Model().loopSound));

    Tap({0, 0});
    EXPECT_FALSE(Model().IsOn());
    EXPECT_FALSE(Sounding(Model().loopSound));
    const Engine::Vec3 stopped = Planet("Far");
    RunFor(1);
    EXPECT_NEAR(Planet("Far").x, stopped.x, 1e-5f);
    EXPECT_NEAR(Planet("Far").z, stopped.z, 1e-5f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
