// The pets' wash under a real sponge and squeegee: the sponge lathers a spot and scrubs with one sound for the whole
// wall, the squeegee wipes the bubbles away, and leaving a spot lets its bubbles go.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/pets_yard/bubbles.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* WashRoom = R"(
- name: Wash
  at: [0, 1]
  MWCPoliceBubblesSound: {spongeSound: sounds/scrub, squeegSound: sounds/squeak}
  children:
    - name: Left spot
      at: [-1, 0]
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      MWHovering: {hoverTag: {name: Test\Wash}}
      MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}
      MWCPoliceBubbles2: {}
    - name: Right spot
      at: [1, 0]
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      MWHovering: {hoverTag: {name: Test\Wash}}
      MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}
      MWCPoliceBubbles2: {}
- {name: 2_cleaningtools_sponge, use: toys/draggable, at: [-4, -3], with: {id: 950, picture: "emoji:🧽", size: [0.6, 0.6]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: Test\Wash}}]}}
- {name: 0_cleaningTools_Squeegee, use: toys/draggable, at: [4, -3], with: {id: 951, picture: "emoji:🪒", size: [0.6, 0.6]}, MWDraggableObject: {hoverTags: [{hoverTag: {name: Test\Wash}}]}}
)";

class PetsWashTest : public LocationTest {
protected:
    PetsWashTest() {
        Room(WashRoom);
        Frames(5);
        sounds = &Component<MWCPoliceBubblesSound>("Wash");
    }
    void Lift(const char* tool) {
        Press(Thing(tool).WorldPosition());
        DragTo(finger + Vec2{0, 1});
    }
    bool Bubbling(const char* spot) {
        return Component<Extensions::MWEInstantiateParticleSystem>(spot).ParticleSystem()->IsEmitting();
    }
    MWCPoliceBubblesSound* sounds = nullptr;
};

TEST_F(PetsWashTest, TheSpongeLathersWithOneScrubForTheWholeWallAndTheSqueegeeWipes) {
    Lift("2_cleaningtools_sponge");
    BringTo(Thing("2_cleaningtools_sponge"), {-1.2f, 1});
    DragTo({finger.x + 0.3f, finger.y}, 3);
    EXPECT_TRUE(Bubbling("Left spot"));
    EXPECT_TRUE(sounds->isPlayingSponge);
    EXPECT_TRUE(Playing(sounds->spongeSound));
    BringTo(Thing("2_cleaningtools_sponge"), {1.2f, 1});
    EXPECT_FALSE(Bubbling("Left spot")) << "left behind";
    EXPECT_TRUE(Bubbling("Right spot"));
    RunFor(2.5f);
    EXPECT_FALSE(sounds->isPlayingSponge) << "the scrub has run its time";
    Release();
    EXPECT_FALSE(Playing(sounds->spongeSound)) << "let go, the scrubbing stops";
    RunFor(1);

    Lift("0_cleaningTools_Squeegee");
    BringTo(Thing("0_cleaningTools_Squeegee"), {-1.2f, 1});
    EXPECT_FALSE(Bubbling("Left spot")) << "a squeegee makes no bubbles";
    Release();
}

TEST_F(PetsWashTest, TheSqueegeeWipesBubblesAwayAndAnUpAndDownScrubStartsNoSound) {
    Lift("2_cleaningtools_sponge");
    BringTo(Thing("2_cleaningtools_sponge"), {1, 1});
    Release();
    // Bubbles made by hand on the spot the squeegee then comes over; it wipes with its squeak.
    Component<Extensions::MWEInstantiateParticleSystem>("Right spot").ParticleSystem()->Play();
    Lift("0_cleaningTools_Squeegee");
    BringTo(Thing("0_cleaningTools_Squeegee"), {1.2f, 1});
    DragTo({finger.x + 0.2f, finger.y}, 2);
    EXPECT_FALSE(Bubbling("Right spot"));
    EXPECT_TRUE(sounds->isPlayingSqueegee);
    Release();
    EXPECT_FALSE(sounds->isPlayingSqueegee) << "let go, the squeak stops";
    // A sponge moved only up and down over a spot, once its scrub has run out, lathers there without a sound.
    RunFor(1);
    Lift("2_cleaningtools_sponge");
    BringTo(Thing("2_cleaningtools_sponge"), {-1.2f, 1});
    DragTo({finger.x + 0.3f, finger.y}, 3);
    ASSERT_TRUE(sounds->isPlayingSponge);
    RunFor(2.5f);
    const float x = finger.x;
    DragTo({x, finger.y - 0.3f}, 3);
    DragTo({x, finger.y + 0.3f}, 3);
    EXPECT_TRUE(Bubbling("Left spot"));
    EXPECT_FALSE(sounds->isPlayingSponge);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
