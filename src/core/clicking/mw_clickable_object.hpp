// An object that reacts to the finger without moving: buttons, levers, furniture that plays when touched, the arrows
// that change rooms. The camera manager drives it through IInput; it plays optional press, release and hold sounds,
// raises its four pointer events and sends three of them to a state machine on the same object.
//
// Most clickables stand in a room's background, where a finger that lands on them may really want to slide the room.
// Such a clickable (actAsBackground) waits 0.25 s before it treats a touch as a press: a tap released sooner is passed
// on whole at the release; a finger still down afterwards is passed on only if it has moved a little (more than 0,
// at most 0.01 world units), and is otherwise handed back to the camera, after which its release raises nothing.
// Positions are world units.
#pragma once

#include <cstdint>

#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Core {

class MWClickableObject : public IRequireOrderAndLayerUpdate, public IInput {
public:
    static constexpr float delay = 0.25f; // how long a background press waits, in seconds

    DelegatePosition OnPointerDown;
    DelegatePosition OnPointerUp;
    DelegatePosition OnPointerHold; // every frame of a press that was passed on
    DelegatePosition OnPointerDrag;

    Ref<Engine::AudioClip> pointerDownSound;
    float pointerDownSoundvolume = 1;
    Ref<Engine::AudioClip> pointerUpSound;
    float pointerUpSoundvolume = 1;
    Ref<Engine::AudioClip> pointerHoldSound; // looped while pressed, louder the faster the finger moves
    float pointerHoldSoundvolume = 1;
    bool actAsBackground = true;

    void PointerDown(Vec2 pos) override;
    void PointerUp(Vec2 pos) override;
    bool PointerHold(Vec2 pos, int pointerIndex) override;
    void PointerDrag(Vec2 pos, Vec2 delta) override;

    // Raise the event and tell the state machine, as a press or release from code would; no sound, no change of the
    // press in progress.
    void SimulatePointerDown(Vec2 pos);
    void SimulatePointerUp(Vec2 pos);

    Vec2 PointerPosition() const { return pointerPosition; }
    Ref<Engine::Collider2D> EventCollider();
    Ref<Engine::Rigidbody2D> RigidbodyClickable();
    // The looping player of the hold sound, borrowed from the sound manager on first use; none without a hold sound.
    Ref<MWAudioController> PointerHoldController();
    // Whether the sound of the last press still plays, on whichever pooled controller it was given.
    bool PressSoundPlaying() const;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWClickableObject);
    void PlayHere(MWAudioController& c);
    void PlayOnce(const Ref<Engine::AudioClip>& clip, float volume, std::int32_t& playId);
    void Tell(const char* event);

    Vec2 pointerPosition{};
    Ref<MWAudioController> pointerHoldController;
    Vec2 delta{};        // the finger's movement since a waiting press began; zero while none is measured
    Vec2 lastPosition{}; // where a waiting press began
    float lastTime = 0;  // game time until which a press waits
    bool started = false;
    Ref<Engine::Collider2D> eventCollider;
    Ref<Engine::Rigidbody2D> rigidbodyClickable;
    std::int32_t pDownID = MWAudioController::NoPlayID;
    std::int32_t pUpID = MWAudioController::NoPlayID;
    Ref<Engine::StateMachine> fsm;
    Vec2 startPos{}; // where a waiting press is raised when it is passed on at the release
};

} // namespace Mirrowen::Core
