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
constexpr const char* AnimalMouth = "Animals\\AnimalMouth";
constexpr const char* CharMouth = "DefaultHover\\CharMouth";
constexpr float PourAngle = 85;

Ref<Core::MWAudioController> Reserve(MWBehaviour& owner, const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return {};
    Ref<Core::MWAudioController> c = BorrowSound(owner, clip, {.keep = true, .at = &owner});
    if (c)
        c->SetLockZToCamera(true);
    return c;
}
} // namespace

// --- The bowl.

void MWEPetFoodBowl::WhenStarted() {
    mouthSocket.name = AnimalMouth;
    charMouthSocket.name = CharMouth;
    _eatAudio = Reserve(*this, eatSound);
    _pourAudio = Reserve(*this, pourSound);
    // The portions are what shows, also in a restored bowl: they are counted afresh.
    _currentState = 0;
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r && r->Owner().ActiveSelf()) {
            ++_currentState;
            canEat = _hasFood = true;
        }
    Fill(_draggable);
    if (_draggable)
        _draggable->OnDestroyEvent.Add<&MWEPetFoodBowl::BowlReset>(this);
}

void MWEPetFoodBowl::SetSpritesInChildren(Engine::SceneObject& o, Ref<Engine::Sprite> sprite) {
    for (Engine::Transform* child : o.GetTransform().Children()) {
        child->Owner().SetActive(true);
        if (Ref<Engine::SpriteRenderer> r = child->Owner().Get<Engine::SpriteRenderer>())
            r->SetSprite(sprite);
    }
}

void MWEPetFoodBowl::addFood(Ref<Engine::Sprite> sprite) {
    if (isFull())
        return;
    Ref<Engine::SpriteRenderer>& portion = states[static_cast<std::size_t>(_currentState)];
    if (portion) {
        if (sprite) {
            portion->SetSprite(sprite);
            SetSpritesInChildren(portion->Owner(), sprite);
        }
        portion->Owner().SetActive(true);
    }
    _hasFood = true;
    ++_currentState;
    if (_pourAudio)
        _pourAudio->Play();
}

void MWEPetFoodBowl::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !canEat || !_hasFood)
        return;
    if (hover->hoverTag.name != mouthSocket.name && hover->hoverTag.name != charMouthSocket.name)
        return;
    canEat = false;
    eating = After(*this, eatDelay, &MWEPetFoodBowl::removeFood);
}

void MWEPetFoodBowl::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {
    eating.Cancel();
    if (eatEffect)
        eatEffect->Stop();
    if (_eatAudio)
        _eatAudio->Stop();
    canEat = true;
}

void MWEPetFoodBowl::removeFood() {
    canEat = true;
    if (_currentState > 0) {
        --_currentState;
        if (_eatAudio)
            _eatAudio->Play();
        if (eatEffect)
            eatEffect->Play();
        if (Ref<Engine::SpriteRenderer>& r = states[static_cast<std::size_t>(_currentState)])
            r->Owner().SetActive(false);
    } else {
        _hasFood = false;
    }
}

// Back from its pool, the bowl is empty and may be eaten from at once once filled again.
void MWEPetFoodBowl::BowlReset() {
    _currentState = 0;
    for (Ref<Engine::SpriteRenderer>& r : states)
        if (r)
            r->Owner().SetActive(false);
    canEat = true;
    _hasFood = false;
}

// --- The container.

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
        _pourPS->duration = stateChangeInterval;
        _pourPS->loop = false;
    }
    _initialWorldPosition = WorldPosition();
    _currentState = 0;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] && states[i]->Owner().ActiveSelf())
            _currentState = static_cast<int>(i);
}

void MWEPetFood::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hooked || !hover || hover->hoverTag.name != container.name)
        return;
    Ref<Core::MWSprites> sprites = _draggable ? _draggable->Sprites() : nullptr;
    if (_hover && sprites)
        sprites->SetWorldPosition(_hover->WorldPosition() + offset);
    if (!_bowl)
        _bowl = hover->GetInParent<MWEPetFoodBowl>();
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
    ++_currentState;
    const int count = static_cast<int>(states.size());
    if (_currentState < count && states[static_cast<std::size_t>(_currentState)])
        states[static_cast<std::size_t>(_currentState)]->Owner().SetActive(true);
    if (_bowl) {
        Ref<Engine::Sprite> portion;
        if (!bowlFoodStateSprites.empty()) {
            const std::size_t i = static_cast<std::size_t>(_currentState);
            portion = i < bowlFoodStateSprites.size() && bowlFoodStateSprites[i] ? bowlFoodStateSprites[i]
                                                                                 : bowlFoodStateSprites[0];
        }
        _bowl->addFood(portion);
    }
    _tweening = false;
    if (resetAfterEachState)
        Reset();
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
    if (!respawnPending)
        return;
    respawnPending = false;
    respawning.Cancel();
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

MW_REGISTER(MWEPetFoodBowl, Core::MWInteractive) {
    MW_FIELDS(MWEPetFoodBowl, states, eatDelay, eatSound, pourSound, eatEffect, mouthSocket, charMouthSocket, canEat);
    type.Field<&MWEPetFoodBowl::_currentState>("_currentState").Private();
    type.Field<&MWEPetFoodBowl::_hasFood>("_hasFood").Private();
}
MW_REGISTER(MWEPetFood, Core::MWInteractive) {
    MW_FIELDS(MWEPetFood, states, bowlFoodStateSprites, stateChangeInterval, respawnAfter, destroyWhenEmpty,
              resetAfterEachState, respwanInterval, offset, psInstance, psPourTexture, container);
    type.Operation<&MWEPetFood::StartReset>("StartReset");
}

} // namespace Mirrowen::Extensions
