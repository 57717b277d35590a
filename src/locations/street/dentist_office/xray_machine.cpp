/*
 * Steps a screen through a list of pictures and keeps the last one for whoever sits in the chair.
 * Button and socket events drive it, and index and maxScreens carry the state between them:
 * stepping wraps at maxScreens, which is one short of the list while the chair is empty and the
 * full list while it is taken. The play sign goes with the last picture.
 */
#include "locations/street/dentist_office/xray_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

void MWCStreetXRayMachine::WhenStarted() {
    const int n = static_cast<int>(sprites.size());
    maxScreens = n - 1;
    if (onBtn)
        onBtn->OnPointerUp.Add<&MWCStreetXRayMachine::TurnOn>(this);
    if (offBtn)
        offBtn->OnPointerUp.Add<&MWCStreetXRayMachine::TurnOff>(this);
    seat = rSitSocket;
    if (seat) {
        seat->OnReceivedObject.Add<&MWCStreetXRayMachine::OnPatientSitDown>(this);
        seat->OnRemovedObject.Add<&MWCStreetXRayMachine::OnPatientStandUp>(this);
    }
    Listen(true);
}

// Restoring the room must not count as patients getting up or sitting down: the seat is not heard meanwhile.
void MWCStreetXRayMachine::Listen(bool on) {
    listening = on;
}

void MWCStreetXRayMachine::WhenSaving() {
    Listen(false);
}

void MWCStreetXRayMachine::WhenLoaded() {
    Listen(true);
}

void MWCStreetXRayMachine::Show(int picture) {
    if (!screen)
        return;
    // An index outside the list, such as -1 from an empty list, leaves the old picture in place
    // but still lights the screen.
    if (picture >= 0 && picture < static_cast<int>(sprites.size()))
        screen->SetSprite(sprites[static_cast<std::size_t>(picture)]);
    screen->Owner().SetActive(true);
}

void MWCStreetXRayMachine::OnPatientSitDown(Ref<MWDraggableObject> draggable) {
    if (!listening || !draggable->Get<Extensions::MWECharacterController>())
        return;
    const int n = static_cast<int>(sprites.size());
    maxScreens = n;
    index = n - 1;
    Show(index);
    if (playBtn)
        playBtn->SetActive(true);
}

void MWCStreetXRayMachine::OnPatientStandUp() {
    if (!listening)
        return;
    maxScreens = static_cast<int>(sprites.size()) - 1;
    if (screen)
        screen->Owner().SetActive(false);
    if (playBtn)
        playBtn->SetActive(false);
    index = 0;
}

// With four pictures and an empty chair maxScreens is 3 and index runs 0, 1, 2, 0; with a patient
// it is 4, so 3 is reached too and the next press wraps to 0. The step comes before the showing,
// so the first press after start shows picture 1.
void MWCStreetXRayMachine::TurnOn() {
    const int n = static_cast<int>(sprites.size());
    if (index == n - 1 && playBtn)
        playBtn->SetActive(false);
    if (++index == maxScreens)
        index = 0;
    else if (index == n - 1 && playBtn)
        playBtn->SetActive(true);
    Show(index);
}

void MWCStreetXRayMachine::TurnOff() {
    // index is kept, so the on button later goes on to the following picture.
    if (playBtn)
        playBtn->SetActive(false);
    if (screen)
        screen->Owner().SetActive(false);
}

MW_COMPONENT(MWCStreetXRayMachine, MWBehaviour, onBtn, offBtn, playBtn, rSitSocket, screen, sprites);

} // namespace Mirrowen::Locations
