/*
 * Showing a picture and choosing the following one happen together in ShowNext, which runs once at
 * start and once for each tap. The push is separate and needs a rigid body that is not marked
 * static.
 */
#include "locations/house/bedroom/wall_picture.hpp"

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

// --- The swinging picture.

void MWCHomePainting::WhenStarted() {
    rigidBody = Get<Engine::Rigidbody2D>();
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomePainting::HandleTap>(this);
    ShowNext();
}

void MWCHomePainting::ShowNext() {
    if (frames.empty())
        return;
    // All frames are hidden first, so whatever was active before, at most one is left showing. An
    // empty entry in the list shows nothing for its turn.
    for (auto& f : frames)
        if (f)
            f->SetActive(false);
    // index is a registered field and may not fit the list, so a value outside it starts again at
    // the first picture.
    if (index < 0 || index >= static_cast<int>(frames.size()))
        index = 0;
    if (auto& f = frames[static_cast<std::size_t>(index)])
        f->SetActive(true);
    // With three frames, showing frame 2 sets index to (2 + 1) % 3 = 0, the first again.
    index = (index + 1) % static_cast<int>(frames.size());
}

void MWCHomePainting::HandleTap(Ref<MWBehaviour>, Vec2) {
    const float side = Engine::GameRandom().Value() > 0.5f ? 1.f : -1.f;
    if (rigidBody && !isStatic)
        rigidBody->AddForce({side * push, 0}, Engine::ForceMode2D::Impulse);
    ShowNext();
}

MW_COMPONENT(MWCHomePainting, MWBehaviour, frames, index, isStatic);

} // namespace Mirrowen::Locations
