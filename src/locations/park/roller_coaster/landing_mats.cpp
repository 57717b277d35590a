/*
 * Two mats answer a landing: one changes the doll's face and plays the clip that goes with it, the
 * other pushes the draggable thing that fell on it. Both use Lander() to find what landed, then
 * look for the component they need and ignore anything without it.
 */
#include "locations/park/roller_coaster/landing_mats.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"

namespace Mirrowen::Locations {

Engine::SceneObject* Lander(const Engine::Collision2D& collision) {
    // A body's colliders may sit on its child objects, so the body's owner is preferred; a
    // collision with neither gives null.
    if (collision.rigidbody)
        return &collision.rigidbody->Owner();
    return collision.collider ? &collision.collider->Owner() : nullptr;
}

void MWCBrisko1CharacterCollider::WhenStarted() {
    placement = Get<Core::MWPlacementCollider>();
    // Without a placement collider on the same object, the mat hears of no landing.
    if (placement)
        placement->OnCollision.Add<&MWCBrisko1CharacterCollider::Landed>(this);
}

void MWCBrisko1CharacterCollider::Landed(const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = Lander(collision);
    Ref<Extensions::MWECharacterController> character =
        lander ? lander->Get<Extensions::MWECharacterController>() : nullptr;
    if (!character)
        return;
    Ref<Extensions::MWEEmotions> face = character->Owner().GetInChildren<Extensions::MWEEmotions>(true);
    if (!face)
        return;
    // The enum's value is the index of both the face and its entry in datas, so their orders must
    // agree.
    const int index = static_cast<int>(emotion);
    face->UpdateFace(index);
    // An index outside datas plays no clip.
    if (index >= 0 && index < static_cast<int>(face->datas.size()))
        PlayOnce(*this, face->datas[static_cast<std::size_t>(index)].clip);
}

void MWCBrisko1InvalidCollider::WhenStarted() {
    OnCollision.Add<&MWCBrisko1InvalidCollider::Landed>(this);
}

void MWCBrisko1InvalidCollider::Landed(const Engine::Collision2D& collision) {
    Engine::SceneObject* lander = Lander(collision);
    Ref<MWDraggableObject> draggable = lander ? lander->Get<MWDraggableObject>() : nullptr;
    if (!draggable)
        return;
    // The push is forceValue, whatever the speed or side of the impact.
    if (Ref<Core::MWPhysics> physics = draggable->Physics())
        physics->AddForce(forceValue, forceMode);
}

MW_ENUM(MWCBrisko1CharacterCollider::Emotion, angry, laugh, normal, sad, smile, surprise);
MW_COMPONENT(MWCBrisko1CharacterCollider, MWBehaviour, emotion);
MW_COMPONENT(MWCBrisko1InvalidCollider, Core::MWPlacementCollider, forceValue, forceMode);

} // namespace Mirrowen::Locations
