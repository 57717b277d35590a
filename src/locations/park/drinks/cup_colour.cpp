/*
 * Listens to the spawner it sits with and paints the named part of each thing that comes out, with
 * every picture found under that part.
 */
#include "locations/park/drinks/cup_colour.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/park/drinks/named_part.hpp"

namespace Mirrowen::Locations {
void MWCBrisko1SpawnerColor::WhenStarted() {
    spawner = Get<Core::MWSpawnerBase>();
    if (!spawner) {
        Engine::Destroy(*this);
        return;
    }
    // Taking the listener off first keeps it single if the start runs again.
    spawner->OnDraggableSpawned.Remove<&MWCBrisko1SpawnerColor::Spawned>(this);
    spawner->OnDraggableSpawned.Add<&MWCBrisko1SpawnerColor::Spawned>(this);
}

void MWCBrisko1SpawnerColor::Spawned(Ref<MWDraggableObject> draggable) {
    // A cup with no active part of that name keeps its own colours.
    if (Engine::Transform* part = FirstActiveNamed(draggable->GetTransform(), findName))
        for (const Ref<Engine::SpriteRenderer>& picture : part->Owner().GetAllInChildren<Engine::SpriteRenderer>())
            picture->SetColor(newColor);
}

MW_COMPONENT(MWCBrisko1SpawnerColor, MWBehaviour, findName, newColor);

} // namespace Mirrowen::Locations
