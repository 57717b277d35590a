// What a player would hear, mixed by the loopback output without a device.
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_test_support.hpp"

namespace Mirrowen::Engine {
namespace {

struct Heard {
    double left = 0, right = 0;
    double Total() const { return left + right; }
};

struct Loopback : AudioTest<AudioOutput::Loopback> {
    AudioSource* source = nullptr;

    void SetUp() override {
        Make("Camera").Add<AudioListener>().GetTransform().SetPosition({0, 3.84f, -10});
        source = &Make("Toy").Add<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(MakeTone(5, 440, 0.5f));
        source->SetLoop(true);
        source->SetSpatialBlend(1);
        source->SetRolloffMode(AudioRolloffMode::Linear);
        source->SetMinDistance(1);
        source->SetMaxDistance(21);
        source->Play();
        ASSERT_EQ(AudioSystem::Get().Output(), AudioOutput::Loopback);
    }

    // Energy of each side over 0.1 s, after the output has settled on the latest settings.
    Heard Listen(Vec3 offset) {
        source->GetTransform().SetPosition(Vec3(0, 3.84f, -10) + offset);
        Frames(1);
        AudioSystem::Get().RenderLoopback(4410);
        const std::vector<float> mix = AudioSystem::Get().RenderLoopback(4410);
        Heard h;
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            h.left += mix[i] * mix[i];
            h.right += mix[i + 1] * mix[i + 1];
        }
        return h;
    }
};

TEST_F(Loopback, PansTowardsTheSourceSide) {
    const Heard right = Listen({5, 0, 0}), left = Listen({-5, 0, 0}), ahead = Listen({0, 0, 5});
    RecordProperty("right_over_left_db", std::to_string(10 * std::log10(right.right / right.left)));
    EXPECT_GT(right.right, 4 * right.left);
    EXPECT_GT(left.left, 4 * left.right);
    EXPECT_NEAR(ahead.left / ahead.right, 1, 0.05);
    EXPECT_NEAR(right.Total() / left.Total(), 1, 0.05);

    // A flat source is centred wherever it is; a wide spread centres a placed one.
    source->SetSpatialBlend(0);
    const Heard flat = Listen({5, 0, 0});
    EXPECT_NEAR(flat.left / flat.right, 1, 0.05);
    source->SetSpatialBlend(1);
    source->SetSpread(180);
    const Heard spread = Listen({5, 0, 0});
    EXPECT_NEAR(spread.left / spread.right, 1, 0.05);
}

TEST_F(Loopback, LoudnessFallsWithDistanceIncludingDepth) {
    // Each case against the same direction at the minimum distance: the output weighs directions a little
    // differently, distance must not.
    struct Case {
        Vec3 direction;
        float distance;
        double gain; // linear roll-off from 1 to 21
    };
    const Case cases[] = {{{0, 0, 1}, 11, 0.5},
                          {{0, 0, 1}, 5, 0.8},
                          {{0, 0, 1}, 30, 0},
                          {{0.6f, 0.8f, 0}, 11, 0.5},
                          {{0, 0.6f, 0.8f}, 17, 0.2}};
    for (const Case& c : cases) {
        const double near = Listen(c.direction).Total();
        ASSERT_GT(near, 0);
        const double heard = Listen(c.direction * c.distance).Total() / near; // energy: the square of the gain
        RecordProperty("energy_at_" + std::to_string(c.distance), std::to_string(heard));
        EXPECT_NEAR(heard, c.gain * c.gain, 0.01) << c.direction.x << "," << c.direction.y << " at " << c.distance;
    }
    // Muted, it is silent and keeps its place.
    source->SetMute(true);
    EXPECT_LT(Listen({0, 0, 1}).Total(), 1e-6);
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
} // namespace Mirrowen::Engine
