/*
 * Runs a hearth with a timed fire and a bucket that shows its logs as sprites; both use
 * FarmLog::Is to tell logs from other things. Light and PutOut change fireIsOn, the looping sound
 * and the small flames together, and Light also starts the countdown that ends in PutOut. A log
 * received by a burning hearth starts the two big flames instead. The bucket counts its shown
 * sprites in index, up for a log received and down for one removed.
 */
#include "locations/farm/living_room/fireplace.hpp"

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/farm/shared/back_to_pool.hpp"

namespace Mirrowen::Locations {

bool FarmLog::Is(const MWDraggableObject& draggable) {
    return draggable.Owner().Name().find("Log") != std::string::npos;
}

void MWCFirePlace::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFirePlace::StartUp() {
    co_await Engine::EndOfFrame();
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFirePlace::Clickable_OnPointerDown>(this);
    if (logSocket)
        logSocket->OnReceivedObject.Add<&MWCFirePlace::HandleRecievedObject>(this);
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : partInst)
        if (p)
            particles.push_back(p->ParticleSystem());
    TakeController();
}

void MWCFirePlace::TakeController() {
    const Ref<MWSocket> hearth = GetInChildren<MWSocket>(true);
    // The sound sits at the child socket if there is one, otherwise at the fireplace itself; the
    // cast gives both branches a common pointer type.
    ac = BorrowSound(*this, sound, {.at = hearth ? static_cast<const Engine::Component*>(hearth.Get()) : this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetLockZToCamera(true);
    }
}

void MWCFirePlace::Light() {
    if (ac)
        ac->Play();
    fireIsOn = true;
    // Restarting gives each lighting its full 120 seconds. A log put on a burning fire does not
    // pass through here, so one added after 100 seconds still leaves only 20.
    timer.Restart(this, StopFire());
    for (const Ref<Engine::ParticleSystem>& p : particles)
        if (p)
            p->Play();
}

void MWCFirePlace::PutOut() {
    fireIsOn = false;
    if (ac)
        ac->Stop();
    for (const Ref<Engine::ParticleSystem>& p : particles)
        if (p)
            p->Stop();
    // Light never starts these two, but a log may have, so they must go out with the rest.
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : {bigFire, bigFire1})
        if (p)
            p->Stop();
}

void MWCFirePlace::Clickable_OnPointerDown() {
    if (!ac)
        TakeController();
    // Start-up has already filled this list; without the clearing, each tap would add the same
    // systems again.
    particles.clear();
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : partInst)
        if (p)
            particles.push_back(p->ParticleSystem());
    if (fireIsOn) {
        // With the countdown stopped, StopFire cannot put out a hearth that is already cold.
        timer.Stop();
        PutOut();
    } else {
        Light();
    }
}

void MWCFirePlace::HandleRecievedObject(Ref<MWDraggableObject> draggable) {
    if (!FarmLog::Is(*draggable)) {
        logSocket->DiscardAll();
        return;
    }
    BackToPool(*draggable);
    if (ac)
        ac->Play();
    if (!fireIsOn) {
        Light();
        return;
    }
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : {bigFire, bigFire1})
        if (p)
            p->Play();
}

Routine MWCFirePlace::StopFire() {
    co_await Seconds(BurnTime);
    PutOut();
}

void MWCLogBucket::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCLogBucket::HandleRecievedObject>(this);
    socket->OnRemovedObject.Add<&MWCLogBucket::HandleRemovedObject>(this);
    if (socket->Count() == 0)
        index = 0;
    else if (socket->Count() == 2)
        index = 2;
}

void MWCLogBucket::HandleRecievedObject(Ref<MWDraggableObject> draggable) {
    if (!FarmLog::Is(*draggable)) {
        socket->Discard(*draggable);
        return;
    }
    // The index names the next sprite to show: at 1, logSprites[1] appears and the index becomes
    // 2. A log beyond the last sprite changes nothing.
    if (index >= 0 && index < static_cast<int>(logSprites.size()) && logSprites[static_cast<std::size_t>(index)]) {
        logSprites[static_cast<std::size_t>(index)]->SetEnabled(true);
        ++index;
    }
}

void MWCLogBucket::HandleRemovedObject(Ref<MWDraggableObject> draggable) {
    if (!FarmLog::Is(*draggable))
        return;
    // The last sprite shown is one below the index: at 2, logSprites[1] is hidden and the index
    // becomes 1. At 0 there is nothing to hide.
    if (index - 1 >= 0 && index - 1 < static_cast<int>(logSprites.size())) {
        --index;
        if (const Ref<Engine::SpriteRenderer>& r = logSprites[static_cast<std::size_t>(index)])
            r->SetEnabled(false);
    }
}

MW_COMPONENT(MWCFirePlace, MWBehaviour, logSocket, partInst, bigFire, bigFire1, sound, fireIsOn);
MW_COMPONENT(MWCLogBucket, MWBehaviour, socket, logSprites, index);

} // namespace Mirrowen::Locations
