/*
 * Binds the blanket to the socket's events: an arrival shows it, a removal or a discard hides it,
 * and without a socket nothing is bound.
 */
#include "locations/house/bed.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeBed::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeBed::HandleReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeBed::HandleRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomeBed::HandleRemovedObject>(this);
}

MW_COMPONENT(MWCHomeBed, Core::MWBehaviour, blanket);

} // namespace Mirrowen::Locations
