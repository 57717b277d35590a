// The metronome: a tap swings its pendulum out to -35 degrees and then between -35 and +35 with a tick; another
// brings it upright and silent. Taps during the 0.4 s moves are not taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/object/transform.hpp"
#include "locations/school/music_room/metronome.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class MetronomeTest : public SchoolTest {
protected:
    MetronomeTest() {
        LoadRoom(R"(
- name: Metronome
  layer: 8
  BoxCollider2D: {size: [1.0, 1.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolMetronome: {movingThing: ./Pendulum}
  children: [{name: Pendulum, rotation: 12}]
)");
        Metronome().soundLoop = Clip("tick");
        Frames(2);
    }
    MWCSchoolMetronome& Metronome() { return Component<MWCSchoolMetronome>("Metronome"); }
    float Angle() { return std::fmod(Named("Pendulum").GetTransform().LocalEulerAngles().z + 540.f, 360.f) - 180.f; }
};

TEST_F(MetronomeTest, ItSwingsBetweenThirtyFiveDegreesEitherSideAndStopsUpright) {
    EXPECT_NEAR(Angle(), 0, 1e-3f) << "it starts upright, however it was left";
    Tap({0, 0});
    EXPECT_TRUE(Metronome().IsOn());
    EXPECT_TRUE(Metronome().IsBusy());
    Tap({0, 0}); // within 0.4 s: not taken
    EXPECT_TRUE(Metronome().IsOn());
    EXPECT_TRUE(Sounding(Metronome().soundLoop));
    float low = 180, high = -180;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        low = std::min(low, Angle());
        high = std::max(high, Angle());
    }
    EXPECT_FALSE(Metronome().IsBusy());
    EXPECT_NEAR(low, -35, 0.5f);
    EXPECT_NEAR(high, 34.8f, 0.8f);

    Tap({0, 0});
    EXPECT_FALSE(Metronome().IsOn());
    EXPECT_FALSE(Sounding(Metronome().soundLoop));
    Tap({0, 0}); // still settling
    RunFor(0.4f);
    EXPECT_FALSE(Metronome().IsOn());
    EXPECT_FALSE(Metronome().IsBusy());
    EXPECT_NEAR(Angle(), 0, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
