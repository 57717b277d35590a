/*
 * Borrows one kept sound for each clip at start, then moves through them by index. The start and
 * the taps share HandleTap, which stops the current tune, steps on with wrap-around and plays the
 * next.
 */
#include "locations/house/bedroom/music_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// --- Tunes in turn.

void MWCHomeOnClickAudios::WhenStarted() {
    // HandleTap steps forward before it plays, so stepping back here makes its first call play the
    // chosen tune: 0 becomes -1, nothing is stopped, and (-1 + 1) % 3 gives 0 again.
    --currentSound;
    sounds.assign(audios.size(), {});
    for (std::size_t i = 0; i < audios.size(); ++i) {
        // A skipped clip keeps its empty slot, so sounds and audios stay matched by index. Its
        // turn is a silent one that also stops the effect.
        if (!audios[i])
            continue;
        auto c = Core::BorrowSound(*this, audios[i], {.keep = true});
        if (!c)
            continue;
        c->SetParent(&GetTransform());
        c->SetLockZToCamera(true);
        c->SetLoop(loop);
        c->SetIs3D(true);
        c->SetDistance(minDistance);
        c->SetMaxDistance(maxDistance);
        sounds[i] = c;
    }
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeOnClickAudios::HandleTap>(this);
    if (playOnStart)
        HandleTap(this, {});
}

void MWCHomeOnClickAudios::HandleTap(Ref<MWBehaviour>, Vec2) {
    if (audios.empty())
        return;
    if (currentSound >= 0 && currentSound < static_cast<int>(sounds.size()) &&
        sounds[static_cast<std::size_t>(currentSound)])
        sounds[static_cast<std::size_t>(currentSound)]->Stop();
    currentSound = (currentSound + 1) % static_cast<int>(audios.size());
    // The remainder of a negative number is not positive in C++: from -3 with three clips, -2 % 3
    // is -2, which would index before the start of sounds.
    if (currentSound < 0)
        currentSound = 0;
    if (auto& c = sounds[static_cast<std::size_t>(currentSound)]) {
        c->Play();
        if (ps)
            ps->Play();
    } else if (ps) {
        ps->Stop();
    }
}

MW_COMPONENT(MWCHomeOnClickAudios, MWBehaviour, audios, currentSound, loop, playOnStart, minDistance, maxDistance, ps);

} // namespace Mirrowen::Locations
