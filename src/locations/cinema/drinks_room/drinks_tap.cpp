/*
 * Runs a drinks tap with a limited number of fills, pouring into a cup in its socket or spilling
 * when there is none. Taps and the socket's events start a pour; a second tap, the cup's OnIsFull,
 * its removal or the stopPouring timer ends it. The timed calls are kept so that a newer action
 * can cancel them: a stale stop would cut off a later pour. Refills arrive through their own timer
 * and set the level back to full.
 */
#include "locations/cinema/drinks_room/drinks_tap.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"

namespace Mirrowen::Locations {

void MWCCinemaWaterFiller::WhenStarted() {
    MWInteractive::WhenStarted();
    if (_socket) {
        // CanReceive asks whether to accept, the opposite of the ignore test, hence the negation.
        _socket->CanReceive.push_back(
            [this](MWSocket& socket, MWDraggableObject& d) { return !IgnoreInteractionWithDraggable(socket, d); });
        _socket->OnReceivedObject.Add<&MWCCinemaWaterFiller::CupReceived>(this);
        _socket->OnRemovedObject.Add<&MWCCinemaWaterFiller::CupRemoved>(this);
    }
    _audio.Attach(this, sound, {.spatialBlend = 1});
    spill.Attach(this, soundWithNoGlass, {.loop = true, .spatialBlend = 1});
    isOn = false;
    SetCurrentLevel(refills);
}

// Only cups go under the tap.
bool MWCCinemaWaterFiller::IgnoreInteractionWithDraggable(MWSocket&, MWDraggableObject& draggable) {
    return !draggable.Owner().GetInChildren<Extensions::MWECup>(true);
}

// The liquid's height is the share of fills left: 3 of 4 gives a y scale of 0.75. The test for
// zero refills avoids a division by zero.
void MWCCinemaWaterFiller::SetCurrentLevel(int level) {
    _currentLevel = level;
    if (liquidLevel)
        liquidLevel->GetTransform().SetLocalScale(
            {1, refills > 0 ? static_cast<float>(_currentLevel) / static_cast<float>(refills) : 0.f, 0});
}

Ref<Extensions::MWECup> MWCCinemaWaterFiller::CupInSocket() const {
    return _socket ? _socket->GetInChildren<Extensions::MWECup>() : nullptr;
}

// Follows one cup at a time. The old subscription is removed first, so a cup that has left the tap
// cannot end the pour of the next one, and null just stops watching.
void MWCCinemaWaterFiller::Watch(Ref<Extensions::MWECup> cup) {
    if (watched)
        watched->OnIsFull.Remove<&MWCCinemaWaterFiller::CupFull>(this);
    watched = cup;
    if (watched)
        watched->OnIsFull.Add<&MWCCinemaWaterFiller::CupFull>(this);
}

// Each call adds another pending refill; the first one to fire cancels the rest in Refill.
void MWCCinemaWaterFiller::ScheduleRefill() {
    refillsDue.push_back(After(*this, refillInterval, &MWCCinemaWaterFiller::Refill));
}

void MWCCinemaWaterFiller::PourInto(Extensions::MWECup& cup) {
    if (cup.waterSprite)
        cup.waterSprite->SetColor(liquidColor);
    cup.color = liquidColor;
    _audio.Play();
    if (partInst)
        partInst->Play();
    cup.FillAll(FillSpeed, liquidColor);
    OnFilling.Raise(Ref<MWBehaviour>(this));
}

// A tap while the tap runs stops it first, even when that pour took the last fill: the pour ends at once and the
// refill it scheduled is cancelled, rather than the empty tap scheduling one more.
void MWCCinemaWaterFiller::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOn) {
        Off();
        stopPouring.Cancel();
        for (TimedCall& due : refillsDue)
            due.Cancel();
        refillsDue.clear();
        if (_socket && _socket->Count() > 0) {
            if (Ref<Extensions::MWECup> cup = CupInSocket())
                cup->StopFilling();
            OnIsFull.Raise(Ref<MWBehaviour>(this));
        }
        return;
    }
    // An empty tap does not turn on; a tap on it can only schedule a refill.
    if (_currentLevel == 0) {
        if (refillWhenEmpty)
            ScheduleRefill();
        return;
    }
    isOn = true;
    if (_socket && _socket->Count() > 0) {
        Ref<Extensions::MWECup> cup = CupInSocket();
        if (!cup || cup->IsFilled())
            return;
        if (anim)
            anim->Play("on");
        PourInto(*cup);
        // The fill is taken when the pour starts, so stopping early does not give it back.
        SetCurrentLevel(_currentLevel - 1);
        if (_currentLevel == 0 && refillWhenEmpty)
            ScheduleRefill();
    } else {
        if (anim)
            anim->Play("on");
        // Spilling without a cup costs no fill.
        spill.Play();
        if (partInst)
            partInst->Play();
    }
    // Replaces the timer of an earlier pour, which would otherwise stop this one too soon.
    stopPouring.Cancel();
    stopPouring = After(*this, PourSeconds, &MWCCinemaWaterFiller::StopPouring);
}

void MWCCinemaWaterFiller::Off() {
    isOn = false;
    if (anim)
        anim->Play("off");
    _audio.Stop();
    spill.Stop();
    if (partInst)
        partInst->Stop();
}

// The timed end of a pour; besides Off it makes a second, stronger call to stop the particles.
void MWCCinemaWaterFiller::StopPouring() {
    Off();
    if (partInst)
        partInst->Stop(true);
}

void MWCCinemaWaterFiller::Refill() {
    for (TimedCall& due : refillsDue)
        due.Cancel();
    refillsDue.clear();
    SetCurrentLevel(refills);
}

void MWCCinemaWaterFiller::CupReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Extensions::MWECup> cup = draggable ? draggable->Owner().GetInChildren<Extensions::MWECup>(true) : nullptr;
    if (!cup)
        return;
    Watch(cup);
    // A stop still pending from a spill or a removed cup must not cut off the pour into this one.
    stopPouring.Cancel();
    if (cup->IsFilled()) {
        Off();
        return;
    }
    PourInto(*cup);
}

// Ends the pour from the cup's side. After a tapped pour the stopPouring timer is left running,
// and its Off then plays the off animation.
void MWCCinemaWaterFiller::CupFull() {
    if (!_socket || _socket->Count() < 1)
        return;
    isOn = false;
    if (partInst)
        partInst->Stop();
    if (Ref<Extensions::MWECup> cup = CupInSocket())
        cup->StopFilling();
    OnIsFull.Raise(Ref<MWBehaviour>(this));
    _audio.Stop();
    spill.Stop();
}

void MWCCinemaWaterFiller::CupRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // The cup is taken from the draggable, not from the socket it has just left, and stops filling
    // at the level it reached.
    if (Ref<Extensions::MWECup> cup = draggable ? draggable->Owner().GetInChildren<Extensions::MWECup>(true) : nullptr)
        cup->StopFilling();
    Watch(nullptr);
    Off();
    OnIsFull.Raise(Ref<MWBehaviour>(this));
    // Any earlier timer gives way to a new one, so StopPouring still follows PourSeconds later
    // unless a tap or a new cup cancels it.
    stopPouring.Cancel();
    stopPouring = After(*this, PourSeconds, &MWCCinemaWaterFiller::StopPouring);
}

MW_COMPONENT(MWCCinemaWaterFiller, MWInteractive, _socket, liquidColor, refills, refillInterval, refillWhenEmpty, anim,
             sound, soundWithNoGlass, partInst, liquidLevel, isOn);

} // namespace Mirrowen::Locations
