/*
 * Turns the finger's press, hold, drag and release into sounds, events and state machine messages,
 * with a waiting stage in front for background objects. `delta` and `started` carry that stage
 * from call to call: while `delta` is zero, PointerDown only notes the place and time. PointerHold
 * measures `delta` once the wait is over and calls PointerDown again to let the press through, and
 * PointerUp does the same for a short tap. The release clears `delta`, which makes the next press
 * wait again.
 */
#include "core/clicking/mw_clickable_object.hpp"

#include <algorithm>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWClickableObject, IRequireOrderAndLayerUpdate) {
    type.Event<&MWClickableObject::OnPointerDown>("OnPointerDown");
    type.Event<&MWClickableObject::OnPointerUp>("OnPointerUp");
    type.Event<&MWClickableObject::OnPointerHold>("OnPointerHold");
    type.Event<&MWClickableObject::OnPointerDrag>("OnPointerDrag");
    type.Fields<&MWClickableObject::pointerDownSound, &MWClickableObject::pointerDownSoundvolume,
                &MWClickableObject::pointerUpSound, &MWClickableObject::pointerUpSoundvolume,
                &MWClickableObject::pointerHoldSound, &MWClickableObject::pointerHoldSoundvolume,
                &MWClickableObject::actAsBackground>("pointerDownSound", "pointerDownSoundvolume", "pointerUpSound",
                                                     "pointerUpSoundvolume", "pointerHoldSound",
                                                     "pointerHoldSoundvolume", "actAsBackground");
    type.Field<&MWClickableObject::pointerPosition>("pointerPosition").Internal();
    type.Field<&MWClickableObject::delta>("delta").Internal();
    type.Field<&MWClickableObject::lastPosition>("lastPosition").Internal();
    type.Field<&MWClickableObject::lastTime>("lastTime").Internal();
    type.Field<&MWClickableObject::started>("started").Internal();
    type.Field<&MWClickableObject::startPos>("startPos").Internal();
    type.Operation<&MWClickableObject::SimulatePointerDown>("SimulatePointerDown");
    type.Operation<&MWClickableObject::SimulatePointerUp>("SimulatePointerUp");
}

namespace {

constexpr float Moved = 0.01f; // beyond this a background press belongs to the camera

// An exact comparison, because zero is the mark for "not measured yet" and even the smallest real
// movement must differ from it.
bool IsZero(Vec2 v) {
    return v == Vec2{};
}

} // namespace

void MWClickableObject::WhenCreated() {
    fsm = Get<Engine::StateMachine>();
}

// Looked up on first use and then kept; while there is none, each call looks again.
Ref<Engine::Collider2D> MWClickableObject::EventCollider() {
    if (!eventCollider)
        eventCollider = Get<Engine::Collider2D>();
    return eventCollider;
}

Ref<Engine::Rigidbody2D> MWClickableObject::RigidbodyClickable() {
    if (!rigidbodyClickable)
        rigidbodyClickable = Get<Engine::Rigidbody2D>();
    return rigidbodyClickable;
}

Ref<MWAudioController> MWClickableObject::PointerHoldController() {
    if (pointerHoldController || !pointerHoldSound)
        return pointerHoldController;
    // Without a sound manager the result stays empty, and a later call tries again.
    if (Ref<MWSoundManager> sounds = MWSoundManager::Instance)
        pointerHoldController = sounds->AllocForCustomUse(pointerHoldSound, true, true, &GetTransform());
    if (pointerHoldController) {
        pointerHoldController->SetLockZToCamera(true);
        pointerHoldController->SetIs3D(true);
        pointerHoldController->SetLoop(true);
    }
    return pointerHoldController;
}

void MWClickableObject::PlayHere(MWAudioController& c) {
    c.Set3D();
    // The sound takes its depth from the camera bounds where they exist, otherwise the controller
    // keeps its own z; x and y are this object's.
    float z = c.GetTransform().Position().z;
    if (Ref<MWCameraBounds> bounds = MWCameraBounds::Instance())
        z = bounds->GetTransform().Position().z;
    c.GetTransform().SetPosition({WorldPositionX(), WorldPositionY(), z});
    c.Play();
}

// A sound is not started again while its previous play still runs, so quick repeated taps do not stack it.
void MWClickableObject::PlayOnce(const Ref<Engine::AudioClip>& clip, float volume, std::int32_t& playId) {
    Ref<MWSoundManager> sounds = MWSoundManager::Instance;
    if (!clip || !sounds)
        return;
    Ref<MWAudioController> c = sounds->Get(clip, volume, 0, false, false, nullptr, 1);
    // The ID stands for the last play begun through the caller's field, pDownID or pUpID, so press
    // and release sounds do not hold each other back. A skipped play leaves the ID as it was,
    // still naming the one that runs.
    if (!c || sounds->IsControllerWithIDPlaying(clip, playId))
        return;
    PlayHere(*c);
    playId = c->PlayID();
}

