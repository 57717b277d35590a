/*
 * Keeps the drawer's place, drawing order and the reach of its contents in step with isClosed. The
 * start applies the saved state at once, without sound or slide. After that each tap flips the
 * state: shutting jumps to its place, opening slides there by a tween.
 */
#include "locations/farm/bedroom/drawer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseDrawer::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCFarmHouseDrawer::HandlePointerDown>(this);
    socket = GetInChildren<MWSocket>(true);
    DisableEnableAllColliders(!isClosed);
    const Vec2 at = isClosed ? to : from;
    GetTransform().SetLocalPosition({at.x, at.y, 0});
    Sort(isClosed ? sortingClose : sortingOpen);
}

void MWCFarmHouseDrawer::Sort(int order) {
    if (socket)
        socket->SetSortingOrder(order);
    // One above the contents, so the front covers them whether the drawer is open or shut.
    if (maskSprite)
        maskSprite->SetSortingOrder(order + 1);
}

void MWCFarmHouseDrawer::SortingClose() {
    if (socket)
        socket->SetSortingOrder(sortingClose);
}

// Held off rather than switched off: a save writes them as they normally stand, and the next start shuts them in
// again from the drawer's state.
void MWCFarmHouseDrawer::DisableEnableAllColliders(bool enable) {
    // Dropping the holds is all that opening needs. When shutting, it also keeps old holds from
    // piling up beside the new ones.
    shutIn.clear();
    if (enable || !socket)
        return;
    Engine::Transform& inside = socket->GetTransform();
    // Only what lies in the socket at this moment is held, not the socket's own colliders.
    for (int i = 0; i < inside.ChildCount(); ++i)
        for (const Ref<Engine::Collider2D>& c : inside.Child(i)->Owner().GetAllInChildren<Engine::Collider2D>(true))
            shutIn.push_back(Hold(c));
}

void MWCFarmHouseDrawer::HandlePointerDown() {
    // A tap may come while the drawer still slides open; left running, the tween would pull the
    // shut drawer open again.
    Engine::Tween::Stop(Owner());
    if (!isClosed) {
        PlayOnce(*this, closeSound);
        isClosed = true;
        DisableEnableAllColliders(false);
        GetTransform().SetLocalPosition({to.x, to.y, 0});
        Sort(sortingClose);
        return;
    }
    isClosed = false;
    PlayOnce(*this, openSound);
    Sort(sortingOpen);
    DisableEnableAllColliders(true);
    const Vec2 here = LocalPosition();
    const float distance = (from - here).Magnitude();
    // Dividing by the speed keeps the pace even for any distance: half a unit takes half a second.
    Engine::Tween::Move(Owner(), {from.x, from.y, 0}, distance / SlideSpeed).Local().Ease(Engine::Ease::OutSine);
}

MW_COMPONENT(MWCFarmHouseDrawer, MWBehaviour, from, to, openSound, closeSound, sortingOpen, sortingClose, maskSprite,
             isClosed);

} // namespace Mirrowen::Locations
