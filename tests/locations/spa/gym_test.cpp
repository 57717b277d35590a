// The gym's machines that work while someone sits in them, its fan, and the hair room's air conditioner that blows
// while its flap stands open.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/spa/gym/chest_press.hpp"
#include "locations/spa/gym/exercise_bike.hpp"
#include "locations/spa/gym/fan.hpp"
#include "locations/spa/hair_room/air_conditioner.hpp"
#include "locations/spa/spa_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Puts four machines into one room and works them in two ways: sitters are handed straight to the
// sockets of the chest press and the bike, while the fan and the air conditioner are tapped. Time
// then runs on, and the tests read back animations, particles, sounds and angles. The word FAN
// stands where the fan's switch value belongs; Build fills it in before loading, so each test
// calls Build first. The press, the bike and the fan are all heard on their parent, Machines, so a
// test there keeps the others idle.
constexpr const char* Gym = R"(
- name: Machines
  children:
    - name: Chest press
      at: [-3, -2]
      layer: 8
      BoxCollider2D: {size: [2, 1.5], isTrigger: true}
      MWIdentifier: {ID: 72401}
      MWSocket: {socketTag: {name: Default\CharSitArea}}
      MWCSpaChestMachine: {anim: "./Arms#MWEObjectAnimation", weights: ./Weights, loop: sounds/creak, part: "./Sweat#MWEInstantiateParticleSystem"}
      children:
        - {name: Arms, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: [{name: A}, {name: B, active: false}]}
        - {name: Weights, at: [0, 1.85]}
        - {name: Sweat, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
    - name: Bike
      at: [3, -2]
      layer: 8
      BoxCollider2D: {size: [2, 1.5], isTrigger: true}
      MWIdentifier: {ID: 72402}
      MWSocket: {socketTag: {name: Default\CharSitArea}}
      MWCSpaExerciseBike: {animThreads: "./Chain#Animator", animPedals: "./Pedals#Animator", loop: sounds/whirr}
      children:
        - name: Chain
          Animator: &spin
            controller:
              name: Spin
              defaultState: Default
              states:
                - {name: Default, clip: {name: still, length: 0.1, tracks: [{path: "", property: rotation.z, keys: [{time: 0, value: 0}]}]}}
                - {name: Start, clip: {name: spin, length: 1, loop: true, tracks: [{path: "", property: rotation.z, keys: [{time: 0, value: 0}, {time: 1, value: -360}]}]}}
        - {name: Pedals, Animator: *spin}
    - name: Fan
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCSpaFan: {loop: sounds/wind_loop, isOn: FAN}
      children: [{name: Breeze, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
    - name: Air conditioner
      at: [0, -1]
      layer: 8
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
      MWCSpaAirConditioner: {onLoop: sounds/wind_loop}
      children:
        - {name: Shut}
        - {name: Half, active: false}
        - {name: Open, active: false}
        - {name: Air, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}
- {name: Woman, use: characters/woman, at: [-5, -3.4]}
- {name: Boy, use: characters/boy, at: [5, -3.4]}
)";

class GymTest : public SpaTest {
protected:
    // The room is loaded from the test body and not from a constructor, because the fan's state
    // has to be in the text before the load. The search is case-sensitive, so it passes over the
    // name Fan and finds the three letters of the marker.
    void Build(bool fanOn = false) {
        std::string scene = Gym;
        scene.replace(scene.find("FAN"), 3, fanOn ? "true" : "false");
        WakePoses();
        Room(scene);
    }
    bool Particles(const char* name) { return Component<Extensions::MWEInstantiateParticleSystem>(name).isPlaying; }
    float WeightsY() { return Named("Weights").GetTransform().LocalPosition().y; }
    float FanAngle() { return Named("Fan").GetTransform().LocalEulerAngles().z; }
};

TEST_F(GymTest, TheChestPressWorksWhileSomeoneSitsAndItsWeightsBobThenDropBack) {
    Build();
    // Seating her through the socket leaves dragging out of the test; only the machine's answer to
    // a sitter counts.
    Component<MWSocket>("Chest press").Receive(Thing("Woman"));
    RunFor(0.5f);
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Arms").isPlaying);
    EXPECT_TRUE(Particles("Sweat"));
    EXPECT_TRUE(Sounding("Machines")); // the sound stands on the machine's parent
    // Both start values lie outside the weights' travel, which begins at 1.85, so the first
    // frame's reading replaces them.
    float top = 0, bottom = 10;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        top = std::max(top, WeightsY());
        bottom = std::min(bottom, WeightsY());
    }
    // The 120 frames must take in both ends of the bob, or one of these two checks fails.
    EXPECT_NEAR(top, MWCSpaChestMachine::topY, 0.05f);
    EXPECT_NEAR(bottom, MWCSpaChestMachine::restY, 0.05f);

    RunFor(0.3f); // halfway up
    // She leaves while the weights are in mid-travel, so they have to come down from wherever they
    // are.
    Component<MWSocket>("Chest press").Remove(Thing("Woman"));
    RunFor(0.25f);
    EXPECT_NEAR(WeightsY(), MWCSpaChestMachine::restY, 0.01f);
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Arms").isPlaying);
    EXPECT_FALSE(Particles("Sweat"));
    EXPECT_FALSE(Sounding("Machines"));
    // A further second shows that the bob has really ended and does not lift the weights again.
    RunFor(1);
    EXPECT_NEAR(WeightsY(), MWCSpaChestMachine::restY, 0.01f);
}

TEST_F(GymTest, TheBikesPedalsAndChainRunOnlyWhileSomeoneRides) {
    Build();
    // Chain and Pedals share one animator description through the YAML anchor, so both have the
    // same two states: Default holds the angle at 0 and Start turns it in a loop.
    EXPECT_EQ(Component<Engine::Animator>("Pedals").StateName(), "Default");
    Component<MWSocket>("Bike").Receive(Thing("Boy"));
    RunFor(0.5f);
    EXPECT_EQ(Component<Engine::Animator>("Pedals").StateName(), "Start");
    EXPECT_EQ(Component<Engine::Animator>("Chain").StateName(), "Start");
    EXPECT_TRUE(Sounding("Machines"));
    Component<MWSocket>("Bike").Remove(Thing("Boy"));
    // Two frames are enough: the animators leave Start at once and do not finish the one-second
    // turn.
    Frames(2);
    EXPECT_EQ(Component<Engine::Animator>("Pedals").StateName(), "Default");
    EXPECT_EQ(Component<Engine::Animator>("Chain").StateName(), "Default");
    EXPECT_FALSE(Sounding("Machines"));
}

TEST_F(GymTest, AFanLeftOnSpinsFromTheStartAndATapStopsItStraight) {
    // The switch value comes from the scene, so the fan must start without a tap.
    Build(true);
    RunFor(0.25f);
    EXPECT_TRUE(Particles("Breeze"));
    EXPECT_TRUE(Sounding("Machines"));
    // The fan may turn either way, so only the size of the angle counts. More than 30 degrees
    // proves that it turns, not how fast.
    EXPECT_GT(std::fabs(FanAngle()), 30);
    Tap({0, 2});
    EXPECT_FALSE(Component<MWCSpaFan>("Fan").isOn);
    EXPECT_FALSE(Particles("Breeze"));
    RunFor(0.3f);
    // The fan does not stop at the angle where the tap caught it; within 0.3 s it is back at 0.
    EXPECT_NEAR(FanAngle(), 0, 0.01f);
    // A second tap must set it turning again from the straight position.
    Tap({0, 2});
    RunFor(0.25f);
    EXPECT_TRUE(Component<MWCSpaFan>("Fan").isOn);
    EXPECT_GT(std::fabs(FanAngle()), 30);
}

TEST_F(GymTest, TheAirConditionerBlowsWhileItsFlapIsOpenWithOneSoundOnly) {
    Build();
    auto& ac = Component<MWCSpaAirConditioner>("Air conditioner");
    Tap({0, -1});
    // The flap steps through three pictures at a frameSpeed of 0.05, so it is fully open well
    // within 0.3 s.
    RunFor(0.3f);
    EXPECT_TRUE(ac.Blowing());
    // Sounding tells only whether something plays, so the playing controllers are counted, each
    // adding 1 or 0. The lambda is called on the spot so that the count can be const.
    const int playing = [&] {
        int n = 0;
        for (auto& c : Named("Air conditioner").GetAllInChildren<MWAudioController>(true))
            n += c->IsPlaying();
        return n;
    }();
    // A second controller playing the same loop would make this 2.
    EXPECT_EQ(playing, 1);
    Tap({0, -1});
    RunFor(0.3f);
    EXPECT_FALSE(ac.Blowing());
    EXPECT_FALSE(Sounding("Air conditioner"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
