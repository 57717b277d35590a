#include "locations/apartment/living_room/disc_player.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/apartment/living_room/game_console.hpp"

namespace Mirrowen::Locations {

bool MWCApartmentDVDPlayer::IsDisc(const MWDraggableObject& item) {
    return item.Owner().Name().find("CD") != std::string::npos;
}

void MWCApartmentDVDPlayer::WhenStarted() {
    waiting.Restart(this, WaitForScreens());
}

// The screens are bound only once a loaded room has set its references: until then the player takes no taps and
// no discs.
Routine MWCApartmentDVDPlayer::WaitForScreens() {
    while (!screens.IsAssigned())
        co_await NextFrame();
    if (isOn)
        SendToScreens("OnSendClick");
    dvdSocket = Get<MWSocket>();
    if (dvdSocket)
        dvdSocket->OnReceivedObject.Add<&MWCApartmentDVDPlayer::DvdSocketOnOnReceivedObject>(this);
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCApartmentDVDPlayer::ClickableOnOnPointerDown>(this);
}

void MWCApartmentDVDPlayer::SendToScreens(const char* event) {
    if (Engine::SceneObject* s = screens)
        if (const Ref<Engine::StateMachine> machine = s->Get<Engine::StateMachine>())
            machine->SendEvent(event);
}

// A disc's own box colliders: off while it is inside, so no finger takes it, on again once it is out.
void MWCApartmentDVDPlayer::DiscColliders(Engine::SceneObject& disc, bool on) {
    for (const Ref<Engine::BoxCollider2D>& c : disc.GetAll<Engine::BoxCollider2D>())
        c->SetEnabled(on);
}

void MWCApartmentDVDPlayer::DvdSocketOnOnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (!IsDisc(*draggable)) {
        dvdSocket->Discard(*draggable);
        return;
    }
    if (Engine::SceneObject* console = ps)
        if (const Ref<MWCApartmentPlayStation> game = console->Get<MWCApartmentPlayStation>())
            game->StopAnimation();
    isOn = true;
    Engine::Tween::Move(*draggable, insidePoint, insertTime).Local();
    DiscColliders(draggable->Owner(), false);
    SendToScreens("OnTrigger");
}

void MWCApartmentDVDPlayer::ClickableOnOnPointerDown() {
    StopAnimation();
}

// The eject frees the disc itself: the tray's own collider, which a socket has, stays as it is.
void MWCApartmentDVDPlayer::StopAnimation() {
    isOn = false;
    if (!dvdSocket || dvdSocket->GetTransform().ChildCount() == 0)
        return;
    Engine::SceneObject& disc = dvdSocket->GetTransform().Child(0)->Owner();
    Engine::Tween::Move(disc, outsidePoint, ejectTime).Local().Ease(Engine::Ease::Linear);
    SendToScreens("OnSendClick");
    DiscColliders(disc, true);
}

MW_COMPONENT(MWCApartmentDVDPlayer, MWBehaviour, outsidePoint, insidePoint, screens, isOn, ps);

} // namespace Mirrowen::Locations
