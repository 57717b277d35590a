/*
 * Dresses each capsule that the click spawner puts out and slides it to the output. HandleSpawned
 * draws a random toy, moving its sprite from availableToySprites to usedToySprites, pushes the
 * previous capsule away and starts the tween. Two holds keep the colliders of machine and capsule
 * shut until the tween's completion calls reenableBoxcollider. HandleAdded and Refill bring toys
 * back into the available list through FreeToyOf.
 */
#include "locations/petstore/lobby/capsule_machine.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"
#include "extensions/toys/ball_with_toy.hpp"

namespace Mirrowen::Locations {
namespace {

using Extensions::MWEBallWithToy;

// The shell (0) or the toy (1) picture of a capsule's sprite set.
Ref<Engine::SpriteRenderer> CapsulePicture(const MWDraggableObject& capsule, int i) {
    // A capsule without a sprite set, or with too few children in it, gives an empty Ref, and the
    // caller then leaves that picture alone.
    const Ref<MWSprites> sprites = capsule.Sprites();
    if (!sprites || sprites->GetTransform().ChildCount() <= i)
        return {};
    return sprites->GetTransform().Child(i)->Owner().Get<Engine::SpriteRenderer>();
}

Ref<Engine::SpriteRenderer> ToyPicture(const Engine::SceneObject& capsule) {
    const Ref<MWEBallWithToy> ball = capsule.Get<MWEBallWithToy>();
    return ball ? ball->toySprite : Ref<Engine::SpriteRenderer>();
}

} // namespace

void MWCPetstoreSurpriseMachine::WhenStarted() {
    ownBxcl = Get<Engine::BoxCollider2D>();
    // The tint pictures come from the display component on this same object; without it states
    // stays null and capsules keep their own colour.
    if (const Ref<Extensions::MWESpawnerContentDisplay> display = Get<Extensions::MWESpawnerContentDisplay>())
        states = display->stateObjectsParent;
    spawner->OnDraggableSpawned.Add<&MWCPetstoreSurpriseMachine::HandleSpawned>(this);
    spawner->OnDraggableAdded.Add<&MWCPetstoreSurpriseMachine::HandleAdded>(this);
    if (onSpawnSound) {
        _audioController = BorrowSound(*this, onSpawnSound, {.at = this});
        if (_audioController)
            _audioController->SetLockZToCamera(true);
    }
}

void MWCPetstoreSurpriseMachine::FreeToyOf(const Engine::SceneObject& capsule) {
    const Ref<Engine::SpriteRenderer> toy = ToyPicture(capsule);
    const Ref<Engine::Sprite> sprite = toy ? toy->GetSprite() : Ref<Engine::Sprite>();
    if (!sprite)
        return;
    std::erase(usedToySprites, sprite);
    // The search keeps a sprite from being listed twice, which would let two capsules draw the
    // same toy.
    if (std::find(availableToySprites.begin(), availableToySprites.end(), sprite) == availableToySprites.end())
        availableToySprites.push_back(sprite);
}

void MWCPetstoreSurpriseMachine::Refill() {
    // Only toys this machine gave out come back: a capsule still showing its template's toy adds none.
    for (const Ref<MWEBallWithToy>& ball : Owner().GetAllInChildren<MWEBallWithToy>(true)) {
        const Ref<Engine::SpriteRenderer> toy = ToyPicture(ball->Owner());
        if (toy && std::find(usedToySprites.begin(), usedToySprites.end(), toy->GetSprite()) != usedToySprites.end())
            FreeToyOf(ball->Owner());
    }
}

void MWCPetstoreSurpriseMachine::ClearOutput() {
    if (!target)
        return;
    // Drops from the front until at most one child is left: with 3 children, two are dropped and
    // the last stays.
    while (target->ChildCount() >= 2) {
        const Ref<MWDraggableObject> first = target->Child(0)->Owner().Get<MWDraggableObject>();
        if (!first)
            break;
        first->BeginDrop();
        if (target->ChildCount() >= 2 && target->Child(0)->Owner().Get<MWDraggableObject>() == first)
            break; // it did not leave the output: stop rather than spin
    }
}

void MWCPetstoreSurpriseMachine::HandleSpawned(Ref<MWDraggableObject> capsule) {
    // Serves both as the number of toys still needed and as the index of the tint picture. With 4
    // capsules left and 3 toys available, Refill runs.
    const int left = spawner->AvailItemsCount();
    // An empty list is refilled too: the last capsule of a full machine would otherwise draw from nothing.
    if (static_cast<int>(availableToySprites.size()) < left || availableToySprites.empty())
        Refill();
    if (const Ref<MWEBallWithToy> ball = capsule->Get<MWEBallWithToy>())
        ball->SetToBall();
    ClearOutput();
    if (_audioController)
        _audioController->Play();
    // Released in reenableBoxcollider, so no new tap reaches the machine's collider during the
    // slide.
    machineShut = Hold(Ref<Engine::Collider2D>(ownBxcl));

    if (states && left >= 0 && left < states->ChildCount())
        if (const Ref<Engine::SpriteRenderer> tint = states->Child(left)->Owner().Get<Engine::SpriteRenderer>())
            if (const Ref<Engine::SpriteRenderer> shell = CapsulePicture(*capsule, 0))
                shell->SetColor(tint->GetColor());
    if (!availableToySprites.empty()) {
        const int i = Engine::GameRandom().Range(0, static_cast<int>(availableToySprites.size()));
        // Copied out of the list, because the erase below would leave a reference pointing at
        // another element or past the end.
        const Ref<Engine::Sprite> toy = availableToySprites[static_cast<std::size_t>(i)];
        if (const Ref<Engine::SpriteRenderer> picture = CapsulePicture(*capsule, 1))
            picture->SetSprite(toy);
        availableToySprites.erase(availableToySprites.begin() + i);
        usedToySprites.push_back(toy);
    }

    const bool others = spwnPlace && spwnPlace->ChildCount() > 1;
    // With no capsule remembered, as at the first spawn after starting, the first child is taken
    // as the previous one. More than one child is required so that the new capsule is not pushed
    // out itself.
    if (!lastSpwned && others)
        lastSpwned = spwnPlace->Child(0)->Owner().Get<MWDraggableObject>();
    if (lastSpwned && others) {
        lastSpwned->UpdateSorting(15, Core::SpriteLayer::S_INTERACTIVE);
        if (const Ref<Engine::Rigidbody2D> body = lastSpwned->Get<Engine::Rigidbody2D>()) {
            // The body is made dynamic before the push, since a 2D body of another type does not
            // respond to forces. The sideways part is random, the 150 along y is fixed.
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->AddForce({Engine::GameRandom().Range(-200.f, 200.f), 150});
        }
    }
    // Must come after the push above, which still needs the previous capsule; reenableBoxcollider
    // then finds the new one here.
    lastSpwned = capsule;
    capsuleShut = Hold(Ref<Engine::Collider2D>(capsule->Get<Engine::BoxCollider2D>()));
    Engine::Transform& t = capsule->GetTransform();
    if (target)
        t.SetPosition(target->Position());
    else
        t.SetLocalPosition({0.03f, 0.5f, 0});
    // Read after the capsule has been placed, so that only y changes in the slide and x and z stay
    // as placed.
    Vec3 to = t.LocalPosition();
    to.y = distance;
    // The completion is found by name, so the text must match the operation registered at the end.
    slide = Engine::Tween::Move(*capsule, to, time)
                .Local()
                .Ease(Engine::Ease::Linear)
                .OnComplete(*this, "reenableBoxcollider");
}

void MWCPetstoreSurpriseMachine::reenableBoxcollider() {
    capsuleShut.Release();
    machineShut.Release();
    if (lastSpwned)
        lastSpwned->UpdateSorting(sortOrderInHole, Core::SpriteLayer::S_INTERACTIVE);
}

// A capsule that has come back no longer needs its toy kept from others, so the sprite can be
// drawn again.
void MWCPetstoreSurpriseMachine::HandleAdded(Ref<MWBehaviour> capsule) {
    FreeToyOf(capsule->Owner());
}

// A capsule caught sliding lands at the output before the save, and the machine takes taps again.
void MWCPetstoreSurpriseMachine::WhenSaving() {
    if (slide.IsActive())
        slide.Complete();
}

MW_REGISTER(MWCPetstoreSurpriseMachine, MWBehaviour) {
    MW_FIELDS(MWCPetstoreSurpriseMachine, spwnPlace, availableToySprites, usedToySprites, onSpawnSound, target,
              distance, time, sortOrderInHole);
    type.Operation<&MWCPetstoreSurpriseMachine::reenableBoxcollider>("reenableBoxcollider");
}

} // namespace Mirrowen::Locations
