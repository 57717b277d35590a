/*
 * Turns a limp balloon held over the pump into a new one of the same colour. HandleEnter notes the
 * balloon and its colour, starts the swelling and sets a half-second call to PlaySoundPs, which
 * goes on only if balloonOverMe is still set. PlaySoundPs then uses up the balloon and asks the
 * spawner for a new item, and HandleSpawned paints what comes out with the kept _balloonColor.
 * With limitSpawns, used balloons wait inactive in a queue until RespawnNextBalloon destroys them.
 */
#include "locations/petstore/clothes/balloon_pump.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {
namespace {

using Engine::Tween;

// Gives null when there are too few children, so callers can walk a balloon's tree without knowing
// that it is complete; i must not be negative.
Engine::SceneObject* ChildOf(const Engine::SceneObject& o, int i) {
    const Engine::Transform& t = o.GetTransform();
    return i < t.ChildCount() ? &t.Child(i)->Owner() : nullptr;
}

void EnableBox(const MWDraggableObject& d, bool on) {
    if (const Ref<Engine::BoxCollider2D> box = d.Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

} // namespace

Ref<Engine::SpriteRenderer> MWCPetstoreBalloonSpawnerController::ColourOf(const Engine::SceneObject& balloon) {
    // The colour sits on the first child of the first child; a balloon built otherwise gives an
    // empty reference.
    Engine::SceneObject* first = ChildOf(balloon, 0);
    Engine::SceneObject* picture = first ? ChildOf(*first, 0) : nullptr;
    return picture ? picture->Get<Engine::SpriteRenderer>() : Ref<Engine::SpriteRenderer>();
}

void MWCPetstoreBalloonSpawnerController::WhenStarted() {
    if (onSpwnPs)
        _spwnPS = onSpwnPs->ParticleSystem();
    _pumpSocket->OnDraggableEnterOverMe.Add<&MWCPetstoreBalloonSpawnerController::HandleEnter>(this);
    _pumpSocket->OnDraggableExitOverMe.Add<&MWCPetstoreBalloonSpawnerController::HandleExit>(this);
    if (spwner)
        spwner->OnDraggableSpawned.Add<&MWCPetstoreBalloonSpawnerController::HandleSpawned>(this);
}

void MWCPetstoreBalloonSpawnerController::WhenDestroyed() {
    respawn.Cancel();
    // Balloons held back are inactive and already discarded from the socket, so the pump destroys
    // them itself.
    for (const Ref<MWDraggableObject>& b : balloons)
        if (b)
            b->DestroyMe();
    balloons.clear();
}

const Engine::Component& MWCPetstoreBalloonSpawnerController::SoundPlace() const {
    return onSpwnPs ? static_cast<const Engine::Component&>(*onSpwnPs) : *this;
}

void MWCPetstoreBalloonSpawnerController::HandleEnter(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable->Owner().Name().find("balloon") == std::string::npos)
        return;
    _balloon = draggable;
    balloonOverMe = true;
    draggable->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The colour is kept apart from the limp balloon, which can be gone by the time the new one is
    // painted.
    if (const Ref<Engine::SpriteRenderer> colour = ColourOf(draggable->Owner()))
        _balloonColor = colour->GetColor();
    PlayOnce(*this, inflateSound, {.at = &SoundPlace()});
    Tween::Scale(*draggable, {1.5f, 1.5f, 1.5f}, 0.5f);
    // The delay equals the swelling time, so the puff comes as the balloon reaches scale 1.5.
    After(*this, 0.5f, &MWCPetstoreBalloonSpawnerController::PlaySoundPs);
}

void MWCPetstoreBalloonSpawnerController::HandleExit() {
    // The call set by HandleEnter is not cancelled here; clearing this flag makes it do nothing.
    balloonOverMe = false;
    if (!_balloon)
        return;
    // The swelling must stop first, or two tweens would drive the same scale.
    Tween::Stop(*_balloon);
    Tween::Scale(*_balloon, {1, 1, 1}, 0.5f);
}

void MWCPetstoreBalloonSpawnerController::PlaySoundPs() {
    if (!balloonOverMe || !_balloon)
        return;
    if (_spwnPS && !_spwnPS->IsEmitting())
        _spwnPS->Play();
    PlayOnce(*this, spwnedSound, {.at = &SoundPlace()});
    EnableBox(*_balloon, true);
    // With limit 10 and nine held, this balloon becomes the tenth and a new one comes out; with
    // ten held, neither branch runs and it is neither taken nor replaced.
    if (!limitSpawns) {
        _balloon->DestroyMe();
        if (spwner)
            spwner->GenerateNewItem();
    } else if (static_cast<int>(balloons.size()) < limit) {
        _pumpSocket->DiscardAll();
        _balloon->Owner().SetActive(false);
        balloons.push_back(_balloon);
        if (spwner)
            spwner->GenerateNewItem();
        respawn = After(*this, respawnDelay, &MWCPetstoreBalloonSpawnerController::RespawnNextBalloon);
    }
    balloonOverMe = false;
}

void MWCPetstoreBalloonSpawnerController::RespawnNextBalloon() {
    if (balloons.empty())
        return;
    const Ref<MWDraggableObject> oldest = balloons.front();
    // One call frees one place in the queue, so a full pump can take a balloon again after it.
    balloons.pop_front();
    if (oldest)
        oldest->DestroyMe();
}

void MWCPetstoreBalloonSpawnerController::HandleSpawned(Ref<MWDraggableObject> draggable) {
    if (const Ref<Engine::SpriteRenderer> colour = ColourOf(draggable->Owner()))
        colour->SetColor(_balloonColor);
    Engine::SceneObject* first = ChildOf(draggable->Owner(), 0);
    Engine::SceneObject* sparkle = first ? ChildOf(*first, 1) : nullptr;
    if (sparkle)
        if (const Ref<Extensions::MWEInstantiateParticleSystem> effect =
                sparkle->Get<Extensions::MWEInstantiateParticleSystem>())
            if (const Ref<Engine::ParticleSystem> ps = effect->ParticleSystem())
                ps->startColor = _balloonColor;
    if (dropOnFinish)
        draggable->BeginDrop();
}

MW_REGISTER(MWCPetstoreBalloonSpawnerController, MWBehaviour) {
    MW_FIELDS(MWCPetstoreBalloonSpawnerController, spwner, onSpwnPs, inflateSound, spwnedSound, limitSpawns, limit,
              respawnDelay, dropOnFinish);
    type.Field<&MWCPetstoreBalloonSpawnerController::_balloon>("_balloon").Private();
    type.Field<&MWCPetstoreBalloonSpawnerController::balloonOverMe>("balloonOverMe").Private();
    type.Operation<&MWCPetstoreBalloonSpawnerController::PlaySoundPs>("PlaySoundPs");
    type.Operation<&MWCPetstoreBalloonSpawnerController::RespawnNextBalloon>("RespawnNextBalloon");
}

} // namespace Mirrowen::Locations
