/*
 * Clears the scan results when the bed is empty. Setup polls frame by frame until the three screen
 * references are assigned, then subscribes to the socket's removal event. An empty bed at the
 * start and a later removal both go through SetImage(false).
 */
#include "locations/hospital/scans/mri_screen.hpp"

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Routine MWCHospitalMRITest::SetUp() {
    while (!image.IsAssigned() || !imageOn.IsAssigned() || !imageOff.IsAssigned())
        co_await Engine::EndOfFrame();
    socket = Get<MWSocket>();
    if (!socket)
        co_return;
    // A patient already in the socket leaves the pictures as they stand until removal.
    if (socket->Count() == 0)
        SetImage(false);
    socket->OnRemovedObject.Add<&MWCHospitalMRITest::HandleRemove>(this);
}

namespace {
void HideActive(Engine::Transform& t) {
    for (int i = 0; i < t.ChildCount(); ++i)
        HideActive(*t.Child(i));
    if (t.Owner().ActiveSelf())
        t.Owner().SetActive(false);
}
} // namespace

void MWCHospitalMRITest::SetImage(bool enable) {
    if (Engine::SceneObject* group = image; group && !enable) {
        // The group itself stays shown, so that the next scan needs only switch on its own pictures.
        HideActive(group->GetTransform());
        // HideActive switches off the group it is given too, so the group is shown again here, its
        // pictures still hidden.
        group->SetActive(true);
    }
    if (Engine::SceneObject* on = imageOn)
        on->SetActive(enable);
    if (Engine::SceneObject* off = imageOff)
        off->SetActive(!enable);
}

MW_COMPONENT(MWCHospitalMRITest, Engine::Behaviour, image, imageOn, imageOff);

} // namespace Mirrowen::Locations
