/*
 * Switches on a randomly chosen figure for a tap and remembers its index, so that a wall of
 * several does not pick the same one twice running.
 */
#include "locations/museum/cave/stick_figures.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMuseumDrawStickmans::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const int count = static_cast<int>(drawings.size());
    if (count == 0)
        return;
    int index = Engine::GameRandom().Range(0, count);
    // A missing entry counts as shown, so gaps do not keep a finished wall going, and such a wall
    // stays silent.
    if (std::all_of(drawings.begin(), drawings.end(),
                    [](const Ref<Engine::SpriteRenderer>& d) { return !d || d->Enabled(); }))
        return;
    PlayOnce(*this, clickSound);
    // A wall of one figure has no other to pick.
    while (count > 1 && index == lastRandNum)
        index = Engine::GameRandom().Range(0, count);
    if (drawings[index])
        drawings[index]->SetEnabled(true);
    // While this still has its starting value of 0, the first pick among several is never figure
    // 0.
    lastRandNum = index;
}

void MWCMuseumDrawStickmans::WhenSaving() {
    for (const Ref<Engine::SpriteRenderer>& d : drawings)
        if (d)
            d->SetEnabled(false);
}

MW_COMPONENT(MWCMuseumDrawStickmans, MWInteractive, drawings, clickSound, lastRandNum);

} // namespace Mirrowen::Locations
