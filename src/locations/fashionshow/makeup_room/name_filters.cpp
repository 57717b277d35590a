/*
 * Makes a socket ignore draggables whose name lacks a given text, through a question the socket
 * asks its listeners. The second component also shortens the delay of the spawner display above it
 * just before an object is received, and a delayed call puts the old delay back.
 */
#include "locations/fashionshow/makeup_room/name_filters.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float ShortDelay = 0.05f;
// Longer than ShortDelay, so the display can use the short delay before the old one returns.
constexpr float ShortDelayFor = 0.15f;

// True means keep out. The text may stand anywhere in the name but must match in case: "blue"
// admits "bottle_blue_2" and refuses "Blue".
bool Refused(const MWDraggableObject& draggable, const std::string& text) {
    return draggable.Owner().Name().find(text) == std::string::npos;
}

} // namespace

void MWCFashionShowAllowSocketWithName::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCFashionShowAllowSocketWithName::IgnoreInterogation>(this);
}

bool MWCFashionShowAllowSocketWithName::IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    return Refused(*draggable, allowDraggableWithName);
}

void MWCAllowSocketWithName::WhenStarted() {
    socket = Get<MWSocket>();
    contentDisplay = GetInParent<Extensions::MWESpawnerContentDisplay>(true);
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Add<&MWCAllowSocketWithName::IgnoreInterogation>(this);
    socket->OnBeforeReceivedObject.Add<&MWCAllowSocketWithName::HandleBeforeReceived>(this);
}

bool MWCAllowSocketWithName::IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    return Refused(*draggable, allowDraggableWithName);
}

void MWCAllowSocketWithName::HandleBeforeReceived() {
    if (!contentDisplay)
        return;
    // Kept so that ResetDelay can restore it.
    contentOldDelay = contentDisplay->delay;
    contentDisplay->delay = ShortDelay;
    Engine::Invoke(*this, "ResetDelay", ShortDelayFor);
}

void MWCAllowSocketWithName::ResetDelay() {
    if (contentDisplay)
        contentDisplay->delay = contentOldDelay;
}

MW_COMPONENT(MWCFashionShowAllowSocketWithName, MWBehaviour, allowDraggableWithName);

MW_REGISTER(MWCAllowSocketWithName, MWBehaviour) {
    MW_FIELDS(MWCAllowSocketWithName, allowDraggableWithName);
    // Invoke finds ResetDelay by this name.
    type.Operation<&MWCAllowSocketWithName::ResetDelay>("ResetDelay");
}

} // namespace Mirrowen::Locations
