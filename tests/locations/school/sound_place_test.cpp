// A sound place of the music room: a doll put there starts its sound and its sparkle, a toy starts nothing, and
// taking either off stops it.
#include <gtest/gtest.h>

#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/music_room/sound_place.hpp"
#include "locations/school/school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Loads a stool with a socket, a doll and a toy, carries each of the two on and off by touch, and
// after each move reads three things back: the thing's current socket, the place's playing state
// and the sparkle's. The toy carries the stool's own socket tag, so the socket takes it, and the
// silence that follows comes from the sound place and not from a refused toy.
class SoundPlaceTest : public SchoolTest {
protected:
    SoundPlaceTest() {
        LoadRoom(R"(
- name: Stool
  at: [0, -3.4]
  layer: 8
  BoxCollider2D: {size: [1.4, 2.6], offset: [0, 1.3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true}
  MWCSchoolSocketAcceptPlaySound: {loop: true, part: "./Stars#MWEInstantiateParticleSystem"}
  children: [{name: Stars, MWEInstantiateParticleSystem: {sprite: "emoji:⭐"}}]
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 990}}
- {name: Teddy, use: toys/draggable, at: [4, -3.4], with: {id: 991, picture: "emoji:🧸", size: [0.8, 0.8], tags: [{socketTag: {name: Default\CharStandArea}}]}}
)");
        // The scene text gives the place no sound, so the clip is set after the load and before
        // the first frames run.
        Place().sound = Clip("tune");
        Frames(2);
    }
    MWCSchoolSocketAcceptPlaySound& Place() { return Component<MWCSchoolSocketAcceptPlaySound>("Stool"); }
    bool Stars() { return Named("Stars").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying; }
    // A grip 1.2 above the doll's position: at y -3.4 the finger goes to -2.2. The targets add the
    // same 1.2 to FloorY, so the doll itself comes down at floor height.
    Vec2 Body(const char* doll) {
        return Component<Extensions::MWECharacterController>(doll).WorldPosition() + Vec2{0, 1.2f};
    }
    bool OnStool(const char* thing) {
        return Thing(thing).CurrentSocketParent() == Ref<MWSocket>(Named("Stool").Get<MWSocket>());
    }
};

TEST_F(SoundPlaceTest, ADollStartsTheSoundAToyDoesNotAndLeavingStopsIt) {
    Carry(Thing("Teddy").WorldPosition(), {0, -2.9f});
    // Without the toy really seated, the silence checked next would prove nothing.
    ASSERT_TRUE(OnStool("Teddy"));
    EXPECT_FALSE(Place().IsPlaying()) << "a toy plays nothing";
    EXPECT_FALSE(Stars());
    // The toy leaves first, so what sounds next can only come from the doll.
    Carry(Thing("Teddy").WorldPosition(), {4, -3.4f});

    Carry(Body("Girl"), {0, FloorY + 1.2f});
    ASSERT_TRUE(OnStool("Girl"));
    EXPECT_TRUE(Place().IsPlaying());
    EXPECT_TRUE(Stars());
    RunFor(1.5f);
    EXPECT_TRUE(Place().IsPlaying()) << "it loops";
    Carry(Body("Girl"), {-4, FloorY + 1.2f});
    EXPECT_FALSE(OnStool("Girl"));
    EXPECT_FALSE(Place().IsPlaying());
    EXPECT_FALSE(Stars());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
