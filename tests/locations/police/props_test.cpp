// The station's small props under real taps: the aquarium fish swims to and fro and changes speed, the yard's siren
// wails with its light, the satellite dish turns while its beep lasts, the loudspeaker is switched on and off, and
// the water cooler's bubbles follow its stream.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/location_fixture.hpp"
#include "locations/police/basement/water_cooler_bubbles.hpp"
#include "locations/police/entrance/aquarium_fish.hpp"
#include "locations/police/entrance/loudspeaker.hpp"
#include "locations/police/garage/satellite_dish.hpp"
#include "locations/police/pets_yard/garden_siren.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;

// Puts all the props into one room and works each in a test of its own, by taps or direct calls,
// then reads its place, animation, sound or particles. PoliceProps builds the room anew for every
// test, so nothing carries over from one to the next. The taps given as plain numbers, such as (4,
// 2) for the dish, are positions from this text. Several props have a child called A, so such a
// child is looked up by its path.
const char* const Props = R"(
- name: Tank
  at: [-4, 2]
  children:
    - {name: Fish, layer: 8, BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false},
       MWCPoliceFish: {clickable: ., slowSpeed: 0.3, fastSpeed: 1.5}}
    - {name: Turned fish, at: [0, -1], scale: [-1, 1], MWCPoliceFish: {}}
- name: Siren
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true, stopIfLooping: true}
  MWCPoliceGardenSiren: {sirenSound: sounds/fire_siren}
  children: [{name: A}, {name: B, active: false}]
- name: Dish
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false, pointerDownSound: sounds/call_ding}
  MWEClickObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1}
  MWCPoliceSatellite: {}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
- name: Speaker
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true}
  MWCPoliceSpeaker: {sound: sounds/tune, isOn: true}
  children: [{name: A}, {name: B, active: false}]
- name: Cooler
  at: [4, -2]
  MWEWaterFiller: {}
  children:
    - {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}, MWCPoliceWaterFillerBubbles: {waterFiller: ..}}
    - {name: Dry bottle, MWCPoliceWaterFillerBubbles: {waterFiller: ..}}
)";

class PoliceProps : public LocationTest {
protected:
    void SetUp() override {
        Room(Props);
        // One frame lets the components start; the speaker, for one, must already be sounding when
        // its test begins.
        Frames(1);
    }
    // Local to the tank, so the fish starts at 0 and the sign tells which way it has swum. At
    // gives the world point that a tap needs.
    float X(const char* name) { return Named(name).GetTransform().LocalPosition().x; }
    Vec2 At(const char* name) {
        const Engine::Vec3 p = Named(name).GetTransform().Position();
        return {p.x, p.y};
    }
    // The sign of the x scale is the direction: 1 swims left, -1 swims right.
    float Facing(const char* name) { return Named(name).GetTransform().LocalScale().x; }
    MWEClickObjectAnimation& Anim(const char* name) { return Component<MWEClickObjectAnimation>(name); }
};

TEST_F(PoliceProps, TheFishSwimsToAndFroAndATapSwapsItsSpeed) {
    auto& fish = Component<MWCPoliceFish>("Fish");
    EXPECT_FLOAT_EQ(Facing("Fish"), 1);
    EXPECT_FLOAT_EQ(Facing("Turned fish"), -1) << "a fish facing right swims right";
    RunFor(1);
    EXPECT_LT(X("Fish"), 0);
    EXPECT_GT(X("Turned fish"), 0);
    // Six seconds have now passed, while the way to the left end takes about 5.4. The fish has
    // therefore turned and is already a little to the right of the end.
    RunFor(5); // 1.086 at 0.2 a second
    EXPECT_FLOAT_EQ(Facing("Fish"), -1) << "at the left end it turns";
    EXPECT_GT(X("Fish"), MWCPoliceFish::LEFT_END);

    // The fish keeps moving, so its place is read at the moment of each tap.
    Tap(At("Fish"));
    EXPECT_TRUE(fish.fast);
    EXPECT_FLOAT_EQ(fish.Speed(), 1.5f);
    EXPECT_FLOAT_EQ(Facing("Fish"), -1) << "it swims on the way it was going";
    Tap(At("Fish"));
    EXPECT_FALSE(fish.fast);
    // The second tap gives the slowSpeed from the room text, not the 0.2 of the first lap.
    EXPECT_FLOAT_EQ(fish.Speed(), 0.3f);
}

