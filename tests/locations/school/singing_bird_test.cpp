// The singing bird: a tap sets it singing with its beak going and notes flying; it takes no tap until the song ends,
// and a save finds it quiet.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/music_room/singing_bird.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SingingBirdTest : public SchoolTest {
protected:
    // The room text names no song, so the clip is given to the bird after the room is loaded and
    // before the first tap of a test.
    SingingBirdTest() {
        LoadRoom(R"(
- name: Bird
  layer: 8
  BoxCollider2D: {size: [1.2, 1.1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./Quiet, ./Singing], frameSpeed: 0.2, loop: true}
  MWCSchoolBirdSing: {particle: "./Notes#MWEInstantiateParticleSystem"}
  children:
    - {name: Quiet, SpriteRenderer: {sprite: "emoji:🐦"}}
    - {name: Singing, active: false, SpriteRenderer: {sprite: "emoji:🐤"}}
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵"}}
)");
        Bird().birdSing = Clip("song"); // a second long
        Frames(2);
    }
    MWCSchoolBirdSing& Bird() { return Component<MWCSchoolBirdSing>("Bird"); }
    bool Animating() { return Named("Bird").Get<Extensions::MWEObjectAnimation>()->isPlaying; }
    bool Notes() { return Named("Notes").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying; }
};

TEST_F(SingingBirdTest, ItSingsItsSongThroughAndOnlyThenTakesAnotherTap) {
    Tap({0, 0});
    EXPECT_TRUE(Bird().IsSinging());
    EXPECT_TRUE(Animating());
    EXPECT_TRUE(Notes());
    EXPECT_TRUE(Sounding(Bird().birdSing));
    RunFor(0.5f);
    Tap({0, 0}); // not taken mid-song
    // The two waits make up the song's full second. Had the tap in between started the song
    // afresh, it would run to about 1.5 seconds and the bird would still be singing at the next
    // check.
    RunFor(0.5f);
    EXPECT_FALSE(Bird().IsSinging()) << "the song is a second long";
    EXPECT_FALSE(Animating());
    EXPECT_FALSE(Notes());
    EXPECT_FALSE(Sounding(Bird().birdSing));
    // Stopping has to bring back the first picture, not just halt the animation on whichever one
    // was showing.
    EXPECT_TRUE(Named("Quiet").ActiveSelf()) << "beak shut again";

    Tap({0, 0});
    EXPECT_TRUE(Bird().IsSinging());
    // Only Saving is raised, partway through the second song. The bird must be quiet by the time
    // that call returns, and the cut song must not block the tap that follows, although its second
    // has not run out.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Bird().IsSinging());
    EXPECT_FALSE(Animating());
    EXPECT_FALSE(Sounding(Bird().birdSing));
    Tap({0, 0});
    EXPECT_TRUE(Bird().IsSinging()) << "a tap sets it singing again at once";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
