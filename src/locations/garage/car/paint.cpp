/*
 * Lays one colour over the car's own pictures and over those of its previews, on start and again
 * whenever UpdateColor is called.
 */
#include "locations/garage/car/paint.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCGarageCarColor::WhenStarted() {
    UpdateColor();
}

void MWCGarageCarColor::UpdateColor() {
    for (const Ref<Engine::SpriteRenderer>& r : sprites)
        if (r)
            r->SetColor(color);
    // A preview is a reference resolved at each call; an unassigned one, or a target without a
    // sprite renderer, is skipped.
    for (const Core::RGameObject& p : preview)
        if (p.IsAssigned())
            if (Ref<Engine::SpriteRenderer> r = p.Target()->Get<Engine::SpriteRenderer>())
                r->SetColor(color);
}

MW_REGISTER(MWCGarageCarColor, MWBehaviour) {
    MW_FIELDS(MWCGarageCarColor, color, sprites, preview);
    type.Operation<&MWCGarageCarColor::UpdateColor>("UpdateColor");
}

} // namespace Mirrowen::Locations
