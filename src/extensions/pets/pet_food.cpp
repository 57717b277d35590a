/*
 * Pours a box of pet food into a bowl one step at a time. While the box is held over a matching
 * region, each hover event may start Tilt, which ends in EndStep; that advances the box's look,
 * adds a portion to the bowl and clears _tweening so that the next hover event can start another
 * step. Reset ends a pour from whatever point it has reached and puts the picture upright. Once
 * StartReset has marked the box empty, Reset also hides it and leads on to respawn, which relies
 * on the position stored in WhenStarted.
 */
#include "extensions/pets/pet_food.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr float PourAngle = 85;
} // namespace

void MWEPetFood::WhenStarted() {
    Fill(_draggable);
    if (!_draggable) {
        Engine::LogError("[PetFood]Required draggable missing!");
        return;
    }
    _draggable->OnDestroyEvent.Add<&MWEPetFood::PoolReset>(this);
    if (psInstance)
        _pourPS = psInstance->ParticleSystem();
    if (_pourPS) {
        if (psPourTexture)
            if (Ref<Engine::ParticleSystemRenderer> r = _pourPS->Get<Engine::ParticleSystemRenderer>())
                r->sprite = psPourTexture;
        // One burst lasts as long as one step, so kibble released at the end of a step falls
        // during the next one.
        _pourPS->duration = stateChangeInterval;
        _pourPS->loop = false;
    }
    _initialWorldPosition = WorldPosition();
    _currentState = 0;
    // The box may start partly used: if several looks are switched on the last one counts, and if
    // none is, the state stays 0.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] && states[i]->Owner().ActiveSelf())
            _currentState = static_cast<int>(i);
}

void MWEPetFood::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hooked || !hover || hover->hoverTag.name != container.name)
        return;
    Ref<Core::MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr;
    // _hover is set when the first step starts, so the picture moves over the bowl from the next
    // hover event on. This comes before the checks below, so it stays there during a step and over
    // a bowl that is full.
    if (_hover && sprites)
        sprites->SetWorldPosition(_hover->WorldPosition() + offset);
    if (!_bowl)
        _bowl = hover->GetInParent<MWEPetFoodBowl>();
    // The bowl found first is kept until Reset. _tweening lets only one step run at a time,
    // however often the hover event arrives.
    if (!_bowl || _currentState >= static_cast<int>(states.size()) || _tweening || _bowl->isFull())
        return;
    _hover = hover;
    _tweening = true;
    tilt.Restart(this, Tilt());
}

// One pour step: the picture turns to lie over the bowl in a straight sweep, and the portion falls in at the end.
Engine::Routine MWEPetFood::Tilt() {
    Ref<Core::MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr;
    const float from = sprites ? sprites->WorldRotation() : 0;
    const double start = Engine::Now().time;
    // The angle is worked out from the fixed start angle and not from the last frame. With a step
    // of 1.5 seconds, 0.6 seconds in gives t = 0.4. In a following step the picture usually lies
    // at the pour angle already, so the step is then simply a wait.
    for (float t = 0; t < 1;) {
        if (sprites)
            sprites->SetWorldRotation(Engine::ShortestAngleAt(from, PourAngle, t));
        co_await Engine::NextFrame();
        t = stateChangeInterval > 0 ? static_cast<float>(Engine::Now().time - start) / stateChangeInterval : 1;
    }
    if (sprites)
        sprites->SetWorldRotation(PourAngle);
    EndStep();
}

