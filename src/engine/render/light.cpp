/*
 * Copies the light's tint and on state into its sprite renderers when it is switched; a changed
 * colour reaches them at the next switch.
 */
#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Engine {

void Light::Show(bool on) {
    // An intensity of 1.5 gives alpha 1.
    const Color glow{color.r, color.g, color.b, std::clamp(intensity, 0.f, 1.f)};
    for (const Ref<SpriteRenderer>& sprite : Owner().GetAllInChildren<SpriteRenderer>(true)) {
        sprite->SetColor(glow);
        sprite->SetEnabled(on);
    }
}

MW_COMPONENT(Light, Behaviour, color, intensity);

} // namespace Mirrowen::Engine
