// Small things of the museum and the toy box: a pen that scribbles over the standing book, and a dancing toy that
// sings until its dance ends.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/animation/sound_with_frame_animation.hpp"
#include "extensions/crafts/pen.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds one room holding a standing book, a pen and a dancer, and drives the pen by a held finger
// and the dancer by taps. GoogleTest constructs the fixture anew for each test, so what one test
// does to the pen or the dancer never reaches the other. The raw `pen` pointer belongs to that
// room and holds only as long as the pen does.
class SmallThings : public ThingsTest {
protected:
    SmallThings() {
        Room(R"(
- name: BookMuseumStanding
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
- name: Pen
  use: toys/draggable
  at: [-3, 0]
  with: {id: 35801, picture: art/crafts/chalk, size: [0.6, 0.6]}
  MWEMuseumPen: {scriblingSound: sounds/chalk_scratch}
- name: Dancer
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.2}
  MWEPlaySoundWithClickObjectAnimation: {dancingSound: sounds/music_box}
  children: [{name: A}, {name: B}, {name: C}]
)");
        pen = Find("Pen").Get<MWEMuseumPen>().Get();
    }
    MWEMuseumPen* pen = nullptr;
};

TEST_F(SmallThings, ThePenScribblesTiltedOnlyOverTheBook) {
    Core::MWDraggableObject& d = *pen->Get<Core::MWDraggableObject>();
    Hold(d.WorldPosition(), {3, 0});
    HoldThingAt(d, {3, 0});
    EXPECT_TRUE(pen->soundIsPlaying);
    EXPECT_NEAR(pen->GetTransform().LocalEulerAngles().z, 90, 0.01f);
    HoldThingAt(d, {0, 0});
    EXPECT_FALSE(pen->soundIsPlaying) << "off the book";
    EXPECT_NEAR(pen->GetTransform().LocalEulerAngles().z, 0, 0.01f);
    // Back over the book before letting go: off the book the sound is already silent, and the last
    // check would then pass without showing that the release ends it.
    HoldThingAt(d, {3, 0});
    Release();
    EXPECT_FALSE(pen->soundIsPlaying) << "let go over the book";
}

TEST_F(SmallThings, ADancingToySingsFromTheTapUntilItsDanceEnds) {
    MWEPlaySoundWithClickObjectAnimation& song = *Find("Dancer").Get<MWEPlaySoundWithClickObjectAnimation>();
    Tap({-5, 2});
    EXPECT_TRUE(song.isPlaying);
    Tap({-5, 2});
    EXPECT_TRUE(song.isPlaying) << "still the one song";
    // The two waits bracket the end of the dance: about 0.2 s after the second tap it still runs,
    // about 1.2 s after it is over.
    RunFor(0.2f);
    EXPECT_TRUE(song.isPlaying) << "the finger lifted, the dance goes on";
    RunFor(1);
    EXPECT_FALSE(song.isPlaying) << "the dance ended";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
