/*
 * Drops whatever is not a flower piece through the bed by taking a hold on its support collider.
 * WhenStarted subscribes HandleLanded to the bed's collisions; each hold it takes goes to the back
 * of `falling`, and a timed ReenableCollider takes one off the front.
 */
#include "locations/spa/bathroom/flower_bed.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCSpaFlowersColliders::WhenStarted() {
    coll = Get<Core::MWPlacementCollider>();
    if (coll)
        coll->OnCollision.Add<&MWCSpaFlowersColliders::HandleLanded>(this);
}

void MWCSpaFlowersColliders::HandleLanded(const Engine::Collision2D& collision) {
    // The rigidbody's owner comes first, because the collider that touched may sit on another
    // object than the body it belongs to.
    Engine::SceneObject* lander = collision.rigidbody  ? &collision.rigidbody->Owner()
                                  : collision.collider ? &collision.collider->Owner()
                                                       : nullptr;
    if (!lander)
        return;
    std::string name = lander->Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("flowerpieceprefab") != std::string::npos)
        return;
    const Ref<MWDraggableObject> thing = lander->Get<MWDraggableObject>();
    const Ref<Core::MWPhysics> physics = thing ? thing->Physics() : nullptr;
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    if (!support)
        return;
    drag = thing;
    // The hold lives in the list entry, so the entry has to stay until its own time is up.
    falling.push_back({thing, Hold(support)});
    After(*this, fallTime, &MWCSpaFlowersColliders::ReenableCollider);
}

// The delay is the same for every landing, so entries expire in the order they came: landings at 0
// s and 0.1 s are released at 0.2 s and 0.3 s, each from the front.
void MWCSpaFlowersColliders::ReenableCollider() {
    if (!falling.empty())
        falling.erase(falling.begin());
}

MW_REGISTER(MWCSpaFlowersColliders, MWBehaviour) {
    MW_FIELDS(MWCSpaFlowersColliders, drag)
    type.Operation<&MWCSpaFlowersColliders::ReenableCollider>("ReenableCollider");
}

} // namespace Mirrowen::Locations
