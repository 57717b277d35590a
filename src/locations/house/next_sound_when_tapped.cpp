/*
 * Plays one clip from a list at each tap, by turn or at random, and keeps the turn in a single
 * index.
 */
#include "locations/house/next_sound_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// --- The next sound by tap.

void MWCHomeClickSound::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (sounds.empty())
        return;
    const int n = static_cast<int>(sounds.size());
    int pick;
    if (sequence == Style::random) {
        pick = Engine::GameRandom().Range(0, n);
    } else {
        // The index and the list are separate public fields, so the index is checked against the
        // current size before use. With three sounds it runs 0, 1, 2, 0; a stored 5 plays sound 0
        // and leaves 1.
        pick = clickCount >= 0 && clickCount < n ? clickCount : 0;
        clickCount = pick + 1 >= n ? 0 : pick + 1;
    }
    Core::PlayOnce(*this, sounds[static_cast<std::size_t>(pick)]);
}

MW_ENUM(MWCHomeClickSound::Style, sequence, random);

MW_COMPONENT(MWCHomeClickSound, Core::MWInteractive, sounds, sequence, clickCount);

} // namespace Mirrowen::Locations
