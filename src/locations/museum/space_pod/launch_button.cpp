/*
 * Keeps isOn, the button's pictures and the running parts in step. A tap flips the first two
 * together, then either starts the hum, panel and count-down or stops them through StopEverything.
 * The count-down calls StopEverything too when it has run out, after resetting the button itself.
 * StartUp brings a loaded pod back to the off state.
 */
#include "locations/museum/space_pod/launch_button.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/museum/space_pod/count_down.hpp"

namespace Mirrowen::Locations {

void MWCMuseumLaunchButton::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// A pod saved while it flew comes back switched off, its button unlit.
Routine MWCMuseumLaunchButton::StartUp() {
    // ac stays null without a clip or a controller, so each later use tests it.
    if (ambLoop && (ac = BorrowSound(*this, ambLoop, {.at = this}))) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
        ac->Stop();
    }
    // The pictures were saved lit along with isOn, so one flip makes them unlit again.
    if (isOn) {
        FlipLook();
        isOn = false;
    }
    while (!rControlPanel.IsAssigned() && !rCountDown.IsAssigned())
        co_await NextFrame();
    PanelAnimation(false);
    if (rCountDown.Target()) {
        if (Ref<MWCMuseumCountDown> countDown = rCountDown.Target()->Get<MWCMuseumCountDown>())
            countDown->StopAnimation();
        rCountDown.Target()->SetActive(false);
    }
}

void MWCMuseumLaunchButton::FlipLook() {
    for (const Ref<Engine::SpriteRenderer>& picture : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        picture->SetEnabled(!picture->Enabled());
}

void MWCMuseumLaunchButton::PanelAnimation(bool play) {
    if (rControlPanel.Target())
        if (Ref<Extensions::MWEClickObjectAnimation> panel =
                rControlPanel.Target()->Get<Extensions::MWEClickObjectAnimation>())
            play ? panel->PlayAnimation(true) : panel->StopAnimation(true);
}

void MWCMuseumLaunchButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    // The look is toggled, not set: it must be called once for each change of isOn, or picture and
    // state part ways.
    FlipLook();
    if (!isOn) {
        StopEverything();
        return;
    }
    if (ac)
        ac->Play();
    PanelAnimation(true);
    if (rCountDown.Target()) {
        // The count-down's object is switched off between runs, so it is switched on before its
        // count begins.
        rCountDown.Target()->SetActive(true);
        if (Ref<MWCMuseumCountDown> countDown = rCountDown.Target()->Get<MWCMuseumCountDown>())
            countDown->StartAnimation();
    }
}

// Leaves isOn and the pictures alone; both callers have dealt with them before.
void MWCMuseumLaunchButton::StopEverything() {
    if (ac)
        ac->Stop();
    PanelAnimation(false);
    if (rCountDown.Target()) {
        if (Ref<MWCMuseumCountDown> countDown = rCountDown.Target()->Get<MWCMuseumCountDown>())
            countDown->StopAnimation();
        rCountDown.Target()->SetActive(false);
    }
}

MW_COMPONENT(MWCMuseumLaunchButton, MWInteractive, ambLoop, rCountDown, rControlPanel, isOn);

} // namespace Mirrowen::Locations
