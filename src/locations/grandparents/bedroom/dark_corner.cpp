#include "locations/grandparents/bedroom/dark_corner.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

// Only the pictures that show at the start take the light: one switched on later keeps its own.
void MWCSetSpritesMaterial::WhenStarted() {
    if (!spriteMat)
        return;
    for (const Ref<Engine::SceneObject>& object : objects)
        if (object)
            for (const Ref<Engine::SpriteRenderer>& r : object->GetAllInChildren<Engine::SpriteRenderer>(false))
                if (r)
                    r->SetSharedMaterial(spriteMat);
}

MW_COMPONENT(MWCSetSpritesMaterial, Engine::Behaviour, spriteMat, objects);

} // namespace Mirrowen::Locations
