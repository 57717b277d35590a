/*
 * The two components swap the hose between its laid-out and its coiled form by switching objects
 * on and off. A press on the first hides the laid-out parts and itself, shows the coil and puts it
 * in the presser's hand. The second waits on a socket for the coil, hides it and shows the hose
 * parts again.
 */
#include "locations/grandparents/yard/hose_coil.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {

// A reference that leads to no object is skipped.
void Show(const Core::RGameObject& o, bool on) {
    if (Engine::SceneObject* target = o)
        target->SetActive(on);
}

} // namespace

void MWCGrandparentsAddHoseToPointer::OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) {
    if (!Owner().ActiveInHierarchy())
        return;
    if (Engine::SceneObject* coil = hoseCircle) {
        coil->SetActive(true);
        const Ref<MWDraggableObject> carried = coil->Get<MWDraggableObject>();
        const Ref<MWClickableObject> pressed = sender.As<MWClickableObject>();
        // The pressed clickable is passed on as the input, so the drag under way carries the coil
        // without a second press. If one of the three is missing, the coil still appears but is
        // not carried.
        if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance; camera && carried && pressed)
            camera->SetDraggable(static_cast<Core::IInput*>(pressed.Get()), carried.Get(), at);
    }
    Show(hoseFull, false);
    Show(hoseEnd, false);
    Owner().SetActive(false);
}

void MWCGrandparentsHoseReceiver::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCGrandparentsHoseReceiver::Received>(this);
}

// Anything else hung on the hook stays there and unrolls nothing.
void MWCGrandparentsHoseReceiver::Received(Ref<MWDraggableObject> item) {
    const Ref<Extensions::MWEDataHolder> data = item->Get<Extensions::MWEDataHolder>();
    // The item's text must equal Coil exactly; an item with no data holder is left alone too.
    if (!data || data->strings != Coil)
        return;
    // The coil is switched off, not destroyed, so it can be shown again later.
    item->Owner().SetActive(false);
    Show(hoseEnd, true);
    Show(hose, true);
    Show(clickable, true);
}

MW_COMPONENT(MWCGrandparentsAddHoseToPointer, MWInteractive, hoseCircle, hoseFull, hoseEnd);
MW_COMPONENT(MWCGrandparentsHoseReceiver, MWBehaviour, hose, hoseEnd, clickable);

} // namespace Mirrowen::Locations
