#include "locations/house/kitchen/kettle_whistle.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/location_kit/alive_at_sockets.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEOnReceiveRotation;

MW_STRUCT(MWCHomeOvenWhistle::Oven, particleInstantiater, position);
MW_COMPONENT(MWCHomeOvenWhistle, Core::MWBehaviour, mySocket, checkTime, myOvens);

namespace {

// The first thing below a burner's place.
Ref<Core::MWDraggableObject> OnBurner(const Engine::Transform& position) {
    return position.Owner().GetInChildren<Core::MWDraggableObject>();
}

// Whether a burner's effect is alight: it is out, switched on, and emitting.
bool Alight(const MWCHomeOvenWhistle::Oven& oven) {
    const Ref<Engine::ParticleSystem> ps =
        oven.particleInstantiater ? oven.particleInstantiater->ParticleSystem() : Ref<Engine::ParticleSystem>();
    return ps && ps->IsActiveAndEnabled() && ps->emission && ps->IsEmitting();
}

} // namespace

void MWCHomeOvenWhistle::WhenStarted() {
    if (!mySocket)
        return;
    mySocket->OnReceivedObject.Add<&MWCHomeOvenWhistle::MySocket_OnReceivedObject>(this);
    mySocket->OnRemovedObject.Add<&MWCHomeOvenWhistle::MySocket_OnRemovedObject>(this);
    mySocket->OnDiscardObject.Add<&MWCHomeOvenWhistle::MySocket_OnRemovedObject>(this);
    subscribed = true;
    for (const Oven& oven : myOvens)
        if (oven.position)
            if (Ref<Core::MWDraggableObject> d = OnBurner(*oven.position))
                MySocket_OnReceivedObject({}, d);
}

void MWCHomeOvenWhistle::MySocket_OnReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    if (!draggable)
        return;
    if (Ref<MWEOnReceiveRotation> swing = draggable->Get<MWEOnReceiveRotation>())
        Engine::StartRoutine(*this, CheckMyDraggable(draggable, swing, true));
}

void MWCHomeOvenWhistle::MySocket_OnRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    if (!draggable)
        return;
    if (Ref<MWEOnReceiveRotation> swing = draggable->Get<MWEOnReceiveRotation>()) {
        StopAllRoutines();
        swing->StopRotate(0);
    }
}

// The checks, one every checkTime seconds, until the thing leaves the socket (which stops them).
Engine::Routine MWCHomeOvenWhistle::CheckMyDraggable(Ref<Core::MWDraggableObject> draggable,
                                                     Ref<MWEOnReceiveRotation> swing, bool toPlay) {
    for (;;) {
        co_await Engine::Seconds(checkTime);
        if (!draggable || !swing)
            co_return;
        // No burner answers: the same question at the next check. (Asking for a lit one after a swing has begun
        // would miss the fire going out for good, and the teapot would rattle on over a cold stove.)
        bool next = toPlay;
        for (const Oven& oven : myOvens) {
            if (!oven.position || OnBurner(*oven.position) != draggable || Alight(oven) != toPlay)
                continue;
            if (toPlay)
                swing->StartRotate();
            else
                swing->StopRotate(0);
            next = !toPlay;
            break;
        }
        toPlay = next;
    }
}

} // namespace Mirrowen::Locations
