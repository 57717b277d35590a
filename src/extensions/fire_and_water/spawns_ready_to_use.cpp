/*
 * Listens to a constant spawner and prepares each thing it hands out: the shared fire is moved
 * over, the box colliders are enabled and the thing's socket is emptied.
 */
#include "extensions/fire_and_water/spawns_ready_to_use.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Extensions {

void MWEConstantSpawnerFireExtesion::WhenStarted() {
    if (constSpawner)
        constSpawner->OnDraggableSpawned.Add<&MWEConstantSpawnerFireExtesion::HandleSpawned>(this);
}

void MWEConstantSpawnerFireExtesion::HandleSpawned(Ref<MWDraggableObject> spawned) {
    if (!spawned)
        return;
    Engine::SceneObject& thing = spawned->Owner();
    // There is a single fire object, so giving it to the new thing takes it from the previous one.
    if (Engine::SceneObject* flame = fire; needsFire && flame) {
        const Ref<MWSprites> sprites = thing.GetInChildren<MWSprites>(true);
        flame->GetTransform().SetParent(sprites ? &sprites->GetTransform() : &thing.GetTransform());
        // Set after the new parent, since a local position is measured from it; an offset kept
        // from the old thing would misplace the flame.
        flame->GetTransform().SetLocalPosition({0, 0, -9});
    }
    for (const Ref<Engine::BoxCollider2D>& c : thing.GetAllInChildren<Engine::BoxCollider2D>(true))
        c->SetEnabled(true);
    if (const Ref<MWSocket> socket = thing.GetInChildren<MWSocket>(true))
        socket->DiscardAll();
}

MW_COMPONENT(MWEConstantSpawnerFireExtesion, MWBehaviour, constSpawner, needsFire, fire);

} // namespace Mirrowen::Extensions
