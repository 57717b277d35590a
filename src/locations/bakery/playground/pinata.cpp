/*
 * Runs two separate pinatas. The larger counts taps and dragged hits down in one shared counter;
 * its burst asks the spawner for candies, hides the body, switches off the hit zone and schedules
 * the return. Candies come back through the spawner's event, where each is set loose and thrown.
 * The smaller copies a candy for each tap and, when told to burst, drops several at once, hides
 * its parts and sets a timer that shows them again.
 */
#include "locations/bakery/playground/pinata.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float PunchAngle = 60;
constexpr float PunchTime = 0.9f;
constexpr float SwingImpulse = 6;
constexpr float CandyHeight = 1.805f;
constexpr float CandySpread = 0.6f;

void PlayAt(const Ref<Extensions::MWEInstantiateParticleSystem>& effect, Vec3 at) {
    if (!effect)
        return;
    effect->GetTransform().SetPosition(at);
    effect->Play();
}

} // namespace

void MWCBakeryPinatav2::WhenStarted() {
    if (candySpawner)
        candySpawner->OnDraggableSpawned.Add<&MWCBakeryPinatav2::CandyOut>(this);
    if (pinataClickable)
        pinataClickable->OnPointerDown.Add<&MWCBakeryPinatav2::Tapped>(this);
    if (pinataSockets)
        pinataSockets->OnDraggableDragOverMe.Add<&MWCBakeryPinatav2::HitByDragged>(this);
    // A zone that starts switched off is switched on here through Hang, which, unlike
    // RespawnPinata, plays no explosion effect.
    if (Ref<Engine::BoxCollider2D> zone = Zone(); zone && !zone->Enabled())
        Hang();
}

Ref<Engine::BoxCollider2D> MWCBakeryPinatav2::Zone() const {
    return pinataSockets ? pinataSockets->Get<Engine::BoxCollider2D>() : Ref<Engine::BoxCollider2D>();
}

void MWCBakeryPinatav2::HitSound(Ref<Engine::AudioClip> clip) {
    PlayOnce(*this, clip, {.at = this});
}

// The push goes away from the touched side: with this object at x = 2, a touch at x = 3 gives an
// impulse of -6 and one at x = 1 gives +6.
void MWCBakeryPinatav2::Swing(Vec2 position) {
    if (!pinataClickable)
        return;
    if (Ref<Engine::Rigidbody2D> body = pinataClickable->Get<Engine::Rigidbody2D>())
        body->AddForce({position.x > WorldPosition().x ? -SwingImpulse : SwingImpulse, 0},
                       Engine::ForceMode2D::Impulse);
}

// Dragged hits count once per punch, as isPlayingAnimation stays set until the 0.9 second tween
// completes. Starting from 3, the third counted hit brings the counter to 0 and bursts in the same
// call.
void MWCBakeryPinatav2::HitByDragged(Ref<MWDraggableObject> dragged, Vec2 position) {
    if (destroyCount < 1) {
        Burst();
        return;
    }
    if (isPlayingAnimation)
        return;
    isPlayingAnimation = true;
    HitSound(hitSound);
    PlayAt(hitInst, GetTransform().Position());
    const bool fromRight = position.x > WorldPosition().x;
    // The punch turns the dragged thing; the pinata itself is moved by Swing. The callback checks
    // its reference because this object may be gone by then.
    Engine::Tween::PunchRotation(*dragged, {0, 0, fromRight ? PunchAngle : -PunchAngle}, PunchTime)
        .OnComplete([self = Ref<MWCBakeryPinatav2>(this)] {
            if (self)
                self->ResetAnimation();
        });
    Swing(position);
    if (--destroyCount == 0)
        Burst();
}

// Taps lower the same counter as dragged hits but do not wait for isPlayingAnimation, so quick
// taps each count. A counter already at 0 bursts on the next touch.
void MWCBakeryPinatav2::Tapped(Vec2 position) {
    if (destroyCount < 1) {
        Burst();
        return;
    }
    --destroyCount;
    PlayAt(tapInst, {position.x, position.y, 0});
    HitSound(hitSound);
    Swing(position);
}

void MWCBakeryPinatav2::Burst() {
    HitSound(destroyPinataSound);
    if (explosionInst)
        explosionInst->Play();
    // This object's own child count limits the candies as well as MostCandies: 4 children allow at
    // most 4, and 15 allow at most 10.
    const int n = std::min(MostCandies, static_cast<int>(GetTransform().ChildCount()));
    for (int i = 0; i < n; ++i)
        if (candySpawner && candySpawner->poolTransform &&
            i < static_cast<int>(candySpawner->poolTransform->ChildCount()))
            candySpawner->GenerateNewItem();
    // The counter is refilled now, not at the respawn, and both ways of being hit are closed until
    // Hang opens them again.
    destroyCount = Hits;
    if (pinataClickable)
        pinataClickable->Owner().SetActive(false);
    if (Ref<Engine::BoxCollider2D> zone = Zone())
        zone->SetEnabled(false);
    After(*this, respawnTime, &MWCBakeryPinatav2::RespawnPinata);
    if (OnPinataDestroyed)
        OnPinataDestroyed();
}

