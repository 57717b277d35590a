/*
 * Ties two movable tables to one socket: the socket reports a table arriving or leaving, and the
 * tables report being lifted and let go. Ghost and Tops set the look and the edge colliders of
 * `tableInSocket` separately.
 */
#include "locations/spa/bathroom/side_table.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaJacuzziTable::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCSpaJacuzziTable::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCSpaJacuzziTable::HandleRemoved>(this);
    // Either table may be unset; the other still works alone.
    for (const Ref<MWDraggableObject>& table : {table1, table2}) {
        if (!table)
            continue;
        table->OnPointerDown.Add<&MWCSpaJacuzziTable::HandleLifted>(this);
        table->OnPointerUp.Add<&MWCSpaJacuzziTable::HandleLetGo>(this);
    }
    Ghost(false);
}

// Switches only the component, so its object stays active and the edges beneath it keep their own
// state.
void MWCSpaJacuzziTable::Ghost(bool shown) {
    if (tableInSocket)
        tableInSocket->SetEnabled(shown);
}

// Reaches every edge collider found under the object, so edges cannot be switched one by one here.
void MWCSpaJacuzziTable::Tops(bool on) {
    if (!tableInSocket)
        return;
    for (const Ref<Engine::EdgeCollider2D>& edge :
         tableInSocket->Owner().GetAllInChildren<Engine::EdgeCollider2D>(true))
        edge->SetEnabled(on);
}

MW_COMPONENT(MWCSpaJacuzziTable, MWBehaviour, table1, table2, tableInSocket);

} // namespace Mirrowen::Locations
