/*
 * Collects egg, flour and milk as flags and gives them to a state machine once all three are in.
 * Egg and flour arrive through the cup's own socket and are destroyed on receipt, while milk only
 * has to stay over that socket for PourTime. Each ingredient starts a routine that tints the
 * liquid. Entering the target socket starts HandOver, which leaving cancels; when it completes,
 * the flags are cleared and the cup can be filled again.
 */
#include "extensions/food/mixing_cup.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/scalar.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

namespace {

using CupVeto = Core::ObjectInterogation<Ref<MWDraggableObject>, Vec2>;

constexpr float PourTime = 0.5f;
constexpr float TintTime = 1;
constexpr float HandOverTime = 0.5f;

bool NameHas(const Ref<MWDraggableObject>& d, const char* word) {
    return d && d->Owner().Name().find(word) != std::string::npos;
}

} // namespace

int MWEMixerCup::FlourIndex() const {
    return isBrownFloured ? 0 : isOrangeFloured ? 1 : isYellowFloured ? 2 : -1;
}

void MWEMixerCup::WhenCreated() {
    socket = GetInChildren<MWSocket>(true);
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWEMixerCup::Refuses>(this);
}

void MWEMixerCup::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    if (socket) {
        socket->OnDraggableEnterOverMe.Add<&MWEMixerCup::ThingOver>(this);
        socket->OnDraggableExitOverMe.Add<&MWEMixerCup::ThingLeft>(this);
        socket->OnReceivedObject.Add<&MWEMixerCup::ThingIn>(this);
    }
    if (draggable) {
        draggable->OnOverSocketEnter.Add<&MWEMixerCup::CupOver>(this);
        draggable->OnOverSocketExit.Add<&MWEMixerCup::CupLeft>(this);
    }
}

bool MWEMixerCup::Refuses(Ref<MWDraggableObject> thing, Vec2) {
    // True means refused. One flour of whatever colour blocks the other flours, while an egg is
    // still welcome, and the other way round.
    return (NameHas(thing, "Egg") && isEgged) || (NameHas(thing, "Flour_") && HasFlour());
}

void MWEMixerCup::ThingOver(Ref<MWDraggableObject> thing, Vec2) {
    if (!NameHas(thing, "Milk") || isMilked || alreadyCalled)
        return;
    // The milk counts only if it stays for the whole half second, as ThingLeft cancels this call.
    // The flag set below keeps a second entry from starting another pour meanwhile.
    milking = Engine::After(*this, PourTime, &MWEMixerCup::Milking);
    alreadyCalled = true;
}

void MWEMixerCup::ThingLeft(Ref<MWDraggableObject> thing, Vec2) {
    if (!NameHas(thing, "Milk"))
        return;
    alreadyCalled = false;
    milking.Cancel();
    tempColorCor.Stop();
}

void MWEMixerCup::Milking() {
    isMilked = true;
    alreadyCalled = false;
    // An egg or flour tint still running would write to the same liquid each frame and fight the
    // milk tint.
    tempColorCor.Stop();
    milkColorCor.Restart(this, Tint(milkColor));
}

void MWEMixerCup::ThingIn(Ref<MWDraggableObject> thing) {
    if (!thing)
        return;
    if (liquid)
        liquid->SetEnabled(true);
    if (NameHas(thing, "Egg")) {
        isEgged = true;
        thing->DestroyMe();
        tempColorCor.Restart(this, Tint(eggColor));
    } else if (NameHas(thing, "Flour_")) {
        // Exactly one flag ends up true, and a name with neither Brown nor Orange counts as
        // yellow. "Flour_Orange" gives false, true, false, so FlourIndex returns 1. The name has
        // to be read before the thing is destroyed.
        isBrownFloured = NameHas(thing, "Brown");
        isOrangeFloured = !isBrownFloured && NameHas(thing, "Orange");
        isYellowFloured = !isBrownFloured && !isOrangeFloured;
        thing->DestroyMe();
        tempColorCor.Restart(this, Tint(flourColor));
    }
}

Engine::Routine MWEMixerCup::Tint(Color to) {
    if (!liquid)
        co_return;
    // From the colour it has now, a step a frame from the next one on, the new colour whole when its time is up.
    const Color from = liquid->GetColor();
    // The lambda borrows from, which lives in the coroutine frame and so survives the wait. The
    // liquid is tested at each step, since it may go while the tint runs.
    co_await Engine::Over(TintTime, [&](float t) {
        if (!liquid)
            return false;
        liquid->SetColor(Engine::Lerp(from, to, t));
        return true;
    });
    if (liquid)
        liquid->SetColor(to);
}

void MWEMixerCup::CupOver(Ref<MWSocket> target) {
    if (!target || target->socketTag.name != sock.name || !isMilked || !isEgged || !HasFlour())
        return;
    tempSendingEvent.Restart(this, HandOver(target));
    // A milk tint lasts 1 second and the hand-over 0.5, so a tint left running could paint the
    // batter back after HandOver has made it clear.
    milkColorCor.Stop();
}

void MWEMixerCup::CupLeft(Ref<MWSocket> target) {
    if (target && target->socketTag.name == sock.name)
        tempSendingEvent.Stop();
}

Engine::Routine MWEMixerCup::HandOver(Ref<MWSocket> target) {
    co_await Engine::Seconds(HandOverTime);
    // The flags are still untouched here, so a target without a state machine leaves the cup full.
    const Ref<Engine::StateMachine> machine = target ? Engine::StateMachine::FindInParents(target->Owner()) : nullptr;
    if (!machine)
        co_return;
    // Only the alpha hides the batter; the renderer stays enabled, and the next tint fades in from
    // this clear white.
    if (liquid)
        liquid->SetColor({1, 1, 1, 0});
    // Read before the flags are cleared, or it would be -1 for every flour.
    const int flour = FlourIndex();
    isBrownFloured = isOrangeFloured = isYellowFloured = isEgged = isMilked = false;
    machine->SendEvent("OnTrigger");
    machine->SetInt("spawnInt", flour);
}

MW_REGISTER(MWEMixerCup, Core::MWBehaviour) {
    MW_FIELDS(MWEMixerCup, flourColor, eggColor, milkColor, liquid, sock, isBrownFloured, isOrangeFloured,
              isYellowFloured, isEgged, isMilked);
}

} // namespace Mirrowen::Extensions
