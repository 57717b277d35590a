/*
 * Two small components that adjust what a spawner has just done. One rewrites the muffin spawner's
 * target list after a spawn; the other blanks a cake's pictures when the cake is added back to its
 * click spawner. Each finds its spawner on its own object and does nothing without one.
 */
#include "locations/bakery/selling_room/spawner_fixes.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCBakeryMuffinSpawnerFix::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBakeryMuffinSpawnerFix::Spawned>(this);
}

void MWCBakeryMuffinSpawnerFix::Spawned() {
    // Targets A, B become B, B after the first spawn; later spawns change nothing more. A list
    // with fewer than two targets is left as it is.
    if (spawner->spawnTargets.size() >= 2)
        spawner->spawnTargets[0] = spawner->spawnTargets[1];
}

MW_COMPONENT(MWCBakeryMuffinSpawnerFix, MWBehaviour);

namespace {

// Hidden pictures are blanked as well. The renderers themselves stay, ready for new sprites.
void ClearPictures(const Engine::SceneObject& below) {
    for (const Ref<Engine::SpriteRenderer>& picture : below.GetAllInChildren<Engine::SpriteRenderer>(true))
        picture->SetSprite({});
}

} // namespace

void MWCBakeryResetCakeBackInSpwner::WhenStarted() {
    spawner = Get<Core::MWClickSpawner>();
    if (spawner)
        spawner->OnDraggableAdded.Add<&MWCBakeryResetCakeBackInSpwner::Back>(this);
}

void MWCBakeryResetCakeBackInSpwner::Back(Ref<MWBehaviour>, Ref<MWBehaviour> object) {
    Ref<MWDraggableObject> cake = object->Get<MWDraggableObject>();
    Engine::Transform& root = cake ? cake->GetTransform() : object->GetTransform();
    if (!cake || root.ChildCount() == 0)
        return;
    // The cake's places are expected below its first child. In the first place, just what lies
    // below its socket is blanked, so pictures outside that socket stay; the second and third
    // places are blanked whole. A container with two children ends the loop after i = 1.
    Engine::Transform& container = *root.Child(0);
    if (container.ChildCount() > 0)
        if (Ref<MWSocket> first = container.Child(0)->Owner().GetInChildren<MWSocket>(true))
            ClearPictures(first->Owner());
    for (int i = 1; i <= 2 && i < container.ChildCount(); ++i)
        ClearPictures(container.Child(i)->Owner());
    // Fitted to its pictures only where they are shown: in a hidden pool they measure nothing, and a cake with a
    // collider of no size could be put nowhere.
    if (Ref<Core::MWPhysics> physics = cake->Physics(); physics && cake->Owner().ActiveInHierarchy())
        physics->UpdateDragCollider(true, true);
}

MW_COMPONENT(MWCBakeryResetCakeBackInSpwner, MWBehaviour);

} // namespace Mirrowen::Locations
