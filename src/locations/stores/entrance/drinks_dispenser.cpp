/*
 * Pours the held bottle's colour into the held cup, with a particle stream and a sound, and
 * charges the bottle for it. Socket events keep _currentBottle and _currentCup up to date, and
 * every fill begins in StartFillingCup, whether a tap, an arriving bottle or cup, or the blender
 * asks for it. How a fill ends depends on pourOnEmpty: when true, the cup's OnIsFull ends it and
 * the cup's drinkLevel is charged; when false, a timer stops the stream and PourCost is charged.
 */
#include "locations/stores/entrance/drinks_dispenser.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/shared/smoothie_machine.hpp"

namespace Mirrowen::Locations {

void MWCStoresFillCupFromBottle::WhenStarted() {
    _clickable->OnPointerDown.Add<&MWCStoresFillCupFromBottle::Tapped>(this);
    if (blenderSocket) {
        blenderSocket->OnReceivedObject.Add<&MWCStoresFillCupFromBottle::BottleReceived>(this);
        blenderSocket->OnRemovedObject.Add<&MWCStoresFillCupFromBottle::BottleRemoved>(this);
    }
    if (cupSocket) {
        cupSocket->OnReceivedObject.Add<&MWCStoresFillCupFromBottle::CupReceived>(this);
        cupSocket->OnRemovedObject.Add<&MWCStoresFillCupFromBottle::CupRemoved>(this);
    }
    _clickedController.Attach(this, onSound, {.spatialBlend = 1});
    // Only a dispenser with pourOnEmpty false looks for a blender. One handler serves both the
    // start and the end of mixing, so a single run can pour twice.
    if (!pourOnEmpty) {
        _smoothieMachine = Get<MWCSmoothieMachine>();
        if (_smoothieMachine) {
            _smoothieMachine->OnStartMixing.Add<&MWCStoresFillCupFromBottle::Mixing>(this);
            _smoothieMachine->OnEndMixing.Add<&MWCStoresFillCupFromBottle::Mixing>(this);
        }
    }
    _pourController.Attach(this, pourSound, {.spatialBlend = 1});
    // What the holders hold already (as the scene has them, or as a restart brings them back) is the dispenser's
    // bottle and cup, and not only what arrives from now on.
    if (blenderSocket && blenderSocket->Count() > 0)
        _currentBottle = blenderSocket->GetInChildren<Extensions::MWEBottle>();
    if (cupSocket && cupSocket->Count() > 0)
        _currentCup = cupSocket->GetInChildren<Extensions::MWECup>();
}

// The old subscription comes off before a new one is added, so calling this at every tap still
// leaves one. The removal goes through watched, and so reaches the right cup even if _currentCup
// has changed since.
void MWCStoresFillCupFromBottle::WatchCup(bool on) {
    // One subscription at most, on the cup in the holder: a cup is paid for once however often it was tapped.
    if (watched)
        watched->OnIsFull.Remove<&MWCStoresFillCupFromBottle::CupIsFull>(this);
    watched = nullptr;
    if (on && _currentCup) {
        _currentCup->OnIsFull.Add<&MWCStoresFillCupFromBottle::CupIsFull>(this);
        watched = _currentCup;
    }
}

// Reads _liquidColor, so callers set it first. The particle effect is optional; the sound plays
// without it.
void MWCStoresFillCupFromBottle::PlayStream() {
    _pourController.Play();
    if (partInst)
        if (Ref<Engine::ParticleSystem> stream = partInst->ParticleSystem()) {
            stream->startColor = _liquidColor;
            stream->Play();
        }
}

void MWCStoresFillCupFromBottle::StopStream() {
    if (partInst)
        if (Ref<Engine::ParticleSystem> stream = partInst->ParticleSystem())
            stream->Stop();
    _pourController.Stop();
}

void MWCStoresFillCupFromBottle::StartFillingCup() {
    if (!_currentBottle || _currentBottle->IsEmpty() || !_currentCup)
        return;
    // With pourOnEmpty the pour runs until the cup reports itself full; otherwise StopPouring
    // comes due after 2.1 s. The early return stands before the timer is set, so a cup turned away
    // there costs the bottle nothing.
    if (pourOnEmpty) {
        WatchCup(true);
    } else {
        if (_currentCup->IsFilled() && _currentCup->FilledWithSameLiquid(_liquidColor))
            return;
        stopPouring = After(*this, MixPour, &MWCStoresFillCupFromBottle::StopPouring);
    }
    _liquidColor = _currentBottle->color;
    if (_currentCup->waterSprite)
        _currentCup->waterSprite->SetColor(_liquidColor);
    PlayStream();
    _currentCup->color = _liquidColor;
    _currentCup->FillAll(_currentCup->pourSpeed, _liquidColor);
}

// StopFillingCup drops the subscription but leaves _currentCup set, which the charge after it
// still needs.
void MWCStoresFillCupFromBottle::CupIsFull() {
    StopFillingCup();
    if (_currentBottle && _currentCup)
        _currentBottle->DecreaseLiquidLevel(_currentCup->drinkLevel);
}

void MWCStoresFillCupFromBottle::StopFillingCup() {
    if (_currentCup)
        _currentCup->StopFilling();
    WatchCup(false);
    StopStream();
}

void MWCStoresFillCupFromBottle::StopPouring() {
    // It may come due after the bottle was taken away: the stream and its sound stop all the same.
    if (_currentBottle)
        _currentBottle->DecreaseLiquidLevel(PourCost);
    StopStream();
}

void MWCStoresFillCupFromBottle::Tapped() {
    _clickedController.Play();
    // With both in place the tap ends here even if StartFillingCup declines, say for an empty
    // bottle, so the short stream below is kept for a dispenser without a cup.
    if (_currentCup && _currentBottle) {
        StartFillingCup();
        return;
    }
    if (pourOnEmpty && _currentBottle && !_currentBottle->IsEmpty()) {
        _liquidColor = _currentBottle->color;
        PlayStream();
        stopPouring = After(*this, EmptyPour, &MWCStoresFillCupFromBottle::StopPouring);
    }
}

// blenderSocket needs no check here, as this handler is only added when the socket exists. If no
// bottle is found in it, _currentBottle becomes null and StartFillingCup returns at once.
void MWCStoresFillCupFromBottle::BottleReceived() {
    _currentBottle = blenderSocket->GetInChildren<Extensions::MWEBottle>();
    if (blenderSocket->Count() > 0)
        StartFillingCup();
}

void MWCStoresFillCupFromBottle::BottleRemoved() {
    StopFillingCup();
    _currentBottle = nullptr;
}

void MWCStoresFillCupFromBottle::CupReceived() {
    _currentCup = cupSocket->GetInChildren<Extensions::MWECup>();
    StartFillingCup();
}

// The fill is stopped while _currentCup still names the cup; were it cleared first, the cup taken
// away would not be told to stop filling.
void MWCStoresFillCupFromBottle::CupRemoved() {
    StopFillingCup();
    _currentCup = nullptr;
}

void MWCStoresFillCupFromBottle::Mixing() {
    if (blenderSocket && blenderSocket->Count() > 0)
        StartFillingCup();
}

void MWCStoresFillCupFromBottle::WhenSaving() {
    StopAllRoutines();
    if (Ref<Engine::BoxCollider2D> own = Get<Engine::BoxCollider2D>())
        own->SetEnabled(true);
}

MW_COMPONENT(MWCStoresFillCupFromBottle, MWBehaviour, blenderSocket, cupSocket, partInst, onSound, pourSound,
             pourOnEmpty);

} // namespace Mirrowen::Locations