void MWEPetFood::EndStep() {
    if (_pourPS)
        _pourPS->Play();
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r)
            r->Owner().SetActive(false);
    // With three looks the state goes 0, 1, 2, 3. The third step leaves no look showing and
    // reaches the count, so three looks give three portions.
    ++_currentState;
    const int count = static_cast<int>(states.size());
    if (_currentState < count && states[static_cast<std::size_t>(_currentState)])
        states[static_cast<std::size_t>(_currentState)]->Owner().SetActive(true);
    if (_bowl) {
        Ref<Engine::Sprite> portion;
        if (!bowlFoodStateSprites.empty()) {
            const std::size_t i = static_cast<std::size_t>(_currentState);
            // The state has already moved on, so the first portion takes picture 1. An index past
            // the end, or an empty entry, falls back to picture 0.
            portion = i < bowlFoodStateSprites.size() && bowlFoodStateSprites[i] ? bowlFoodStateSprites[i]
                                                                                 : bowlFoodStateSprites[0];
        }
        _bowl->addFood(portion);
    }
    _tweening = false;
    if (resetAfterEachState)
        Reset();
    // The wait gives the last burst time to fall before Reset clears the particles.
    if (_currentState == count)
        Engine::Invoke(*this, "StartReset", stateChangeInterval);
}

void MWEPetFood::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (hooked)
        Reset();
}

void MWEPetFood::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (hooked && hover && hover->hoverTag.name == container.name)
        Reset();
}

void MWEPetFood::StartReset() {
    _isEmpty = true;
    Reset();
}

void MWEPetFood::Reset() {
    if (_pourPS)
        _pourPS->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    // Stopping the sweep before EndStep means that a step cut short adds no portion and uses up no
    // look.
    tilt.Stop();
    _bowl = {};
    _hover = {};
    Ref<Core::MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr;
    if (sprites) {
        sprites->SetLocalPosition({0, 0});
        sprites->SetLocalRotation(0);
    }
    _tweening = false;
    // An emptied box shows no look to fit its colliders to; it gets them back with its full look.
    Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>();
    if (physics && _currentState < static_cast<int>(states.size())) {
        physics->UpdateSupportCollider();
        physics->UpdateDragCollider(true, true);
    }
    if (!_isEmpty)
        return;
    // Cleared before the drop, so that pointer and hover events are ignored until respawn sets it
    // again.
    hooked = false;
    if (Core::MWCameraManager::Instance && _draggable)
        Core::MWCameraManager::Instance->DropDraggable(*_draggable);
    Owner().SetActive(false);
    _isEmpty = false;
    respawnPending = true;
    if (respawnAfter)
        respawning = After(*this, respwanInterval, &MWEPetFood::respawn);
    else
        respawn();
}

void MWEPetFood::respawn() {
    // Both the timer and WhenSaving can call this; the flag lets only the first call after an
    // emptying do the work.
    if (!respawnPending)
        return;
    respawnPending = false;
    respawning.Cancel();
    // The full look has to be back before the colliders are fitted to it below.
    ResetState();
    SetWorldPosition(_initialWorldPosition);
    Owner().SetActive(true);
    if (Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>()) {
        physics->UpdateSupportCollider();
        physics->UpdateDragCollider(true, true);
    }
    hooked = true;
    if (destroyWhenEmpty && _draggable) {
        if (Core::MWCameraManager::Instance)
            Core::MWCameraManager::Instance->DropDraggable(*_draggable);
        _draggable->DestroyMe();
    }
}

// A save keeps the box upright, and an emptied box waiting to come back is back first, so that the save keeps it.
void MWEPetFood::WhenSaving() {
    if (!HasStarted() || !_draggable)
        return;
    if (_tweening)
        Reset();
    if (respawnPending)
        respawn();
}

void MWEPetFood::ResetState() {
    _currentState = 0;
    SetWorldPosition(_initialWorldPosition);
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r)
            r->Owner().SetActive(false);
    if (!states.empty() && states[0])
        states[0]->Owner().SetActive(true);
}

MW_REGISTER(MWEPetFood, Core::MWInteractive) {
    MW_FIELDS(MWEPetFood, states, bowlFoodStateSprites, stateChangeInterval, respawnAfter, destroyWhenEmpty,
              resetAfterEachState, respwanInterval, offset, psInstance, psPourTexture, container);
    // EndStep schedules StartReset by this name, so the two strings must stay the same.
    type.Operation<&MWEPetFood::StartReset>("StartReset");
}

} // namespace Mirrowen::Extensions
