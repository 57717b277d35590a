/*
 * Fills the preview's background and foreground renderers with sprites taken from a sample object,
 * and sends an event to the state machine of a drawing that lands in the socket. The two
 * components share no state. The sending runs as a routine, so a removal can still cancel it while
 * it waits.
 */
#include "locations/house/kitchen/drawing_corner.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

// --- The drawing corner.

void MWCHomeDrawingPreview::SetBackgrounds(Ref<Engine::Sprite> bgSprite, Ref<Engine::Sprite> fgSprite) {
    for (auto& r : backgroundSRs)
        if (r)
            r->SetSprite(bgSprite);
    for (auto& r : foregroundSRs)
        if (r)
            r->SetSprite(fgSprite);
}

void MWCHomeDrawingPreview::SetBackgroundsFrom(Ref<Engine::SceneObject> sample) {
    if (!sample)
        return;
    const std::vector<Ref<Engine::SpriteRenderer>> pictures = sample->GetAllInChildren<Engine::SpriteRenderer>(true);
    // An index past the end gives an empty sprite: with one picture found, picture(0) is its
    // sprite and picture(1) clears the foreground renderers.
    auto picture = [&](std::size_t i) {
        return i < pictures.size() ? pictures[i]->GetSprite() : Ref<Engine::Sprite>();
    };
    SetBackgrounds(picture(0), picture(1));
}

void MWCHomeDrawingPreview::ResetPreviews() {
    SetBackgrounds({}, {});
}

void MWCHomeOnReceiveDrawing::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveDrawing::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveDrawing::HandleOnRemovedObject>(this);
}

void MWCHomeOnReceiveDrawing::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // An object without a state machine starts no routine.
    if (auto machine = object ? object->Get<Engine::StateMachine>() : Ref<Engine::StateMachine>())
        Engine::StartRoutine(*this, SendFSMEvent(machine));
}

void MWCHomeOnReceiveDrawing::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // Stops whatever send this component still has waiting, without looking at which object left.
    StopAllRoutines();
}

Engine::Routine MWCHomeOnReceiveDrawing::SendFSMEvent(Ref<Engine::StateMachine> machine) {
    co_await Engine::EndOfFrame();
    // Checked again because the machine may have gone during the wait.
    if (machine)
        machine->SendEvent("ev0");
}

MW_REGISTER(MWCHomeDrawingPreview, MWBehaviour) {
    MW_FIELDS(MWCHomeDrawingPreview, backgroundSRs, foregroundSRs);
    // Registered under the name of the two-argument method, so a call by that name through the
    // registration gets the one-argument form.
    type.Operation<&MWCHomeDrawingPreview::SetBackgroundsFrom>("SetBackgrounds");
    type.Operation<&MWCHomeDrawingPreview::ResetPreviews>("ResetPreviews");
}

MW_COMPONENT(MWCHomeOnReceiveDrawing, MWBehaviour);

} // namespace Mirrowen::Locations
