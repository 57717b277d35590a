// Plays the boot video whose shape best fits the screen, until it ends or a finger or click skips it. With no clip
// to play, or a clip the player cannot open, the step cleans up and ends at once instead of waiting for ever.
#pragma once

#include <string>
#include <vector>

#include "core/boot/boot_step_base.hpp"
#include "engine/ui/image.hpp"
#include "engine/video/video_player.hpp"

namespace Mirrowen::Core {

// One version of the boot video: its file and its picture's size in pixels.
struct BootVideoClip {
    std::string url;
    int width = 0;
    int height = 0;
};

class PlayVideoBootStep : public BootStepBase {
public:
    Ref<Engine::VideoPlayer> _videoPlayer;
    Ref<Engine::RawImage> _rawTexture;
    std::vector<BootVideoClip> Definitions;

    // The clip whose height-to-width ratio is nearest the screen's, the first on ties; null when there is none.
    const BootVideoClip* GetVideoClip() const;

    Engine::Task<> RunAsync(BootRunner&) override { return Play(Engine::CancellationToken::WhenDestroyed(*this)); }

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(PlayVideoBootStep);
    Engine::Task<> Play(Engine::CancellationToken cancel);
    void CleanUp();
    bool _hasClip = false;
    bool _failed = false;
};

} // namespace Mirrowen::Core
