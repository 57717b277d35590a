/*
 * Turns stuffing, thread and a fabric cut-out into a doll once all three lie in their sockets.
 * WhenStarted finishes a set that is already complete and then listens to the sockets; Received
 * looks for the full set after an arrival and starts Sew. Sew holds the parts, waits half a second
 * under the machine's sound, puffs, and swaps the parts for the doll.
 */
#include "extensions/crafts/sewing_machine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
// A part being sewn cannot be picked up: its drag collider is held off until it is used up.
Held HoldDragCollider(const Ref<Core::MWDraggableObject>& d) {
    // A missing part, or one without physics, gives Hold an empty collider.
    const Ref<Core::MWPhysics> p = d ? d->Physics() : nullptr;
    return Hold(p ? p->DraggableCollider() : Ref<Engine::Collider2D>());
}
Ref<Core::MWDraggableObject> FirstIn(const Ref<MWSocket>& s) {
    return s ? s->FirstChild() : nullptr;
}
} // namespace

void MWESewingMachine::WhenStarted() {
    const Ref<Core::MWDraggableObject> stuffing = FirstIn(stufflingSocket), thread = FirstIn(stringSocket),
                                       cutOut = FirstIn(fabricSocket);
    // A set complete at the start is finished at once, without the sound or the wait.
    if (stuffing && thread && cutOut)
        if (const Ref<MWESewingDoll> doll = cutOut->Get<MWESewingDoll>()) {
            Puffs();
            stuffing->DestroyMe();
            thread->DestroyMe();
            doll->SpawnDoll();
            Engine::Destroy(cutOut->Owner());
        }
    // Connected last, so what SpawnDoll does to the sockets above does not reach Received.
    for (const Ref<MWSocket>& s : {stufflingSocket, stringSocket, fabricSocket})
        if (s)
            s->OnReceivedObject.Add<&MWESewingMachine::Received>(this);
}

void MWESewingMachine::Puffs() {
    for (const Ref<MWEInstantiateParticleSystem>& p : {delayPuff, smokePuff})
        if (p)
            p->Play();
}

void MWESewingMachine::Received(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d) {
    if (sewing.IsRunning())
        return;
    const bool fabric = sender.Get() == fabricSocket.Get();
    const Ref<Core::MWDraggableObject> stuffing = FirstIn(stufflingSocket), thread = FirstIn(stringSocket);
    // An arriving fabric is taken from the event itself, the other two parts from what their
    // sockets hold now.
    const Ref<Core::MWDraggableObject> cutOut = fabric ? d : FirstIn(fabricSocket);
    // Any of the three may come last; a fabric without a MWESewingDoll starts nothing.
    if (stuffing && thread && cutOut && cutOut->Get<MWESewingDoll>())
        sewing.Restart(this, Sew(thread, cutOut, stuffing));
}

Engine::Routine MWESewingMachine::Sew(Ref<Core::MWDraggableObject> thread, Ref<Core::MWDraggableObject> cutOut,
                                      Ref<Core::MWDraggableObject> stuffing) {
    Held threadHeld = HoldDragCollider(thread), cutOutHeld = HoldDragCollider(cutOut),
         stuffingHeld = HoldDragCollider(stuffing);
    if (sewingMachine)
        ac = PlayOnce(*this, sewingMachine, {.at = this});
    co_await Engine::Seconds(0.5f);
    if (ac)
        ac->Stop();
    Puffs();
    // Sound players borrowed by the parts move to the machine, so that a used part does not take one with it.
    for (const Ref<MWSocket>& s : {stufflingSocket, stringSocket, fabricSocket})
        if (s)
            if (const Ref<Engine::AudioSource> a = s->GetInChildren<Engine::AudioSource>(true))
                a->GetTransform().SetParent(&GetTransform());
    // Each part is tested again from here on, as it may have gone during the half second.
    if (thread) {
        threadHeld.Release();
        thread->DestroyMe();
    }
    if (cutOut) {
        // The doll comes out before the cut-out is destroyed, because SpawnDoll finds the socket
        // and the new parent through the cut-out's own place.
        if (const Ref<MWESewingDoll> doll = cutOut->Get<MWESewingDoll>())
            doll->SpawnDoll();
        cutOutHeld.Release();
        Engine::Destroy(cutOut->Owner());
    }
    if (stuffing) {
        stuffingHeld.Release();
        stuffing->DestroyMe();
    }
}

MW_REGISTER(MWESewingMachine, Engine::Behaviour) {
    MW_FIELDS(MWESewingMachine, sewingMachine, delayPuff, smokePuff, stufflingSocket, stringSocket, fabricSocket);
}

} // namespace Mirrowen::Extensions
