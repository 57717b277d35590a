// The house's disc players. A disc (a draggable carrying an MWEDisc) dropped into a player's slot starts the
// programme of its clipIndex on the screen a moment later; taking it out ends the programme, and a tap on the screen
// pauses or stops it. Neither player keeps a state of its own in a save: what is in the slot says it all.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_component.hpp"
#include "core/sockets/mw_socket.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
class Texture;
class VideoClip;
class VideoPlayer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEDisc;
}

namespace Mirrowen::Locations {

// Plays real video: each disc index names a clip, shown on the screen fitted inside the idle picture. A tap on the
// screen pauses, the next one goes on where it stopped.
class MWCHomeVideoPlayer : public Core::MWBehaviour {
public:
    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::AudioSource> audioSource; // the clip's sound track plays here
    Ref<Core::MWSocket> discSocket;
    Ref<Core::MWClickableObject> screenClickable; // optional
    // Each on an object of its own, shown and hidden with it.
    Ref<Engine::SpriteRenderer> screen;            // the moving picture, shown while a programme plays; optional
    Ref<Engine::SpriteRenderer> background;        // the idle screen, hidden while the picture shows; optional
    std::vector<Ref<Engine::VideoClip>> videoClip; // by disc index
    float delay = 0.1f;                            // seconds from a disc going in to the start of play

    void SetDisc(Ref<Core::MWDraggableObject> draggable);
    // Plays after wait seconds (a negative wait means delay), cancelling a start still pending.
    void PlayDisc(float wait);
    void PauseDisc();
    void StopDisc();
    void RemoveDisc();
    Ref<Extensions::MWEDisc> GetDisc() const { return disc; }
    bool IsPlaying() const;
    void SetScreen(bool value);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCHomeVideoPlayer);
    void HandleReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable);
    void HandleRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) { RemoveDisc(); }
    void HandlePointerDown(Ref<Core::MWBehaviour>, Vec2);
    void Play();
    void ShowFrame(Ref<Engine::VideoPlayer>);

    Ref<Extensions::MWEDisc> disc;
    Ref<Engine::Texture> picture; // the clip's frames land here
    Ref<Engine::Sprite> shown;
    bool subscribed = false;
};

// Plays a programme drawn as an animation: each disc index names an animator state and a sound. A tap on the screen
// stops it and returns to the state "default"; the next tap starts it again from the beginning. It reaches its slot
// through a saved reference, and binds again when a load has rebuilt the slot.
class MWCHomeVideoPlayer1 : public Core::MWBehaviour {
public:
    Core::RComponent socket; // the MWSocket that takes discs
    Ref<Engine::Animator> videoPlayer;
    Ref<Engine::AudioSource> audioSource;
    Ref<Core::MWClickableObject> screenClickable; // optional
    std::vector<std::string> title;               // animator state by disc index
    std::vector<Ref<Engine::AudioClip>> sound;    // sound by disc index
    float delay = 0.1f;

    bool IsPlaying() const { return isPlaying; }
    bool HasDisc() const { return hasDisc; }
    Ref<Core::MWSocket> DiscSocket() const { return discSocket; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCHomeVideoPlayer1);
    Engine::Routine Start();
    void SetListeners();
    void RemoveListeners();
    void AfterLoad();
    void Receive(Ref<Core::MWDraggableObject> draggable);
    void Play(Ref<Extensions::MWEDisc> disc);
    void Stop();
    Engine::Routine Prepare(Ref<Extensions::MWEDisc> disc);
    void HandleReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) { Receive(draggable); }
    void HandleRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>);
    void HandlePointerDown(Ref<Core::MWBehaviour>, Vec2);
    // Whether the disc names both a state and a sound: any other disc plays no programme.
    bool Valid(const Extensions::MWEDisc& disc) const;

    bool isPlaying = false;
    bool hasDisc = false;
    Ref<Engine::SpriteRenderer> videoPlayerSpriteRenderer;
    Ref<Core::MWSocket> discSocket;
    Ref<Core::MWClickableObject> listenedScreen;
    bool listening = false;
};

} // namespace Mirrowen::Locations
