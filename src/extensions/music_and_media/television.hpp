// A television: it shows a still picture while no clip plays; two taps in quick succession make it full screen and
// play its clip, a tap in full screen (or its exit button) brings it back. The clip is the one its video player
// component is given. While full screen a black backdrop covers the room and the interface overlays step aside.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/video/video_player.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEVideoPlayer : public MWBehaviour {
public:
    enum class Rezolution : std::int32_t { P360 = 360, P720 = 720 };
    struct VideoEntry {
        std::string url;
    };

    Rezolution rezolution = Rezolution::P360;
    Ref<Engine::Canvas> canvas; // the exit button's overlay, shown only in full screen
    Ref<Engine::Button> exitFullscreenButton;
    Ref<Engine::Sprite> defaultTexture;     // the still picture shown while no clip plays
    Ref<Core::MWClickableObject> clickable; // the screen's tap area
    std::vector<VideoEntry> videoList;      // configuration only: nothing is fetched
    float lastPointerDown = 0;              // game time of the last single tap

    Ref<Engine::VideoPlayer> VideoPlayer();
    Ref<Engine::AudioSource> AudioSource();
    static Ref<Engine::SceneObject> FullScreenQuad();
    bool IsFullScreen() const { return isFullScreen; }

    // Never plays: no clip is ever loaded from the list. It starts the (empty) loading when it is not running.
    bool PlayRandom();
    void FullScreen();
    void NormalScreen();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEVideoPlayer);
    void EndedVideo(Ref<Engine::VideoPlayer> player);
    void SetDefaultTexture();
    void Tapped();
    void ExitFullscreen() { NormalScreen(); }
    void ShowClip();
    void ShowFrame(Ref<Engine::VideoPlayer> player);
    Ref<Engine::SpriteRenderer> Screen();
    Engine::Routine LoadingVideos();

    bool isFullScreen = false;
    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::AudioSource> audioSource;
    std::vector<Ref<Core::MWUserInterface>> disabledInterfaces;
    std::vector<Ref<Engine::Canvas>> disabledCanvases;
    Engine::RoutineSlot loadingVideos;
    Ref<Engine::Texture> clipPicture;
    Ref<Engine::Sprite> shown;
    Engine::Vec3 restPosition, restScale;
    int restOrder = 0;
    static inline Ref<Engine::SceneObject> quad;
};

} // namespace Mirrowen::Extensions
