/*
 * Switches a light state by a push button and repaints the matching things in a socket to suit it.
 * Setup finds the socket and the button among the children, adds the handlers and paints the unlit
 * state. A click blocks the button and runs Press, which flips the state only near its end,
 * repaints everything and frees the button again. Things hung in between are painted by the state
 * of that moment.
 */
#include "locations/hospital/ward/light_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCHospitalDisplay::WhenStarted() {
    setup.Restart(this, SetUp());
}

// Waits at most 20 times 0.2 s, about 4 s, and then goes on without the screen, which SetScreen
// allows for.
Routine MWCHospitalDisplay::SetUp() {
    // The back screen is bound by the load that follows the scene's creation: give it a moment.
    for (int waits = 0; !backScreen.IsAssigned() && waits < 20; ++waits)
        co_await Seconds(0.2f);
    colorBase = Color{0.184f, 0.184f, 0.184f, 1};
    socket = Owner().GetInChildren<MWSocket>(true);
    click = Owner().GetInChildren<MWClickableObject>(true);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCHospitalDisplay::HandleRecieve>(this);
        socket->OnRemovedObject.Add<&MWCHospitalDisplay::HandleRemove>(this);
    }
    if (click) {
        click->SetLocalPosition({0, 0});
        click->OnPointerUp.Add<&MWCHospitalDisplay::HandleClick>(this);
        ButtonTouchable(true);
    }
    SetSocketLights();
}

bool MWCHospitalDisplay::Lights(const MWDraggableObject& draggable) const {
    const Ref<Extensions::MWEDataHolder> data = draggable.Get<Extensions::MWEDataHolder>();
    return data && data->ints == id;
}

void MWCHospitalDisplay::Paint(MWDraggableObject& draggable, Color colour) {
    if (Ref<MWSprites> sprites = draggable.Sprites())
        if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
            main->SetColor(colour);
}

void MWCHospitalDisplay::SetSocketLight(Ref<MWDraggableObject> draggable) {
    if (draggable && Lights(*draggable))
        Paint(*draggable, on ? Color::White() : colorBase);
}

// Brings the screen and every hung film in line with the state, so it has to follow each change of
// it.
void MWCHospitalDisplay::SetSocketLights() {
    SetScreen(!on);
    if (socket)
        for (int i = 0; i < socket->Count(); ++i)
            SetSocketLight(socket->GetDraggableAtIndex(i));
}

void MWCHospitalDisplay::SetScreen(bool en) {
    if (const Ref<Engine::SceneObject>& screen = backScreen.Target())
        screen->SetActive(en);
}

void MWCHospitalDisplay::PlaySound(Ref<Engine::AudioClip> clip) {
    if (click)
        PlayOnce(*this, clip, {.at = click.Get(), .distance = 2});
}

void MWCHospitalDisplay::HandleRecieve(Ref<MWDraggableObject> draggable) {
    SetSocketLight(draggable);
}

void MWCHospitalDisplay::HandleRemove(Ref<MWDraggableObject> draggable) {
    // A film leaves dark even when the box is lit, as the brightness belongs to hanging in it.
    if (Lights(*draggable))
        Paint(*draggable, colorBase);
}

void MWCHospitalDisplay::ButtonTouchable(bool en) {
    if (click)
        click->SetColliders(en);
}

void MWCHospitalDisplay::HandleClick() {
    // Blocked until Press ends, so that a second click cannot restart the movement before the
    // state has flipped.
    ButtonTouchable(false);
    press.Restart(this, Press());
}

Routine MWCHospitalDisplay::Press() {
    // The button sinks by 0.15 in 0.2 s, clicks, and comes back up as fast; the light changes once it is up.
    co_await Over(0.2f, [this](float t) { click->SetLocalPositionY(-0.15f * t); });
    // The state has not flipped yet, so a box that is still on is about to go off and plays
    // soundOff.
    PlaySound(on ? soundOff : soundOn);
    // Starts where the first move ended: t = 0 gives -0.15, t = 0.5 gives -0.075 and t = 1 gives
    // 0.
    co_await Over(0.2f, [this](float t) { click->SetLocalPositionY(-0.15f + 0.15f * t); });
    on = !on;
    SetSocketLights();
    ButtonTouchable(true);
}

MW_COMPONENT(MWCHospitalDisplay, MWBehaviour, backScreen, soundOn, soundOff, id);

} // namespace Mirrowen::Locations
