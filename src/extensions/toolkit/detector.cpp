/*
 * Checks on each hold event what lies at a point near the object and, while a wanted collider is
 * there, keeps one delayed step pending that advances state and swaps the sprite. The hold sets
 * _changingSprite when it schedules a step; the step itself or ResetStepping clears it. state
 * outlasts a lost target and a release, so the next hold goes on from the picture reached, until
 * Pooled sets it back to 0.
 */
#include "extensions/toolkit/detector.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

namespace {
constexpr const char* StepName = "ChangeSprite";
}

void MWEGameObjectDetector::WhenStarted() {
    dataHold = Get<MWEDataHolder>();
    _draggable = Get<Core::MWDraggableObject>();
    if (_draggable) {
        _draggable->OnDestroyEvent.Add<&MWEGameObjectDetector::Pooled>(this);
        _physics = _draggable->Physics();
    }
    _mainSpriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    // state may be set before the start, so it is range-checked: with three pictures, 2 shows the
    // last one, while 3 or -1 leaves the renderer's sprite alone.
    if (_mainSpriteRenderer && state >= 0 && state < static_cast<int>(states.size()))
        _mainSpriteRenderer->SetSprite(states[static_cast<std::size_t>(state)]);
    _ps = GetInChildren<MWEInstantiateParticleSystem>(true);
    if (sound)
        _audio = Core::BorrowSound(*this, sound, {.keep = true, .at = this});
}

bool MWEGameObjectDetector::Detects(const Engine::Collider2D& c) const {
    const Engine::SceneObject& o = c.Owner();
    // One match is enough. An empty name has to be ruled out first, because find would report it
    // at position 0 in each object's name.
    return (detectCharacters && o.GetInParent<MWECharacterController>(true)) ||
           (detectPets && o.GetInParent<MWEPetController>(true)) ||
           (!detectObjectPartialName.empty() && o.Name().find(detectObjectPartialName) != std::string::npos);
}

void MWEGameObjectDetector::OnPointerHold(Ref<Core::MWBehaviour>, Engine::Vec2) {
    const Engine::Vec2 point = WorldPosition() + offset;
    // The first collider at the point that is not the thing's own.
    std::array<Ref<Engine::Collider2D>, 8> hits;
    const int n = Engine::Physics2D::OverlapPoint(point, hits, layerName);
    Ref<Engine::Collider2D> found;
    // Only the first foreign collider counts: if it fails Detects, those after it are not tried
    // and the stepping stops.
    for (int i = 0; i < n && !found; ++i)
        if (hits[static_cast<std::size_t>(i)] &&
            !hits[static_cast<std::size_t>(i)]->GetTransform().IsChildOf(&GetTransform()))
            found = hits[static_cast<std::size_t>(i)];
    if (!found || !Detects(*found)) {
        ResetStepping();
        return;
    }
    const float x = found->GetTransform().Position().x;
    GetTransform().SetLocalScale(x > WorldPositionX() ? Engine::Vec3{-1, 1, 1} : Engine::Vec3{1, 1, 1});
    // Holds keep coming during the wait; without the flag each of them would queue another step.
    if (!_changingSprite) {
        _changingSprite = true;
        Engine::Invoke(*this, StepName, changeSpritesInterval, [this] { ChangeSprite(); });
    }
}

void MWEGameObjectDetector::ChangeSprite() {
    // With three pictures and state 0, two steps show pictures 1 and 2. The third makes state 3,
    // which is out of range, so picture 2 stays and the sound is not started.
    ++state;
    if (state < static_cast<int>(states.size())) {
        if (_mainSpriteRenderer)
            _mainSpriteRenderer->SetSprite(states[static_cast<std::size_t>(state)]);
        if (_audio && !_audio->IsPlaying())
            _audio->Play();
    }
    _changingSprite = false;
}

void MWEGameObjectDetector::ResetStepping() {
    // Cancelling and clearing go together: if the flag stayed set with no call pending, later
    // holds could not schedule a step.
    Engine::CancelInvoke(*this, StepName);
    _changingSprite = false;
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

void MWEGameObjectDetector::OnPointerDown(Ref<Core::MWBehaviour>, Engine::Vec2) {
    RefitColliders();
    if (_ps)
        if (Ref<Engine::ParticleSystem> ps = _ps->ParticleSystem())
            ps->Play(true);
}

void MWEGameObjectDetector::OnPointerUp(Ref<Core::MWBehaviour>, Engine::Vec2) {
    // The mirroring from the hold is undone first, so the colliders are updated at the resting
    // scale.
    GetTransform().SetLocalScale({1, 1, 1});
    RefitColliders();
    ResetStepping();
}

void MWEGameObjectDetector::RefitColliders() {
    if (!_physics)
        return;
    // The support collider is left alone only when a data holder exists and its bools is true; the
    // drag collider is updated either way.
    if (!dataHold || !dataHold->bools)
        _physics->UpdateSupportCollider();
    _physics->UpdateDragCollider(true, true);
}

void MWEGameObjectDetector::Pooled() {
    state = 0;
    if (_mainSpriteRenderer) {
        _mainSpriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
        if (_mainSpriteRenderer && !states.empty())
            _mainSpriteRenderer->SetSprite(states.front());
    }
}

MW_COMPONENT(MWEGameObjectDetector, Core::MWInteractive, states, changeSpritesInterval, detectCharacters, detectPets,
             detectObjectPartialName, offset, sound, layerName, state);

} // namespace Mirrowen::Extensions
