// Particles of the house under real frames: bubbles popped by a finger (only while the listener is on, each with its
// own burst), a puff at a tap, and an emitter that rides on what a socket holds.
#include "core/objects/sharing_hooks.hpp"
#include "engine/particles/particle.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/particles_when_tapped.hpp"
#include "locations/house/yard/emitter_rides_along.hpp"
#include "locations/shared/popping_particles.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class Bubbles : public HouseTest {
protected:
    Bubbles() {
        Room(R"(
- name: Bubbles
  MWCHomeOnClickParticle: {}
  ParticleSystem: {playOnAwake: false, emission: false, space: World, subEmitters: [{system: /Puff}]}
- name: Puff
  active: false
  ParticleSystem: {loop: false, duration: 0.5, playOnAwake: false}
  MWCHomeDestroyParticle: {}
)");
        bubbles = &Component<MWCHomeOnClickParticle>("Bubbles");
        Engine::Particle p;
        p.size = 1;
        p.remainingLifetime = p.startLifetime = 100;
        std::vector<Engine::Particle> all(3, p);
        all[0].position = {0, 0, 0};
        all[1].position = {0.4f, 0, 0};
        all[2].position = {3, 0, 0};
        bubbles->System()->SetParticles(all);
    }
    int Bursts() { return Named("Bubbles").GetTransform().ChildCount(); }
    MWCHomeOnClickParticle* bubbles = nullptr;
};

TEST_F(Bubbles, PopOnlyWhileListeningAndEachPopBursts) {
    Tap({0, 0});
    EXPECT_EQ(bubbles->System()->ParticleCount(), 3) << "not listening yet";

    bubbles->EnableListener(0);
    Frames(2);
    ASSERT_TRUE(bubbles->IsEnabled());
    Tap({0, 0}); // within half a size of the first two; the third is far
    EXPECT_EQ(bubbles->System()->ParticleCount(), 1);
    EXPECT_EQ(bubbles->ParticlesCount(), 1);
    EXPECT_EQ(Bursts(), 2);
    RunFor(0.6f);
    EXPECT_EQ(Bursts(), 0) << "each burst goes once it has played";
}

TEST_F(Bubbles, TheLastSwitchWithinADelayWins) {
    bubbles->EnableListener(0);
    bubbles->DisableListener(0.5f);
    RunFor(1);
    EXPECT_FALSE(bubbles->IsEnabled()) << "the pending start was cancelled, and it was never on";
    bubbles->EnableListener(0);
    Frames(2);
    bubbles->DisableListener(0.5f);
    RunFor(0.3f);
    Tap({3, 0});
    EXPECT_EQ(bubbles->System()->ParticleCount(), 2) << "still popping until the delay runs out";
    RunFor(0.3f);
    EXPECT_FALSE(bubbles->IsEnabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// A tap puffs the emitter once per length of the tap's sound; without a tap sound it never does.
TEST_F(HouseTest, ATapPuffsOncePerTapSoundAndNeverWithoutOne) {
    Room(R"(
- name: Dandelion
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeClickableParticleSystem: {}
  children: [{name: Seeds, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}]
- name: Silent
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeClickableParticleSystem: {}
  children: [{name: Seeds, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}]
)");
    Component<Core::MWClickableObject>("Dandelion").pointerDownSound = Clip("puff"); // a second long
    auto& seeds = *Component<Extensions::MWEInstantiateParticleSystem>("Dandelion/Seeds").ParticleSystem();
    Tap({-2, 0});
    EXPECT_TRUE(seeds.IsPlaying());
    seeds.Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    Tap({-2, 0});
    EXPECT_FALSE(seeds.IsPlaying()) << "within the sound: ignored";
    RunFor(1.1f);
    Tap({-2, 0});
    EXPECT_TRUE(seeds.IsPlaying()) << "after it";
    Tap({2, 0});
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Silent/Seeds").ParticleSystem()->IsPlaying());
}

// The emitter rides on what the stand holds, comes back to the stand when it is taken off, and for a save.
TEST_F(HouseTest, TheEmitterTravelsWithWhatTheSocketHolds) {
    Room(R"(
- name: Stand
  at: [0, 0]
  use: toys/socket
  with: {id: 9801, tag: Toys\Stand, size: [1.5, 1]}
  MWCHomePsToReceived: {socket: ., psInstantiater: ./Sparkles}
  children: [{name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨", playOnAwake: true}}]
- name: Star
  use: toys/draggable
  at: [-5, -3]
  with: {id: 9802, picture: "emoji:⭐", size: [0.8, 0.8], tags: [{socketTag: {name: Toys\Stand}}]}
)");
    Engine::Transform& sparkles = Named("Sparkles").GetTransform();
    Carry(Thing("Star").WorldPosition(), {0, 0});
    ASSERT_TRUE(Thing("Star").CurrentSocketParent());
    EXPECT_EQ(sparkles.Parent(), &Thing("Star").GetTransform());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(sparkles.Parent(), &Named("Stand").GetTransform()) << "a save never keeps it inside the star";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_EQ(sparkles.Parent(), &Thing("Star").GetTransform()) << "and it goes back on";
    Carry(Thing("Star").WorldPosition(), {4, -3});
    EXPECT_EQ(sparkles.Parent(), &Named("Stand").GetTransform()) << "back on the stand";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
