/*
 * Slides window panes, either one by one inside a door or all together for a vehicle. A door
 * pane's tap picks a target from isDown and starts a tween, whose completion flips isDown and
 * calls Released to lift the subclass's gate. The vehicle-wide version runs a routine instead,
 * flips isDown at the start and moves every pane through Place.
 */
#include "locations/firestation/vehicles/windows.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void DoorPane::WhenStarted() {
    if (Ref<MWClickableObject> click = Get<MWClickableObject>())
        click->OnPointerDown.Add<&DoorPane::Tapped>(this);
    if (Engine::Transform* parent = GetTransform().Parent())
        door = parent->Owner().Get<Extensions::MWEClickObjectAnimation>();
    if (door) {
        door->onStartAnimReached.Add<&DoorPane::DoorClosed>(this);
        door->onEndAnimReached.Add<&DoorPane::DoorOpened>(this);
    }
    box = Get<Engine::BoxCollider2D>();
    sprite = Owner().GetInChildren<Engine::SpriteRenderer>(true);
    if (windowSound) {
        ac = BorrowSound(*this, windowSound, {.keep = true, .at = this});
        if (ac)
            ac->SetLockZToCamera(true);
    }
}

// Shut, the tap area is centred and 1.93 wide, so it reaches from -0.965 to 0.965. Height and
// vertical offset stay as the scene has them.
void DoorPane::DoorClosed() {
    if (sprite && closedDoor)
        sprite->SetSprite(closedDoor);
    if (box) {
        box->SetOffset({0, box->Offset().y});
        box->SetSize({1.93f, box->Size().y});
    }
}

// Open, the area shifts with the picture: centre -0.4 and width 1.1 cover -0.95 to 0.15.
void DoorPane::DoorOpened() {
    if (sprite && openedDoor)
        sprite->SetSprite(openedDoor);
    if (box) {
        box->SetOffset({-0.4f, box->Offset().y});
        box->SetSize({1.1f, box->Size().y});
    }
}

void DoorPane::Slide(float to) {
    if (ac)
        ac->Play();
    if (!sprite)
        return;
    sliding = Engine::Tween::Move(sprite->Owner(), {0, to, 0}, 0.65f)
                  .Axes(Engine::Axes::Y)
                  .Local()
                  .Ease(Engine::Ease::Linear)
                  .OnComplete([self = Ref<DoorPane>(this)] {
                      // The reference is checked because the pane may be gone by the time the
                      // tween completes.
                      if (self)
                          self->EndWindowAnim();
                  });
}

void DoorPane::WhenSaving() {
    if (sliding.IsActive())
        sliding.Complete();
}

void DoorPane::EndWindowAnim() {
    if (ac)
        ac->Stop();
    // Changes only when the slide is over, so during the slide isDown still tells where the pane
    // came from.
    isDown = !isDown;
    Released();
}

void MWCFireStationWindow::Tapped() {
    if (onCd)
        return;
    onCd = true;
    // This pane is up at local y 0.78 and down at 0.
    Slide(isDown ? 0.78f : 0);
}

void MWCFireStationCarWindow::Tapped() {
    if (deaf.Holding())
        return;
    if (box)
        deaf = Hold(Ref<Engine::Collider2D>(box));
    // Here up is 0 and down is -0.8, unlike the other pane.
    Slide(isDown ? 0 : -0.8f);
}

void MWCFireStationCarWindow::Released() {
    deaf.Release();
}

MW_COMPONENT(DoorPane, MWBehaviour, closedDoor, openedDoor, windowSound, isDown);
MW_COMPONENT(MWCFireStationWindow, DoorPane, onCd);
MW_COMPONENT(MWCFireStationCarWindow, DoorPane);

void MWCCarWindow::WhenStarted() {
    for (const Ref<MWClickableObject>& click : {click1, click2})
        if (click)
            click->OnPointerUp.Add<&MWCCarWindow::Pressed>(this);
    Buttons(true);
    // Moves the panes to match the stored isDown without a slide or a sound.
    Place(isDown ? downPos : upPos);
}

void MWCCarWindow::Buttons(bool on) {
    for (const Ref<MWClickableObject>& click : {click1, click2})
        if (click)
            click->SetCollider(on);
}

void MWCCarWindow::Place(float y) {
    for (const Ref<Engine::Transform>& frame : windows)
        if (frame && frame->ChildCount() > 0)
            frame->Child(0)->SetLocalPosition({0, y, 0});
}

// The buttons are deaf while the panes slide; a second finger let go in the same moment slides nothing more.
void MWCCarWindow::Pressed() {
    if (!moving.IsRunning())
        moving.Restart(this, Move());
}

Routine MWCCarWindow::Move() {
    Buttons(false);
    const bool wasDown = isDown;
    // Flipped before the movement, so a state stored in the middle of a slide already names the
    // end position, and WhenStarted places the panes there.
    isDown = !isDown;
    PlayOnce(*this, wasDown ? soundUp : soundDown, {.at = this});
    const float from = wasDown ? downPos : upPos, to = wasDown ? upPos : downPos;
    // Without a positive speed t would never reach 1, and the loop would leave the buttons off for
    // good.
    if (speed <= 0)
        speed = 1;
    float t = 0;
    while (t < 1) {
        // A slide takes a quarter of a second at speed 1: a frame of 0.05 s adds 0.2. The cap at 1
        // keeps a long frame from carrying the panes past their end.
        t = std::min(1.f, t + speed * 4 * Engine::Now().deltaTime);
        Place(from + (to - from) * t);
        if (t < 1)
            co_await NextFrame();
    }
    Place(to);
    Buttons(true);
}

MW_COMPONENT(MWCCarWindow, MWBehaviour, click1, click2, windows, upPos, downPos, speed, isDown, soundUp, soundDown);

} // namespace Mirrowen::Locations
