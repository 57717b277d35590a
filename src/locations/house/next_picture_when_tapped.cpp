/*
 * Shows the next picture of a list on a renderer at each press, going back to the first after the
 * last.
 */
#include "locations/house/next_picture_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// --- The next picture by tap.

void MWCHomeOnClickSprite::WhenStarted() {
    // Without a renderer or pictures no handler is added, so filling them in later does not make
    // presses work.
    if (!spriteRenderer || sprites.empty())
        return;
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickSprite::HandlePointerDown>(this);
    // An index outside the list leaves the renderer's own picture in place until a press.
    if (currentSprite >= 0 && currentSprite < static_cast<int>(sprites.size()))
        spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
}

void MWCHomeOnClickSprite::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    if (!spriteRenderer || sprites.empty())
        return;
    currentSprite = currentSprite + 1 >= static_cast<int>(sprites.size()) ? 0 : currentSprite + 1;
    spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
}

MW_COMPONENT(MWCHomeOnClickSprite, MWBehaviour, sprites, currentSprite, spriteRenderer);

} // namespace Mirrowen::Locations
