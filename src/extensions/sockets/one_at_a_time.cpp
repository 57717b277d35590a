/*
 * Refuses objects for a socket while it senses more than one. The same count decides at two
 * moments: when the socket asks its ignore hooks, and again just before a receive, because a
 * second object may have arrived in between.
 */
#include "extensions/sockets/one_at_a_time.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

void MWELimitSocketInteractionToOne::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Add<&MWELimitSocketInteractionToOne::Ignore>(this);
    socket->OnBeforeReceivedObject.Add<&MWELimitSocketInteractionToOne::BeforeReceive>(this);
}

// A release while another thing is still held over the socket is a receive the region did not ask about again.
void MWELimitSocketInteractionToOne::BeforeReceive(Ref<MWDraggableObject> draggable) {
    // The empty position is enough, since Ignore reads neither of its arguments.
    if (draggable && Ignore(draggable, {}))
        socket->RemoveOnBeforeRecieveObject(*draggable);
}

// One sensed object passes, as 1 > 1 is false; with two, whichever is asked about is refused.
// Without a socket the answer is false.
bool MWELimitSocketInteractionToOne::Ignore(Ref<MWDraggableObject>, Vec2) {
    limiting = socket && socket->GetSensedObjects().size() > 1;
    return limiting;
}
MW_COMPONENT(MWELimitSocketInteractionToOne, Engine::Behaviour, limiting);

} // namespace Mirrowen::Extensions