TEST_F(PoliceProps, TheSirenWailsWithItsLightAndATapStopsBothAtTheFirstPicture) {
    auto& siren = Component<MWCPoliceGardenSiren>("Siren");
    Tap({0, 2});
    EXPECT_TRUE(Anim("Siren").isPlaying);
    EXPECT_TRUE(siren.ac->IsPlaying());
    // One picture lasts 0.1 s, so the siren has moved on to its second. Only then does the check
    // for index 0 show that the tap resets it.
    RunFor(0.15f);
    Tap({0, 2});
    EXPECT_FALSE(Anim("Siren").isPlaying);
    EXPECT_EQ(Anim("Siren").index, 0);
    EXPECT_TRUE(Find("Siren/A").ActiveSelf());
    EXPECT_FALSE(siren.ac->IsPlaying());
}

TEST_F(PoliceProps, TheDishTurnsWhileItsBeepLastsAndStopsAtTheNextEnd) {
    auto& dish = Component<MWCPoliceSatellite>("Dish");
    // Without a controller the lines below would use a null reference, so the test ends here.
    ASSERT_TRUE(dish.controller);
    Tap({4, 2});
    EXPECT_TRUE(Anim("Dish").loop);
    EXPECT_TRUE(dish.controller->IsPlaying()) << "the beep plays on the dish's controller";
    // Three pictures at 0.1 s make one pass. Still playing after 0.5 s means that the tap has
    // switched on looping, which the room text leaves off.
    RunFor(0.5f);
    EXPECT_TRUE(Anim("Dish").isPlaying);
    // Measured by the clip's own length, so the test also holds with a longer or shorter beep.
    // Looping goes off first, and the dish then gets another half second to finish its pass.
    RunFor(dish.controller->Source()->Clip()->Length() + 0.5f);
    EXPECT_FALSE(Anim("Dish").loop);
    RunFor(0.5f);
    EXPECT_FALSE(Anim("Dish").isPlaying);
}

TEST_F(PoliceProps, ASpeakerSavedOnSoundsStillUntilTappedOffAndOn) {
    auto& speaker = Component<MWCPoliceSpeaker>("Speaker");
    auto& cone = Component<Extensions::MWEObjectAnimation>("Speaker");
    EXPECT_TRUE(speaker.ac->IsPlaying());
    // Saved as on, the speaker only sounds: its cone rests until a tap turns it on, as the last
    // check shows.
    EXPECT_FALSE(cone.isPlaying);
    Tap({0, -1});
    EXPECT_FALSE(speaker.isOn);
    EXPECT_FALSE(speaker.ac->IsPlaying());
    EXPECT_EQ(cone.index, 0);
    Tap({0, -1});
    EXPECT_TRUE(speaker.isOn);
    EXPECT_TRUE(speaker.ac->IsPlaying());
    EXPECT_TRUE(cone.isPlaying);
}

TEST_F(PoliceProps, TheBubblesFollowTheCoolersStream) {
    auto& cooler = Component<Extensions::MWEWaterFiller>("Cooler");
    auto& bubbles = Component<MWCPoliceWaterFillerBubbles>("Bubbles");
    ASSERT_TRUE(bubbles.particleSys);
    // This one has no particle system beside it, so its field stays null. It names the same
    // cooler, and the calls below must cope with that.
    EXPECT_FALSE(Component<MWCPoliceWaterFillerBubbles>("Dry bottle").particleSys);
    cooler.PlayParticle();
    EXPECT_TRUE(bubbles.particleSys->IsEmitting());
    cooler.StopParticle();
    EXPECT_FALSE(bubbles.particleSys->IsEmitting());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
