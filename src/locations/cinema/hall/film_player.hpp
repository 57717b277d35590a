// The hall's big screen. The film chosen at the ticket machine starts at a press of the play button on the screen,
// after a short intro; the pause button pauses it (as does leaving the hall) and play goes on where it stopped; the
// full-screen button shows it over the whole view and the cross brings it back. At its end two confetti cannons go
// off.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class Texture;
class VideoClip;
class VideoPlayer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}
namespace Mirrowen::Core {
class MWRoomNavigator;
}

namespace Mirrowen::Locations {

class MWCCinemaTvButton;
class MWCCinemaConfettiMachine;

class MWCCinemaYouTubeController : public MWBehaviour {
public:
    struct VideoData {
        Ref<Engine::VideoClip> VideoLoader; // the film
        std::string Url;                    // nothing reads it
        Ref<Engine::Sprite> Thumbnail;
    };

    static inline MWCCinemaYouTubeController* Instance = nullptr;

    Ref<Engine::VideoPlayer> videoPlayer;
    std::vector<VideoData> _videoData; // in the ticket machine's order
    Ref<Engine::SpriteRenderer> thumbnail;
    Ref<Engine::SpriteRenderer> normalScreenRender;
    Ref<Engine::SpriteRenderer> fullscreenRender; // its parent is the full-screen overlay
    Ref<MWCCinemaTvButton> fullscreenButton, pauseButton;
    Ref<Engine::SceneObject> anim;
    Ref<MWCCinemaConfettiMachine> cf1, cf2;

    bool FullScreen() const { return fullscreen; }
    void SetFullScreenMode(bool on);

    void Play();
    void PrepareMedia();
    void PauseMedia();
    void ResumeMedia();
    void StopMedia();
    void MediaChanged();
    void UpdateThumbnail();
    void ShowPlayButton(bool pause);
    void RemoveSubscriptions();
    void SetFullScreen();
    void RestoreScreen();
    // The film reached its end.
    void Ended();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenFocused(bool focused) override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCCinemaYouTubeController);
    Routine Starting();
    void ShowFrame(Ref<Engine::VideoPlayer>);
    void EndReached(Ref<Engine::VideoPlayer>) { Ended(); }
    void Failed(Ref<Engine::VideoPlayer>);
    int Chosen() const;

    bool fullscreen = false;
    bool subscribed = false;
    Ref<Engine::Texture> picture;
    Ref<Engine::Sprite> shown;
    RoutineSlot starting;
};

// The play button on the screen.
class MWCCinemaPlayVideo : public MWBehaviour {
public:
    static constexpr float IntroSeconds = 3;
    static inline MWCCinemaPlayVideo* Instance = nullptr;

    Ref<MWClickableObject> playButton;
    Ref<Engine::SceneObject> anim; // the intro, shown while it runs; none starts the film at once
    bool isStarting = false;

    void Play();
    // Drops a pending start: the film was changed or the game lost focus during the intro.
    void CancelStart() { pending.Cancel(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCCinemaPlayVideo);
    void Pressed();
    TimedCall pending;
};

// The screen's buttons: the cross leaves full screen, the frame enters it, the bars pause.
class MWCCinemaTvButton : public MWInteractive {
public:
    enum class Type : std::int32_t { close = 0, fullscreen = 1, pause = 2 };
    Type type = Type::pause;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaTvButton);
};

// On leaving the hall through its arrow, the film pauses.
class MWCCinemaStopVideo : public MWBehaviour {
public:
    Ref<Core::MWRoomNavigator> rn;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaStopVideo);
    void Left();
};

// A confetti cannon: a tap, or the end of a film, fires it for two seconds.
class MWCCinemaConfettiMachine : public MWInteractive {
public:
    static constexpr float BurstSeconds = 2;

    Ref<Extensions::MWEInstantiateParticleSystem> particles;
    Ref<Engine::AudioClip> confettiSound;

    void StartConfetti();
    bool Firing() const { return burst.Pending(); }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;

private:
    MW_REFLECTED(MWCCinemaConfettiMachine);
    void StopConfetti();
    Held locked;
    TimedCall burst;
};

} // namespace Mirrowen::Locations
