// Bubbles popped by a finger: only while the listener is on, every bubble under the finger pops with its own burst.
#include "engine/particles/particle.hpp"
#include "locations/house/house_fixture.hpp"
#include "locations/house/mwc_home_on_click_particle.hpp"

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
