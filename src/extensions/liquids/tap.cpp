/*
 * Runs the stream over the socket and fills what stands in it. A button press or a received object
 * reaches StartTap, which starts the particles, the sound and the YFill routine; that routine ends
 * the stream by itself, while switching off or emptying the socket stops it from outside.
 * isPlaying is the switch that StartTap toggles, whereas _pouring says that a fill is under way:
 * YFill loops while it is 0 or more, and after a load it makes PourOn start the stream again.
 */
#include "extensions/liquids/tap.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Extensions {

// The id gives each filler a tag of its own, by which a running fill is found and stopped.
std::string MWEWaterFiller::FillTag() const {
    return "waterfillerfill" + std::to_string(Id());
}

Color MWEWaterFiller::FirstColor() const {
    return buttons.empty() ? Color{1, 1, 1, 1} : buttons.front().color;
}

void MWEWaterFiller::WhenStarted() {
    if (useButtons)
        for (WaterButton& b : buttons)
            if (b.button)
                b.button->OnPointerDown.Add<&MWEWaterFiller::HandleButton>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWEWaterFiller::HandleReceived>(this);
        socket->OnRemovedObject.Add<&MWEWaterFiller::HandleRemoved>(this);
    }
    subscribed = true;
    if (particleInstantiate)
        if (Ref<Engine::ParticleSystem> made = particleInstantiate->ParticleSystem())
            particle = made;
    auto borrow = [&](const Ref<Engine::AudioClip>& clip, bool loop) {
        Ref<Core::MWAudioController> c;
        if (!clip)
            return c;
        c = Core::BorrowSound(*this, clip, {.keep = true, .at = this});
        if (c) {
            c->SetLockZToCamera(true);
            c->SetLoop(loop);
        }
        return c;
    };
    _onSoundController = borrow(onSound, false);
    loopSoundController = borrow(loopSound, true);
    _emptyLoopSoundController = borrow(emptyLoopSound, true);
    // Already 0 here when the value was read back before the start; the particles and sounds that
    // PourOn needs are ready by now.
    if (_pouring >= 0)
        PourOn();
}

// A tap written into a save while it poured pours on once it is read back, until what it fills is full, as it
// would have; the save holds that it pours, not the filling itself.
void MWEWaterFiller::WhenLoaded() {
    // Before the start there is no sound controller to play yet, so that case is left to
    // WhenStarted, which makes the same test.
    if (HasStarted() && _pouring >= 0)
        PourOn();
}

// Does not go through StartTap: isPlaying may have been read back as true, and toggling it would
// switch the tap off.
void MWEWaterFiller::PourOn() {
    PlayParticle();
    StartLoop();
    StartFill(FirstColor());
}

void MWEWaterFiller::WhenDestroyed() {
    Engine::StopRoutine(*this, FillTag());
}

void MWEWaterFiller::HandleButton(Engine::Vec2) {
    StartTap();
}

void MWEWaterFiller::HandleReceived(Ref<MWDraggableObject> draggable) {
    if (!draggable || !socket)
        return;
    Ref<MWELiquidItem> item = draggable->Get<MWELiquidItem>();
    if (item) {
        // A socket not yet initialized means that the room is still being set up. Later, only a
        // container flagged by HandleDestroy and back in its start socket counts as respawned.
        const bool respawned =
            !socket->Initialized() || (item->SetFullOnRespawn() && static_cast<int>(*socket) == draggable->startSocket);
        if (respawned) {
            item->OnSpawnedInWaterFiller(FirstColor());
            return;
        }
    } else if (!socket->Initialized()) {
        return;
    }
    if (autoStart) {
        // StartTap toggles, so clearing the switch first makes it turn on even when the tap is
        // already running; the fill then starts afresh for the new object.
        isPlaying = false;
        StartTap();
    }
}

void MWEWaterFiller::HandleRemoved(Ref<MWDraggableObject>) {
    // The stream goes on for whatever is still in the socket.
    if (socket && socket->Count() > 0)
        return;
    // The tap goes off with the last cup, so that the next press of the button switches it on again.
    isPlaying = false;
    _pouring = -1;
    StopParticle();
    StopFill();
}

void MWEWaterFiller::StartTap() {
    isPlaying = !isPlaying;
    if (!isPlaying) {
        _pouring = -1;
        StopParticle();
        StopFill();
        return;
    }
    PlaySound(true);
    PlayParticle();
    _pouring = 0;
    StartFill(FirstColor());
}

