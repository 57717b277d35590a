// A capsule ball with a toy inside. A tap opens it: the capsule's picture gives way to the toy's, with a burst and a
// sound, and the toy goes away `duration` seconds later (faded when the object has an MWEFadeObject, else back to its
// pool). An open capsule stays open across a save, and its wait starts again after each load. Spawners call
// SetToBall on each capsule they make, so that it starts closed and opens at the next tap.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/physics_material_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWDraggableObject;
class MWPhysics;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEBallWithToy : public Core::MWBehaviour {
public:
    Ref<Engine::PhysicsMaterial2D> ballMat; // bouncy, given to the support collider when the toy is a ball itself
    Ref<Engine::AudioClip> sound;
    float duration = 90;      // seconds the open toy stays
    bool ballLifeTime = true; // whether it opens at all
    Ref<MWEInstantiateParticleSystem> ips;
    Ref<Engine::Sprite> ballSprite; // the toy picture that counts as a ball
    Ref<Engine::SpriteRenderer> mainSprite;
    Ref<Engine::SpriteRenderer> toySprite;
    bool isToy = false; // open
    Ref<Core::MWDraggableObject> selfDrag;
    Ref<Core::MWPhysics> physics;
    bool isSubscribed = false;

    void SetToBall();
    void SetToToy();
    void DoAfterLoad();
    void DestroyGO();

protected:
    void WhenEnabled() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEBallWithToy);
    void Tapped(Ref<MWBehaviour> sender, Vec2 position);
    void DraggableDestroyed(Ref<MWBehaviour> sender);
    void WhenLoaded() override;
    void FitColliders();
    template <bool Subscribe>
    void Bind();
};

} // namespace Mirrowen::Extensions
