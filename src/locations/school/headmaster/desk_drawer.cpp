#include "locations/school/headmaster/desk_drawer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCSchoolDrawer::WhenStarted() {
    poly2d = Get<Engine::PolygonCollider2D>();
    if (socketCollider)
        drawerSocket = socketCollider->Owner().Get<MWSocket>();
    clickable->OnPointerDown.Add<&MWCSchoolDrawer::Clickable_OnPointerDown>(this);
    if (drawerSocket)
        drawerSocket->OnReceivedObject.Add<&MWCSchoolDrawer::DrawerSocket_OnReceivedObject>(this);
    if (!disableDraggableColliders)
        isOpen = false;
    // The drawer stands where its state says: a drawer saved open and started shut is pushed in.
    SetLocalPositionX(isOpen ? limits.y : limits.x);
    UpdateDrawer();
    settle.Restart(this, SettleContents());
}

// The socket takes in what it starts with during the same start, after the drawer: its contents are shut in from
// the next frame.
Routine MWCSchoolDrawer::SettleContents() {
    co_await NextFrame();
    if (!sliding.Holding())
        UpdateDrawer();
}

void MWCSchoolDrawer::Clickable_OnPointerDown() {
    if (sliding.Holding())
        return;
    sliding = Hold(Ref<Engine::Collider2D>(poly2d));
    PlayOnce(*this, isOpen ? close : open);
    Ref<MWCSchoolDrawer> self(this);
    Engine::Tween::Move(Owner(), {isOpen ? limits.x : limits.y, 0, 0}, SlideTime)
        .Axes(Engine::Axes::X)
        .Local()
        .Ease(Engine::Ease::Linear)
        .OnComplete([self] {
            if (self)
                self->ToggleDrawer();
        });
}

void MWCSchoolDrawer::ToggleDrawer() {
    isOpen = !isOpen;
    UpdateDrawer();
}

void MWCSchoolDrawer::UpdateDrawer() {
    if (socketCollider)
        socketCollider->SetOffset({socketCollider->Offset().x, isOpen ? OpenOffsetY : ShutOffsetY});
    if (disableDraggableColliders) {
        untouchable.clear();
        if (!isOpen && drawerSocket)
            // What lies in the drawer hangs below its socket, also before the socket has counted it in.
            for (const Ref<MWDraggableObject>& item : drawerSocket->Owner().GetAllInChildren<MWDraggableObject>(true))
                for (const Ref<Engine::Collider2D>& c : item->Owner().GetAll<Engine::Collider2D>())
                    untouchable.push_back(Hold(c));
    }
    sliding.Release();
}

void MWCSchoolDrawer::DrawerSocket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWPhysics> physics = draggable->Get<Core::MWPhysics>();
    const Ref<Engine::Collider2D> drag = physics ? physics->DraggableCollider() : nullptr;
    if (!drag)
        return;
    const float top = drag->GetBounds().Max().y;
    if (top > upperLimit)
        draggable->SetLocalPositionY(draggable->LocalPositionY() - (top - upperLimit));
}

MW_COMPONENT(MWCSchoolDrawer, MWBehaviour, open, close, limits, socketCollider, upperLimit, isOpen,
             disableDraggableColliders);

} // namespace Mirrowen::Locations