void MWCBakeryPinatav2::CandyOut(Ref<MWDraggableObject> candy) {
    Ref<Engine::Rigidbody2D> body;
    if (Ref<Core::MWPhysics> physics = candy->Physics())
        body = physics->Rigidbody2D();
    if (body)
        body->WakeUp();
    candy->BeginDrop();
    // Freed from its parent before the push, so that it flies on its own. The y drawn below is at
    // least 10, so the push always has an upward part.
    Core::MWUtilities::SetParent(*candy, nullptr);
    if (body) {
        Engine::Random& draw = Engine::GameRandom();
        const int x = draw.Range(-10, 10);
        const int y = draw.Range(10, 20);
        body->AddForce({static_cast<float>(x), static_cast<float>(y)}, Engine::ForceMode2D::Impulse);
    }
}

void MWCBakeryPinatav2::Hang() {
    if (pinataClickable) {
        pinataClickable->Owner().SetActive(true);
        if (Ref<Engine::Rigidbody2D> body = pinataClickable->Get<Engine::Rigidbody2D>()) {
            // Leftover spin and speed from the last swing are cleared, so the pinata comes back at
            // rest.
            body->SetAngularVelocity(0);
            body->SetVelocity({0, 0});
        }
    }
    if (Ref<Engine::BoxCollider2D> zone = Zone())
        zone->SetEnabled(true);
}

void MWCBakeryPinatav2::RespawnPinata() {
    Hang();
    if (explosionInst)
        explosionInst->Play();
}

void MWCBakeryPinata::WhenStarted() {
    _boxCollider = Get<Engine::BoxCollider2D>();
    // The effect is looked for from the parent down, so it may sit beside this object rather than
    // under it.
    if (Engine::Transform* parent = GetTransform().Parent())
        _ps = parent->Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBakeryPinata::DropCandy>(this);
}

void MWCBakeryPinata::DropCandy() {
    if (!candyInstance)
        return;
    Engine::SceneObject* candy = Engine::SceneObject::Instantiate(*candyInstance, &GetTransform());
    if (!candy)
        return;
    candy->SetActive(true); // the candy of the scene waits hidden
    // The position is local to this object, the candy's parent: x lies within 0.6 either side and
    // y is 1.805.
    const float r = Engine::GameRandom().Range(-CandySpread, CandySpread);
    candy->GetTransform().SetLocalPosition({r, CandyHeight, 0});
    if (Ref<Engine::Rigidbody2D> body = candy->Get<Engine::Rigidbody2D>())
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

void MWCBakeryPinata::spawnCandies() {
    // One fewer than spawnCounter: the default 5 drops 4 candies, and 1 or less drops none.
    for (int i = 0; i < spawnCounter - 1; ++i)
        DropCandy();
    if (_ps)
        _ps->Play();
    if (pinata)
        pinata->SetActive(false);
    if (pinataHolderTop)
        pinataHolderTop->SetActive(false);
    if (_boxCollider)
        _boxCollider->SetEnabled(false);
    After(*this, BackAfter, &MWCBakeryPinata::SetPinataBack);
}

void MWCBakeryPinata::SetPinataBack() {
    if (pinata)
        pinata->SetActive(true);
    if (pinataHolderTop)
        pinataHolderTop->SetActive(true);
    if (_boxCollider)
        _boxCollider->SetEnabled(true);
}

MW_REGISTER(MWCBakeryPinatav2, MWBehaviour) {
    MW_FIELDS(MWCBakeryPinatav2, pinataSockets, pinataClickable, explosionInst, hitInst, tapInst, destroyPinataSound,
              hitSound, destroyCount, respawnTime, isPlayingAnimation, candySpawner);
    type.Operation<&MWCBakeryPinatav2::RespawnPinata>("RespawnPinata");
    type.Operation<&MWCBakeryPinatav2::ResetAnimation>("ResetAnimation");
}

MW_REGISTER(MWCBakeryPinata, MWBehaviour) {
    MW_FIELDS(MWCBakeryPinata, pinata, pinataHolderTop, candyInstance, clickable, spawnCounter);
    type.Operation<&MWCBakeryPinata::spawnCandies>("spawnCandies");
    type.Operation<&MWCBakeryPinata::SetPinataBack>("SetPinataBack");
}

} // namespace Mirrowen::Locations
