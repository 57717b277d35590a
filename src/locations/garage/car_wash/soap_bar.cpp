/*
 * Adds the soap's colour to the shared station moves. A bottle received by the socket, or found in
 * it after a start or load, goes through HandleReceived, which tints the foam, switches the lit
 * pipe and starts a routine that tints the car's bubbles. That routine waits until a car stands in
 * the spot, so bottle and car may come in either order.
 */
#include "locations/garage/car_wash/soap_bar.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car_wash/control_panel.hpp"

namespace Mirrowen::Locations {

namespace {

void Tint(Extensions::MWEInstantiateParticleSystem& effect, Color colour) {
    if (Ref<Engine::ParticleSystem> system = effect.ParticleSystem())
        system->startColor = colour;
}

} // namespace

void MWCGarageCarWasherSoap::WhenStarted() {
    GetTransform().SetLocalPosition(StartPlace);
    MWCGarageWashStation::WhenStarted();
    Listen();
}

Ref<MWSocket> MWCGarageCarWasherSoap::Holder() const {
    return socket.GetTarget<MWSocket>();
}

void MWCGarageCarWasherSoap::Listen() {
    // The handler comes off the holder heard before, so listening again to the same one doesn't
    // handle each bottle twice.
    if (heard)
        heard->OnReceivedObject.Remove<&MWCGarageCarWasherSoap::HandleReceived>(this);
    heard = Holder();
    if (!heard)
        return;
    heard->OnReceivedObject.Add<&MWCGarageCarWasherSoap::HandleReceived>(this);
    showHeld.Restart(this, ShowHeldSoap());
}

Routine MWCGarageCarWasherSoap::ShowHeldSoap() {
    // The bottle a load put back in the holder colours the soap as it did when it went in, once the holder has
    // taken it again.
    co_await NextFrame();
    if (Ref<MWSocket> holder = Holder())
        for (const Ref<MWDraggableObject>& bottle : holder->DraggablesList())
            if (bottle)
                HandleReceived(bottle);
}

Ref<MWCGarageCarWasher> MWCGarageCarWasherSoap::Sequencer() const {
    return washManager.GetTarget<MWCGarageCarWasher>();
}

void MWCGarageCarWasherSoap::HandleReceived(Ref<MWDraggableObject> bottle) {
    Ref<MWCGarageSoapColor> soap = bottle->Get<MWCGarageSoapColor>();
    if (!soap)
        return;
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& foam : particle)
        if (foam)
            Tint(*foam, soap->color);
    // A number outside the list gives no pipe: with four pipes, 0 to 3 light one and 4 lights
    // none.
    auto pipe = [this](int i) -> Engine::SceneObject* {
        return i >= 0 && i < static_cast<int>(pipes.size()) ? pipes[static_cast<std::size_t>(i)].Get() : nullptr;
    };
    // The old pipe goes off before the new number is stored; a second bottle of the same soap
    // turns its pipe off and on again.
    if (Engine::SceneObject* shown = pipe(curentpipe))
        shown->SetActive(false);
    curentpipe = soap->num;
    if (Engine::SceneObject* shown = pipe(curentpipe))
        shown->SetActive(true);
    // Restarting drops a wait begun for an earlier bottle, so the car gets the colour of the
    // latest one.
    colouring.Restart(this, ColourCarBubbles(soap->color));
}

Routine MWCGarageCarWasherSoap::ColourCarBubbles(Color colour) {
    auto car = [this]() -> Engine::SceneObject* {
        Engine::SceneObject* spot = carSpot;
        return spot && spot->GetTransform().ChildCount() > 0 ? &spot->GetTransform().Child(0)->Owner() : nullptr;
    };
    // The car is looked up anew in each check and again after the wait, so no pointer to a car is
    // kept while waiting.
    co_await Until([car] { return car() != nullptr; });
    if (Ref<Extensions::MWEInstantiateParticleSystem> bubbles =
            GarageCarEffects::Of(*car(), GarageCarEffects::Bubbles)) {
        Tint(*bubbles, colour);
        bubbles->Stop();
    }
}

MW_COMPONENT(MWCGarageCarWasherSoap, MWCGarageWashStation, washManager, carSpot, socket, ceilingDor, pipes, curentpipe);
MW_COMPONENT(MWCGarageSoapColor, MWBehaviour, color, num);

} // namespace Mirrowen::Locations
