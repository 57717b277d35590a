// The mall's sparkles: the confetti that falls only while its room is on screen, a group of tap bursts that answer
// each other, and a burst that always comes out of the same place, rests after a press and clears the one before.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/shared/burst_in_place.hpp"
#include "locations/mall/shared/burst_together.hpp"
#include "locations/mall/shared/falling_confetti.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class SparklesTest : public LocationTest {
protected:
    // The bursts below a thing, and those of them still making sparkles.
    int Bursts(const std::string& thing) {
        int n = 0;
        Engine::Transform& t = Named(thing).GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
            if (!t.Child(i)->Owner().IsDestroyPending() && t.Child(i)->Owner().Get<Engine::ParticleSystem>())
                ++n;
        return n;
    }
    int Emitting(const std::string& thing) {
        int n = 0;
        Engine::Transform& t = Named(thing).GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
            if (Ref<Engine::ParticleSystem> ps = t.Child(i)->Owner().Get<Engine::ParticleSystem>())
                n += ps->IsEmitting() ? 1 : 0;
        return n;
    }
};

TEST_F(SparklesTest, ConfettiFallsOnlyWhileItsRoomIsOnScreenAndChangesItsDensityNowAndThen) {
    LoadRoom(R"(
- name: Confetti
  ParticleSystem: {playOnAwake: false, loop: true, maxParticles: 50}
  MWCMallBackgroundParticle: {room: {RoomName: Kitchen}, emission: [5, 200], timeChange: [15, 60], maxParticles: 400}
)");
    Engine::ScriptDraws({42.7f, 20, 120.2f, 30});
    Frames(2);
    auto& confetti = Component<Engine::ParticleSystem>("Confetti");
    EXPECT_EQ(confetti.maxParticles, 400);
    EXPECT_EQ(confetti.rateOverTime, 42) << "a whole number of the range";
    RunFor(19.5f);
    EXPECT_EQ(confetti.rateOverTime, 42);
    RunFor(1);
    EXPECT_EQ(confetti.rateOverTime, 120);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(confetti.IsPlaying());
    EnterRoom("Kitchen");
    EXPECT_TRUE(confetti.IsPlaying());
    EnterRoom("Hall");
    EXPECT_FALSE(confetti.IsEmitting());
    EnterRoom("Kitchen");
    EXPECT_TRUE(confetti.IsEmitting());
}

constexpr const char* Balloons = R"(
- {name: Burst, active: false, ParticleSystem: {playOnAwake: false, loop: false, duration: 1, startLifetime: {min: 0.5, max: 0.5}}}
- name: Balloons
  MWCMallOnClickParticleSystems: {items: [/Red, /Blue, /Green], clickCountToPlay: 3}
- {name: Red, use: toys/tappable, at: [-4, 0], with: {picture: "emoji:🎈"}, MWEOnClickParticleSystem: {ps: /Burst}}
- {name: Blue, use: toys/tappable, at: [0, 0], with: {picture: "emoji:🎈"}, MWCMallOnClickStaticParticleSystem: {ps: /Burst, psLocalPosition: [0, 1, 0], scale: 2}}
- {name: Green, use: toys/tappable, at: [4, 0], with: {picture: "emoji:🎈"}, MWEOnClickParticleSystem: {ps: /Burst}}
)";

TEST_F(SparklesTest, TheThirdTapOnAGroupMakesEveryOtherMemberBurstToo) {
    Room(Balloons);
    Tap({-4, 0});
    Tap({4, 0});
    EXPECT_EQ(Bursts("Red") + Bursts("Blue") + Bursts("Green"), 2) << "each tap its own burst";
    Tap({4, 0.3f});
    EXPECT_EQ(Bursts("Red"), 2);
    EXPECT_EQ(Bursts("Green"), 2);
    EXPECT_EQ(Bursts("Blue"), 1) << "the group's burst";
    // The fixed burst comes at its own place, with its own size, in a group burst as after a press.
    Engine::Transform& blue = Named("Blue").GetTransform();
    Engine::Transform& burst = blue.Child(blue.ChildCount() - 1)->Owner().GetTransform();
    EXPECT_EQ(burst.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(burst.Owner().Get<Engine::ParticleSystem>()->startSize.max, 2);
    EXPECT_EQ(Component<MWCMallOnClickParticleSystems>("Balloons").clickCount, 0);
}

TEST_F(SparklesTest, AFixedBurstRestsAfterAPressOutOfReachAndClearsTheOneBefore) {
    Room(R"(
- {name: Burst, active: false, ParticleSystem: {playOnAwake: false, loop: true, duration: 5}}
- name: Lamp
  use: toys/tappable
  at: [0, 0]
  with: {picture: "emoji:💡"}
  MWCMallOnClickStaticParticleSystem: {ps: /Burst, psLocalPosition: [0.5, 1, 0], cooldown: 2, setCollider: true, destroyOtherParticles: true, stopDuration: 0.5}
)");
    Tap({-0.5f, -0.5f});
    ASSERT_EQ(Bursts("Lamp"), 1);
    EXPECT_EQ(Named("Lamp").GetTransform().Child(1)->Owner().GetTransform().LocalPosition(), Vec3(0.5f, 1, 0))
        << "wherever it was pressed";
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Lamp").Enabled()) << "out of reach while it rests";
    Tap({0, 0});
    EXPECT_EQ(Bursts("Lamp"), 1);
    RunFor(2);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Lamp").Enabled());
    // The next press stops the first burst at once and removes it a moment later.
    Tap({0.4f, 0.4f});
    EXPECT_EQ(Bursts("Lamp"), 2);
    EXPECT_EQ(Emitting("Lamp"), 1);
    RunFor(0.6f);
    EXPECT_EQ(Bursts("Lamp"), 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
