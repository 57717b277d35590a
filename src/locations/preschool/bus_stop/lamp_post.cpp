/*
 * A tap starts one coroutine that awaits the bus's whole drive through the shared bus instance,
 * sets the lamps before and after it, and flips busIsOnScreen, which chooses the direction of the
 * next drive. The waiting flag spans the run and turns further taps away.
 */
#include "locations/preschool/bus_stop/lamp_post.hpp"

#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/preschool/bus_stop/school_bus.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolBusLights::WhenStarted() {
    Engine::Transform& post = GetTransform();
    if (post.ChildCount() > 1) {
        sprRed = post.Child(0)->Owner().Get<Engine::SpriteRenderer>();
        sprGreen = post.Child(1)->Owner().Get<Engine::SpriteRenderer>();
    }
    Show(sprRed, 0);
    Show(sprGreen, 2);
    busIsOnScreen = false;
}

// A missing renderer or a state beyond the list leaves the lamp as it is: with three sprites,
// state 3 changes nothing.
void MWCPreschoolBusLights::Show(const Ref<Engine::SpriteRenderer>& lamp, std::size_t state) {
    if (lamp && state < lightStates.size())
        lamp->SetSprite(lightStates[state]);
}

void MWCPreschoolBusLights::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!waiting)
        call.Restart(this, CallBus());
}

Routine MWCPreschoolBusLights::CallBus() {
    waiting = true;
    // With no bus the drive is skipped, yet the lamps and busIsOnScreen still change over.
    Ref<MWCPreschoolBusController> bus = MWCPreschoolBusController::Instance;
    if (busIsOnScreen) {
        Show(sprGreen, 2);
        Show(sprRed, 1);
        if (bus)
            co_await bus->Go();
        Show(sprRed, 0);
        Show(sprGreen, 2);
        busIsOnScreen = false;
    } else {
        Show(sprRed, 1);
        if (bus)
            co_await bus->Come();
        Show(sprRed, 0);
        Show(sprGreen, 3);
        busIsOnScreen = true;
    }
    co_await NextFrame();
    waiting = false;
    co_await NextFrame();
}

MW_COMPONENT(MWCPreschoolBusLights, MWInteractive, lightStates);

} // namespace Mirrowen::Locations
