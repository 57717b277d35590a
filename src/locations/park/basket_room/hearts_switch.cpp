/*
 * Finds the hearts bar and the overlay once at start, unless they are already set, and applies
 * value to both on each press. It is no toggle: pressing the same sign again sets the same state.
 * A part not found at start is passed over.
 */
#include "locations/park/basket_room/hearts_switch.hpp"

#include "core/interface/mw_user_interface.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"
#include "features/rewards/hearts_bar.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1InteractiveMenuSetter::WhenStarted() {
    if (!heartMenu)
        heartMenu = Features::MWHeartsUI::Instance;
    if (!overlayCanvas)
        for (const Ref<Core::MWUserInterface>& ui : Core::MWUserInterface::interfaces)
            if (ui && ui->Owner().Name() == "OverlayCanvas") {
                overlayCanvas = ui;
                break;
            }
}

void MWCBrisko1InteractiveMenuSetter::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (heartMenu)
        heartMenu->Owner().SetActive(value);
    // The overlay's object stays active; only its canvas and its hit tester are switched, both
    // together.
    if (overlayCanvas) {
        if (Ref<Engine::Canvas> canvas = overlayCanvas->Get<Engine::Canvas>())
            canvas->SetEnabled(value);
        if (Ref<Engine::CanvasHitTester> tester = overlayCanvas->Get<Engine::CanvasHitTester>())
            tester->SetEnabled(value);
    }
}

MW_COMPONENT(MWCBrisko1InteractiveMenuSetter, MWInteractive, heartMenu, overlayCanvas, value);

} // namespace Mirrowen::Locations
