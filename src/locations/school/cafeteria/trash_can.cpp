/*
 * Swings the lid by a relative turn when the socket announces an object, then shuts it with a
 * second tween to a fixed angle, started by the first one's completion.
 */
#include "locations/school/cafeteria/trash_can.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCSchoolCafeteriaTrash::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCSchoolCafeteriaTrash::Socket_OnBeforeReceivedObject>(this);
}

void MWCSchoolCafeteriaTrash::Socket_OnBeforeReceivedObject() {
    if (!lid.IsAssigned())
        return;
    // The tween ends 0.4 seconds later, so its callback checks that the can still exists.
    Ref<MWCSchoolCafeteriaTrash> self(this);
    // TurnBy counts in whole turns: 0.208 is about 75 degrees.
    Engine::Tween::TurnBy(*lid.Target(), {FlipTurn, 0, 0}, FlipTime)
        .Local()
        .Ease(Engine::Ease::Linear)
        .OnComplete([self] {
            if (self)
                self->OriginPos();
        });
}

void MWCSchoolCafeteriaTrash::OriginPos() {
    if (lid.IsAssigned())
        Engine::Tween::Turn(*lid.Target(), {0, 0, 0}, CloseTime)
            .Axes(Engine::Axes::X)
            .Local()
            .Ease(Engine::Ease::Linear);
}

MW_COMPONENT(MWCSchoolCafeteriaTrash, MWBehaviour, lid);

} // namespace Mirrowen::Locations
