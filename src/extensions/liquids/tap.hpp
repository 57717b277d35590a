// A tap, fountain or drinks dispenser: a socket under a stream. A cup or bottle put in is filled at a steady rate
// (0.05 every 0.1 s) in the dispenser's colour until everything in the socket is full of that colour, after at
// least 1.5 s of stream; then the stream stops by itself. Buttons switch the tap on and off. A container that
// stood in the socket when the room started, or comes back full to its start socket, is full at once and quietly.
// Location behaviours (lights, bubbles, button pictures) listen to the four events.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEWaterFiller : public MWBehaviour {
public:
    struct WaterButton {
        Ref<Core::MWClickableObject> button;
        Color color{1, 1, 1, 1};
        bool operator==(const WaterButton&) const = default;
    };

    static constexpr float MinStreamTime = 1.5f; // seconds the stream runs at the least
    static constexpr float FillStep = 0.05f;     // of level, every StepTime
    static constexpr float StepTime = 0.1f;

    Delegate OnStartFill, OnStopFill, OnStartParticle, OnStopParticle;
    std::vector<WaterButton> buttons;     // only the first one's colour fills
    Ref<Engine::Animator> anim;           // put into "on" and "off"
    Ref<Engine::ParticleSystem> particle; // the stream; the one particleInstantiate made, when it is set
    Ref<MWEInstantiateParticleSystem> particleInstantiate;
    Ref<MWSocket> socket;
    bool autoStart = true;  // a received object switches the stream on
    bool useButtons = true; // the buttons switch it
    Ref<Engine::AudioClip> onSound, offSound, loopSound;
    Ref<Engine::AudioClip> emptyLoopSound; // the stream into an empty socket
    bool isPlaying = false;                // the tap is on

    // Switches the tap; every button press calls it.
    void StartTap();
    void StartFill(Color col);
    void StopFill();
    void PlayParticle();
    void StopParticle();
    void PlaySound(bool isOn);

    bool Pouring() const { return _pouring >= 0; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEWaterFiller);
    void PourOn();
    void HandleButton(Engine::Vec2 position);
    void HandleReceived(Ref<MWDraggableObject> draggable);
    void HandleRemoved(Ref<MWDraggableObject> draggable);
    void StartLoop();
    void StopLoops();
    Color FirstColor() const;
    std::string FillTag() const;
    Engine::Routine YFill(Color col);

    Ref<Core::MWAudioController> loopSoundController, _emptyLoopSoundController, _onSoundController;
    int _pouring = -1; // 0 while a fill runs
    bool subscribed = false;
};

} // namespace Mirrowen::Extensions
