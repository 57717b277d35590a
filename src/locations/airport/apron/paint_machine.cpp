/*
 * Switches the paint machine between its screens, with the frame of each button's press animation
 * as the only record of which one is open. A click handler disables its own button's collider,
 * shows its screen, then closes any other screen whose button still stands at frame 1. Starting up
 * hides everything, lets up all buttons and opens the car screen through the same handler a tap
 * uses. Opening the colour or sticker screen also has its script lay out its row again.
 */
#include "locations/airport/apron/paint_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/airport/apron/paint_mixer.hpp"
#include "locations/airport/apron/sticker_picker.hpp"

namespace Mirrowen::Locations {

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

bool Shown(const Ref<Engine::SceneObject>& o) {
    return o && o->ActiveSelf();
}

} // namespace

// A missing button counts as not pressed, so the handlers skip its screen.
bool MWCAirportPainMachine::Pressed(const Ref<Extensions::MWEClickObjectAnimation>& button) {
    return button && button->index == 1;
}

// Letting a button up plays its press once more, from the pressed frame back to the first.
void MWCAirportPainMachine::Release(const Ref<Extensions::MWEClickObjectAnimation>& button) {
    if (button)
        button->PlayAnimation(true);
}

void MWCAirportPainMachine::SetCollider(const Ref<Extensions::MWEClickObjectAnimation>& button, bool on) {
    if (const Ref<Engine::Collider2D> c = button ? button->Get<Engine::Collider2D>() : nullptr)
        c->SetEnabled(on);
}

// These parts belong to two screens, so going from colours to stickers leaves them on, and only
// the car screen hides them.
void MWCAirportPainMachine::ShowShared(bool on) {
    Show(onScreenPlane, on);
    Show(psGreenBtn, on);
    Show(onScreenStickers, on);
}

void MWCAirportPainMachine::WhenStarted() {
    // Add takes the method as a template argument, fixed at compile time, so the handler carried
    // by the loop is compared and each method is named again below.
    for (const auto& [button, handler] : {std::pair{topButtonCar, &MWCAirportPainMachine::ClickedCar},
                                          std::pair{topButtonPaint, &MWCAirportPainMachine::ClickedPaint},
                                          std::pair{topButtonSticker, &MWCAirportPainMachine::ClickedSticker}}) {
        if (!button)
            continue;
        if (const Ref<MWClickableObject> c = button->Get<MWClickableObject>()) {
            if (handler == &MWCAirportPainMachine::ClickedCar)
                c->OnPointerDown.Add<&MWCAirportPainMachine::ClickedCar>(this);
            else if (handler == &MWCAirportPainMachine::ClickedPaint)
                c->OnPointerDown.Add<&MWCAirportPainMachine::ClickedPaint>(this);
            else
                c->OnPointerDown.Add<&MWCAirportPainMachine::ClickedSticker>(this);
        }
    }
    // Everything is hidden outright here because ClickedCar closes only the screens whose buttons
    // are pressed, and the buttons are about to be let up.
    Show(carChanger, false);
    Show(paintChanger, false);
    Show(stickerChanger, false);
    Show(paintUnlockables, false);
    Show(stickerUnlockables, false);
    ShowShared(false);
    // A save may have kept a button down: every screen starts closed, so all are let up before the car screen opens.
    for (const auto& b : {topButtonCar, topButtonPaint, topButtonSticker})
        if (Pressed(b))
            Release(b);
    // No tap happens at the start, so the press animation and the handler are both run by hand.
    if (topButtonCar) {
        topButtonCar->PlayAnimation(true);
        ClickedCar();
    }
}

// The rows' containers are separate objects from the screens, so after a load each one is matched
// to whether its own screen is active.
void MWCAirportPainMachine::WhenLoaded() {
    Show(paintUnlockables, Shown(paintChanger));
    Show(stickerUnlockables, Shown(stickerChanger));
}

void MWCAirportPainMachine::ClickedCar() {
    SetCollider(topButtonCar, false);
    SetCollider(topButtonPaint, true);
    SetCollider(topButtonSticker, true);
    Show(carChanger, true);
    ShowShared(false);
    // With the colour screen open, topButtonPaint is at index 1: its screen and swatches go and it
    // is let up, while the sticker button at index 0 is passed over.
    if (Pressed(topButtonPaint)) {
        Show(paintChanger, false);
        Show(paintUnlockables, false);
        Release(topButtonPaint);
    }
    if (Pressed(topButtonSticker)) {
        Show(stickerChanger, false);
        Show(stickerUnlockables, false);
        Release(topButtonSticker);
    }
}

void MWCAirportPainMachine::ClickedPaint() {
    SetCollider(topButtonPaint, false);
    SetCollider(topButtonCar, true);
    SetCollider(topButtonSticker, true);
    ShowShared(true);
    Show(paintChanger, true);
    Show(paintUnlockables, true);
    // The row is laid once its container is showing, which puts swatches and frame back at their
    // slots each time the screen opens.
    if (paintChangerScript)
        paintChangerScript->RenderColors();
    if (Pressed(topButtonCar)) {
        Show(carChanger, false);
        Release(topButtonCar);
    }
    if (Pressed(topButtonSticker)) {
        Show(stickerChanger, false);
        Show(stickerUnlockables, false);
        Release(topButtonSticker);
    }
}

// Same steps as ClickedPaint with the two roles swapped; a new screen would need its closing block
// in each of the three handlers.
void MWCAirportPainMachine::ClickedSticker() {
    SetCollider(topButtonSticker, false);
    SetCollider(topButtonCar, true);
    SetCollider(topButtonPaint, true);
    ShowShared(true);
    Show(stickerChanger, true);
    Show(stickerUnlockables, true);
    if (stickerChangerScript)
        stickerChangerScript->RenderStickers();
    if (Pressed(topButtonCar)) {
        Show(carChanger, false);
        Release(topButtonCar);
    }
    if (Pressed(topButtonPaint)) {
        Show(paintChanger, false);
        Show(paintUnlockables, false);
        Release(topButtonPaint);
    }
}

MW_COMPONENT(MWCAirportPainMachine, MWBehaviour, topButtonCar, topButtonPaint, topButtonSticker, carChanger,
             paintChanger, stickerChanger, paintUnlockables, stickerUnlockables, stickerChangerScript,
             paintChangerScript, onScreenPlane, psGreenBtn, onScreenStickers);

} // namespace Mirrowen::Locations
