/*
 * Chooses the clip and prepares the player on creation, then plays it from one coroutine that
 * polls the player every frame. WhenCreated sets _hasClip, which Play relies on, and the player's
 * error event sets _failed, which ends the wait for the start. Play's early exits and its normal
 * end all go through CleanUp.
 */
#include "core/boot/play_video_boot_step.hpp"

#include <cmath>
#include <limits>

#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/render/screen.hpp"

namespace Mirrowen::Core {

MW_STRUCT(BootVideoClip, url, width, height);
MW_COMPONENT(PlayVideoBootStep, BootStepBase, _videoPlayer, _rawTexture, Definitions);

// On a 1080 by 1920 screen the ratio is 1.78; clips of 1080 by 1920 and 1080 by 2340 lie 0 and
// 0.39 away, so the first is taken. Widths below 1 count as 1 to avoid dividing by zero. The
// pointer leads into Definitions and is good only while that list is unchanged.
const BootVideoClip* PlayVideoBootStep::GetVideoClip() const {
    const float screen = float(Engine::Screen::Height()) / float(std::max(1, Engine::Screen::Width()));
    const BootVideoClip* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const BootVideoClip& clip : Definitions) {
        const float d = std::abs(screen - float(clip.height) / float(std::max(1, clip.width)));
        if (d < nearest) {
            nearest = d;
            best = &clip;
        }
    }
    return best;
}

void PlayVideoBootStep::WhenCreated() {
    if (_rawTexture)
        _rawTexture->SetEnabled(false);
    const BootVideoClip* clip = GetVideoClip();
    _hasClip = clip && !clip->url.empty();
    if (_videoPlayer) {
        _videoPlayer->SetPlayOnAwake(false);
        _videoPlayer->SetUrl(_hasClip ? clip->url : std::string());
        _videoPlayer->ErrorReceived.Add(this, [this](Ref<Engine::VideoPlayer>) { _failed = true; });
    }
}

void PlayVideoBootStep::CleanUp() {
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->SetEnabled(false);
    }
    if (_rawTexture)
        _rawTexture->SetEnabled(false);
}

Engine::Task<> PlayVideoBootStep::Play(Engine::CancellationToken cancel) {
    (void)cancel;
    if (!_videoPlayer || !_hasClip) {
        CleanUp();
        co_return;
    }
    if (_rawTexture) {
        _rawTexture->SetEnabled(true);
        // Black hides whatever the texture holds until the player runs; white then shows the video
        // in its own colours.
        _rawTexture->color = Engine::Color{0, 0, 0, 1};
    }
    // Reset before Play, so only an error raised from here on ends the wait below.
    _failed = false;
    _videoPlayer->SetEnabled(true);
    _videoPlayer->Play();
    while (!_videoPlayer->IsPlaying()) {
        if (_failed) {
            CleanUp();
            co_return;
        }
        Engine::LogDebug("Waiting play start.");
        co_await Engine::NextFrame();
    }
    if (_rawTexture)
        _rawTexture->color = Engine::Color{1, 1, 1, 1};
    // The reference is tested again because the player can be destroyed while the coroutine waits
    // for a frame.
    while (_videoPlayer && _videoPlayer->IsPlaying()) {
        co_await Engine::NextFrame();
        if (Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButtonDown(0))
            break;
    }
    CleanUp();
}

} // namespace Mirrowen::Core