bool MWClickableObject::PressSoundPlaying() const {
    Ref<MWSoundManager> sounds = MWSoundManager::Instance;
    return pointerDownSound && sounds && sounds->IsControllerWithIDPlaying(pointerDownSound, pDownID);
}

void MWClickableObject::Tell(const char* event) {
    if (fsm)
        fsm->SendEvent(event);
}

void MWClickableObject::PointerDown(Vec2 pos) {
    // A background press comes through here twice: first with a zero `delta`, which only starts
    // the wait, then from PointerHold or PointerUp with a nonzero one, which gets past this test.
    if (actAsBackground && IsZero(delta)) {
        lastPosition = pos;
        lastTime = Engine::Time() + delay;
        startPos = pos;
        return;
    }
    pointerPosition = pos;
    started = true;
    PlayOnce(pointerDownSound, pointerDownSoundvolume, pDownID);
    if (Ref<MWAudioController> hold = PointerHoldController(); hold && !hold->IsPlaying()) {
        hold->SetVolume(1);
        PlayHere(*hold);
    }
    OnPointerDown.Raise(Ref<MWBehaviour>(this), pos);
    Tell("OnPointerDown");
}

// True keeps the press with this object, and false hands it back.
bool MWClickableObject::PointerHold(Vec2 pos, int) {
    if (actAsBackground) {
        if (Engine::Time() < lastTime)
            return true;
        // Measured once per press, at the first hold after the wait. If the finger has moved 0.005
        // by then, the press goes through, and later holds stay with this object however far the
        // finger travels.
        if (IsZero(delta)) {
            delta = lastPosition - pos;
            // A finger that has not moved at all gets a length of about 0.014, above Moved, and so
            // is handed back like a sliding one.
            if (IsZero(delta))
                delta = {0.01f, 0.01f};
        }
        if (delta.Magnitude() > Moved)
            return false;
        if (!started) {
            PointerDown(pos);
            return true;
        }
    }
    if (Ref<MWAudioController> hold = PointerHoldController()) {
        const float d = Distance(pointerPosition, pos);
        // Volume follows the distance since the last call: 0.05 units give half of
        // pointerHoldSoundvolume, 0.1 or more all of it, 0.001 or less silence.
        hold->SetVolume(d > 0.001f ? std::min(d * 10, 1.f) * pointerHoldSoundvolume : 0.f);
    }
    // Updated only after the distance above has been taken from the previous place.
    pointerPosition = pos;
    OnPointerHold.Raise(Ref<MWBehaviour>(this), pos);
    return true;
}

void MWClickableObject::PointerDrag(Vec2 pos, Vec2 moved) {
    if (actAsBackground && (Engine::Time() < lastTime || moved.Magnitude() > Moved))
        return;
    OnPointerDrag.Raise(Ref<MWBehaviour>(this), pos);
    Tell("OnPointerDrag");
}

void MWClickableObject::PointerUp(Vec2 pos) {
    if (actAsBackground) {
        // The press was handed back to the camera, so its release only resets the measurement.
        if (delta.Magnitude() > Moved) {
            delta = {};
            return;
        }
        // The finger left before the press was let through, such as down at 10.0 s and up at 10.1
        // s with the wait lasting until 10.25 s. Any nonzero `delta` would do to get PointerDown
        // past its wait; press and release are then raised one after the other in this call.
        if (!started) {
            delta = {1, 1};
            PointerDown(startPos);
        }
        delta = {};
    }
    pointerPosition = pos;
    started = false;
    PlayOnce(pointerUpSound, pointerUpSoundvolume, pUpID);
    // Tests the field rather than calling PointerHoldController(), so that a release does not
    // borrow a controller just to stop it.
    if (pointerHoldController && pointerHoldController->IsPlaying())
        pointerHoldController->Stop();
    OnPointerUp.Raise(Ref<MWBehaviour>(this), pos);
    Tell("OnPointerUp");
}

void MWClickableObject::SimulatePointerDown(Vec2 pos) {
    OnPointerDown.Raise(Ref<MWBehaviour>(this), pos);
    Tell("OnPointerDown");
}

void MWClickableObject::SimulatePointerUp(Vec2 pos) {
    OnPointerUp.Raise(Ref<MWBehaviour>(this), pos);
    Tell("OnPointerUp");
}

} // namespace Mirrowen::Core
