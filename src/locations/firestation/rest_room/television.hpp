// The rest room's television. The play button on the set starts the station's film (after the set's little start
// animation, when it has one); while it plays, two buttons on the screen make it fill the display and stop it, and a
// button in full screen brings it back to the set. It stops by itself before a save, when the camera goes to another
// room, when the game loses focus and when the back key is pressed in full screen. Nothing of it is saved.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWUserInterface;
}
namespace Mirrowen::Engine {
class Animator;
class Canvas;
class AudioSource;
class SpriteRenderer;
class VideoPlayer;
class VideoSurface;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCFireStationTvButton;

// The play button on the set.
class MWCFirestationPlayVideo : public MWBehaviour {
public:
    static inline Ref<MWCFirestationPlayVideo> Instance;

    Ref<Engine::Animator> anim; // the set's start animation, with its state "Play"; optional
    Ref<MWClickableObject> playButton;
    bool isStarting = false;
    bool onCoolDown = false;

    void Play();
    void Cooldown() { onCoolDown = false; }
    // The pending start after the animation, which a stop calls off.
    void CancelStart() { pendingPlay.Cancel(); }
    // The play symbol on the set, hidden while the film plays.
    void ShowSymbol(bool shown);

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFirestationPlayVideo);
    void Pressed();

    TimedCall cooldown, pendingPlay;
};

// The player: the film on the set's screen or over the whole display.
class MWCFirestationYoutube : public MWBehaviour {
public:
    static inline Ref<MWCFirestationYoutube> Instance;

    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::AudioSource> audioSource;
    Ref<Engine::VideoSurface> normalScreenRender; // the set's screen, hidden while nothing plays
    Ref<Engine::VideoSurface> fullscreenRender;   // its parent is shown only in full screen
    Ref<MWCFireStationTvButton> fullscreenButton, pauseButton;

    bool FullScreen() const { return fullscreen; }
    void SetFullScreen(bool value);
    bool Playing() const;

    void Play();
    void PrepareMedia();
    void ResumeMedia();
    void StopMedia();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenSaving() override { StopMedia(); }
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(MWCFirestationYoutube);
    Routine PlayMedia();
    void HandleRoom() { StopMedia(); }
    void HandleError() { StopMedia(); }
    void HandleBack();
    void EnterFullScreen();
    void RestoreScreen();
    void HideButtons(bool hidden);

    void HideInterfaces(bool hidden);

    bool fullscreen = false;
    bool backHandled = false; // by the full screen's own back handler
    RoutineSlot playback;
    std::vector<Ref<Core::MWUserInterface>> hiddenInterfaces;
    std::vector<Ref<Engine::Canvas>> hiddenCanvases;
};

// A button on the screen: back to the set, full screen, or stop.
class MWCFireStationTvButton : public MWInteractive {
public:
    enum class Type : std::int32_t { close, fullscreen, pause };
    Type type = Type::close;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCFireStationTvButton);
};

} // namespace Mirrowen::Locations
