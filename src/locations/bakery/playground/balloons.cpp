/*
 * Runs three separate balloon behaviours that share no state. The first listens to a spawner and
 * turns the picture of a new balloon before updating its colliders. The second goes from tap to
 * swelling tween to burst to new colour, and does not listen between the tap and the burst. The
 * third chains a short opening turn into an endless sway. The tween callbacks hold a Ref to their
 * balloon and test it, since they run later than the call that set them.
 */
#include "locations/bakery/playground/balloons.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryBallonsRotationRespawn::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBakeryBallonsRotationRespawn::LayDown>(this);
}

// The picture is turned first and the colliders are updated afterwards, so an update that measures
// the picture finds it already lying down.
void MWCBakeryBallonsRotationRespawn::LayDown(Ref<MWDraggableObject> balloon) {
    if (Ref<MWSprites> sprites = balloon->Owner().GetInChildren<MWSprites>(true))
        sprites->GetTransform().SetLocalEulerAngles({0, 0, -90});
    if (Ref<Core::MWPhysics> physics = balloon->Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

void MWCBakeryBalloonsChangeColor::WhenStarted() {
    _clickable = Get<MWClickableObject>();
    _mainRenderer = Get<Engine::SpriteRenderer>();
    _psInstance = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (_clickable)
        _clickable->OnPointerDown.Add<&MWCBakeryBalloonsChangeColor::Tapped>(this);
    if (sound) {
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (_audio)
            _audio->SetIs3D(true);
    }
    SetColor();
}

void MWCBakeryBalloonsChangeColor::Tapped() {
    Engine::Tween::Scale(Owner(), {SwellScale, SwellScale, GetTransform().LocalScale().z}, SwellTime)
        .Ease(Engine::Ease::InBounce)
        .OnComplete([self = Ref<MWCBakeryBalloonsChangeColor>(this)] {
            if (self)
                self->SwoopComplete();
        });
    // Deaf while it swells: a tap then would start the swell over.
    if (_clickable)
        _clickable->OnPointerDown.Remove<&MWCBakeryBalloonsChangeColor::Tapped>(this);
    if (_audio)
        _audio->Play();
}

void MWCBakeryBalloonsChangeColor::SwoopComplete() {
    if (_psInstance) {
        if (Ref<Engine::ParticleSystem> puff = _psInstance->ParticleSystem()) {
            // The puff takes the colour still on show, so this has to come before SetColor picks
            // the next one.
            if (_mainRenderer)
                puff->startColor = _mainRenderer->GetColor();
            _psInstance->Play();
        }
    }
    GetTransform().SetLocalScale({1, 1, 1});
    if (_clickable) {
        // Removing first keeps a single subscription even when this runs without Tapped having
        // removed it; two would start two tweens on one tap.
        _clickable->OnPointerDown.Remove<&MWCBakeryBalloonsChangeColor::Tapped>(this);
        _clickable->OnPointerDown.Add<&MWCBakeryBalloonsChangeColor::Tapped>(this);
    }
    SetColor();
}

// _colorNum has a different meaning in each mode: with random colours it is the index on show,
// otherwise the index to show next. In order, a pool of three gives 0, 1, 2, 0. At random, a draw
// equal to the present index is repeated, so with two or more colours the starting 0 rules out the
// first entry as the opening colour.
void MWCBakeryBalloonsChangeColor::SetColor() {
    if (colorPool.empty())
        return;
    const int size = static_cast<int>(colorPool.size());
    if (randomColors) {
        // A pool of one colour has no other to draw: the balloon keeps that one.
        if (size < 2) {
            _colorNum = 0;
        } else {
            int drawn = _colorNum;
            while (drawn == _colorNum)
                drawn = Engine::GameRandom().Range(0, size);
            _colorNum = drawn;
        }
    }
    _colorNum = std::min(_colorNum, size - 1);
    _newColor = colorPool[static_cast<std::size_t>(_colorNum)];
    if (_mainRenderer)
        _mainRenderer->SetColor(_newColor);
    if (!randomColors)
        _colorNum = (_colorNum + 1) % size;
}

// The opening turn goes from the centre to one side, 0.0416 of a turn or about 15 degrees. Repeat
// then turns 0.0832 back, which ends about 15 degrees past the centre on the other side. Both move
// at the same speed, 0.0416 in 1.5 seconds and 0.0832 in 3.
void MWCBakeryMoveMonkeyBalloon::WhenStarted() {
    Engine::Tween::TurnBy(Owner(), {0, 0, FirstTurn}, FirstTime)
        .Ease(Engine::Ease::Linear)
        .OnComplete([self = Ref<MWCBakeryMoveMonkeyBalloon>(this)] {
            if (self)
                self->Repeat();
        });
    _clickable->OnPointerDown.Add<&MWCBakeryMoveMonkeyBalloon::Tapped>(this);
}

void MWCBakeryMoveMonkeyBalloon::Repeat() {
    Engine::Tween::TurnBy(Owner(), {0, 0, SwayTurn}, SwayTime).Ease(Engine::Ease::Linear).PingPong();
}

void MWCBakeryMoveMonkeyBalloon::Tapped() {
    Engine::Tween::Resume(Owner());
}

MW_COMPONENT(MWCBakeryBallonsRotationRespawn, MWBehaviour);
MW_REGISTER(MWCBakeryBalloonsChangeColor, MWBehaviour) {
    MW_FIELDS(MWCBakeryBalloonsChangeColor, colorPool, randomColors, sound);
    type.Operation<&MWCBakeryBalloonsChangeColor::SwoopComplete>("SwoopComplete");
}
MW_REGISTER(MWCBakeryMoveMonkeyBalloon, MWBehaviour) {
    type.Operation<&MWCBakeryMoveMonkeyBalloon::Repeat>("Repeat");
}

} // namespace Mirrowen::Locations
