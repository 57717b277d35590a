/*
 * Hooks two optional sockets: the seat's removal event plays the flush, and the bowl asks
 * IgnoreAll about what is held over it. Either may be left unset, and its half is then skipped.
 */
#include "locations/preschool/washroom/potty.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolFlushToiletOnRemove::WhenStarted() {
    if (toiletTrashSocket)
        toiletTrashSocket->draggableIgnoreInterogations.Add<&MWCPreschoolFlushToiletOnRemove::IgnoreAll>(this);
    if (toiletSocket)
        toiletSocket->OnRemovedObject.Add<&MWCPreschoolFlushToiletOnRemove::HandleSocketRemove>(this);
}

bool MWCPreschoolFlushToiletOnRemove::IgnoreAll(Ref<MWDraggableObject> dho, Vec2) {
    if (!dho)
        return true;
    std::string name = dho->Owner().Name();
    // The cast to unsigned char matters, since tolower is undefined for negative char values.
    // "Piece_3" becomes "piece_3", the word is found, and the object is not ignored.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("piece") == std::string::npos;
}

void MWCPreschoolFlushToiletOnRemove::HandleSocketRemove() {
    PlayOnce(*this, flushSound);
}

MW_COMPONENT(MWCPreschoolFlushToiletOnRemove, MWBehaviour, flushSound, toiletSocket, toiletTrashSocket);

} // namespace Mirrowen::Locations
