// The loudspeakers: a tap plays the music in both and they pulse in step; the next tap stops both together, back at
// their own size.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "locations/school/music_room/loudspeakers.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds a room with one tappable object and two child speakers, then follows the children's
// scales through play, stop and play again. The left child is laid out at 1.2 and must be brought
// to 1 before the first tap. The sound is assigned by hand after loading, ahead of the first
// frames.
class LoudspeakersTest : public SchoolTest {
protected:
    LoudspeakersTest() {
        LoadRoom(R"(
- name: Speakers
  layer: 8
  BoxCollider2D: {size: [3.2, 1.8], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolSpeakers: {}
  children:
    - {name: Left, at: [-1, 0], scale: 1.2}
    - {name: Right, at: [1, 0]}
)");
        Component<MWCSchoolSpeakers>("Speakers").speakerSound = Clip("music");
        Frames(2);
    }
    MWCSchoolSpeakers& Speakers() { return Component<MWCSchoolSpeakers>("Speakers"); }
    float Size(const char* speaker) { return Named(speaker).GetTransform().LocalScale().x; }
};

TEST_F(LoudspeakersTest, BothPlayAndPulseInStepAndStopTogether) {
    EXPECT_EQ(Size("Left"), 1) << "silent at the start, so at rest";
    Tap({0, 0});
    EXPECT_TRUE(Speakers().IsPlaying());
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(Size("Left"), Size("Right")) << "frame " << i;
    }
    EXPECT_GT(Size("Left"), 1.05f);
    RunFor(0.2f);
    Tap({0, 0});
    EXPECT_FALSE(Speakers().IsPlaying());
    EXPECT_FALSE(Sounding(Speakers().speakerSound));
    RunFor(0.5f);
    // The comparison is exact, so stopping has to put the scale back to 1; a pulse that merely
    // faded out near 1 would fail.
    EXPECT_EQ(Size("Left"), 1);
    EXPECT_EQ(Size("Right"), 1);
    Tap({0, 0});
    EXPECT_TRUE(Speakers().IsPlaying()) << "and start again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