void MWEWaterFiller::StartFill(Color col) {
    // Set before the routine starts, as YFill leaves its loop at once on a negative value.
    // Stopping the old routine by its tag keeps two fills from adding to the same cup.
    _pouring = 0;
    OnStartFill.Raise(Ref<MWBehaviour>(this));
    Engine::StopRoutine(*this, FillTag());
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, YFill(col), FillTag());
}

// Stops a fill from outside. When YFill ends by itself it does not come through here, so listeners
// then get OnStopParticle but not OnStopFill.
void MWEWaterFiller::StopFill() {
    OnStopFill.Raise(Ref<MWBehaviour>(this));
    StopLoops();
    Engine::StopRoutine(*this, FillTag());
    _pouring = -1;
}

void MWEWaterFiller::PlayParticle() {
    OnStartParticle.Raise(Ref<MWBehaviour>(this));
    if (particle)
        particle->Play();
    if (anim)
        anim->Play("on");
}

void MWEWaterFiller::StopParticle() {
    if (loopSoundController)
        loopSoundController->Stop();
    OnStopParticle.Raise(Ref<MWBehaviour>(this));
    if (particle)
        particle->Stop();
    if (anim)
        anim->Play("off");
}

void MWEWaterFiller::PlaySound(bool isOn) {
    if (!socket)
        return;
    if (!isOn) {
        Core::PlayOnce(*this, offSound);
        return;
    }
    StartLoop();
    // The switch-on sound needs something in the socket and is not restarted while it still plays.
    if (_onSoundController && !_onSoundController->IsPlaying() && socket->Count() > 0)
        _onSoundController->Play();
}

void MWEWaterFiller::StartLoop() {
    if (!loopSound)
        return;
    if (socket->Count() > 0) {
        if (_emptyLoopSoundController)
            _emptyLoopSoundController->Stop();
        if (loopSoundController && !loopSoundController->IsPlaying())
            loopSoundController->Play();
        return;
    }
    // Without a sound of its own for the empty socket, the normal loop plays there too.
    Ref<Core::MWAudioController> empty = _emptyLoopSoundController ? _emptyLoopSoundController : loopSoundController;
    if (empty && !empty->IsPlaying())
        empty->Play();
}

void MWEWaterFiller::StopLoops() {
    for (Ref<Core::MWAudioController>* c : {&loopSoundController, &_emptyLoopSoundController})
        if (*c && (*c)->IsPlaying())
            (*c)->Stop();
}

// A cup at 0.5 of 1 that gains 0.05 a pass is full after about ten passes, or one second, yet the
// stream runs on to 1.5 s. An empty socket leaves allFull true, so the stream ends after the same
// 1.5 s.
Engine::Routine MWEWaterFiller::YFill(Color col) {
    float timePassed = 0;
    while (_pouring >= 0) {
        bool allFull = true;
        if (socket)
            for (const Ref<MWDraggableObject>& d : socket->DraggablesList()) {
                Ref<MWELiquidItem> item = d ? d->Get<MWELiquidItem>() : Ref<MWELiquidItem>();
                // Skipped objects leave allFull alone; counted as not full, they would keep the
                // stream running without end.
                if (!item || !item->CanBeFilled())
                    continue;
                // Full cups are filled too, since one of another colour still has to blend towards
                // col before it counts.
                item->Fill(FillStep, col);
                if (!item->IsFilled() || !item->FilledWithSameLiquid(col))
                    allFull = false;
            }
        if (timePassed >= MinStreamTime && allFull) {
            _pouring = -1;
            StopParticle();
            PlaySound(false);
            StopLoops();
            co_return;
        }
        timePassed += StepTime;
        co_await Engine::Seconds(StepTime);
    }
}

MW_STRUCT(MWEWaterFiller::WaterButton, button, color);
MW_REGISTER(MWEWaterFiller, MWBehaviour) {
    using F = MWEWaterFiller;
    // _pouring is registered as well, though private, because WhenStarted and WhenLoaded decide by
    // it whether to pour on.
    MW_FIELDS(F, buttons, anim, particle, particleInstantiate, socket, autoStart, useButtons, onSound, offSound,
              loopSound, emptyLoopSound, isPlaying)
    type.Field<&F::_pouring>("_pouring").Private();
    type.Event<&F::OnStartFill>("OnStartFill");
    type.Event<&F::OnStopFill>("OnStopFill");
    type.Event<&F::OnStartParticle>("OnStartParticle");
    type.Event<&F::OnStopParticle>("OnStopParticle");
    type.Operation<&F::StartTap>("StartTap");
}

} // namespace Mirrowen::Extensions
