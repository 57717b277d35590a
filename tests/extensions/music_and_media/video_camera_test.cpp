// The toy video camera by real touches: taken in a doll's hand it whirrs on; put down elsewhere it stays quiet.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/music_and_media/cassettes.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class VideoCamera : public ThingsTest {
protected:
    VideoCamera() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Video camera, use: music_and_media/video_camera, at: [2, -2.8], with: {id: 38631}}
)");
        camera = Find("Video camera").Get<MWEVideoCamera>().Get();
    }
    // Whether the start sound plays at some frame within the next `seconds`.
    bool WhirrsWithin(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            const auto* pool = sound->Pool(*camera->startRecording);
            if (pool && std::any_of(pool->begin(), pool->end(), [](const auto& c) { return c && c->IsPlaying(); }))
                return true;
            Frames(1);
        }
        return false;
    }
    MWEVideoCamera* camera = nullptr;
};

TEST_F(VideoCamera, WhirrsOnInADollsHandAndNowhereElse) {
    Hold(camera->WorldPosition(), {4, -3.2f});
    Release(1);
    EXPECT_FALSE(WhirrsWithin(1)) << "on the floor it stays quiet";
    const Vec2 hand = At("Girl/Sprites/Right hand");
    Hold(camera->WorldPosition(), hand);
    HoldThingAt(*camera, hand);
    Release(1);
    EXPECT_TRUE(WhirrsWithin(1));
    EXPECT_EQ(camera->GetTransform().Parent(), &Find("Girl/Sprites/Right hand").GetTransform());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
