/*
 * Tips a detergent bottle while it is held over the socket named in overSocket and sets it upright
 * when it leaves or is let go. A drag arms the pour through doIt, the next matching hold starts
 * it, and alreadyCalled keeps later holds from starting it again until Upright clears it. The
 * amount poured is not counted here: MWEWashingMachineBase reads type and fillSpeed and fills its
 * tray itself.
 */
#include "extensions/laundry/mwe_washing_powder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEWashingPowder::WhenStarted() {
    if (Fill(draggable)) {
        draggable->OnPointerUp.Add<&MWEWashingPowder::HandleUp>(this);
        draggable->OnPointerDrag.Add<&MWEWashingPowder::HandleDrag>(this);
        draggable->OnOverSocketHold.Add<&MWEWashingPowder::HandleSocketHold>(this);
        draggable->OnOverSocketExit.Add<&MWEWashingPowder::HandleSocketExit>(this);
    }
    if (overSocket.enterClip && Core::MWSoundManager::Instance) {
        // The looping sound is taken once at the start and kept in ac, so each pour only plays and
        // stops it.
        ac = Core::MWSoundManager::Instance->AllocForCustomUse(overSocket.enterClip, true, true, &GetTransform());
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
        }
    }
}

void MWEWashingPowder::WhenDestroyed() {
    if (!draggable)
        return;
    // Mirrors the hooks of WhenStarted, so the draggable does not call into a destroyed bottle.
    draggable->OnPointerUp.Remove<&MWEWashingPowder::HandleUp>(this);
    draggable->OnPointerDrag.Remove<&MWEWashingPowder::HandleDrag>(this);
    draggable->OnOverSocketHold.Remove<&MWEWashingPowder::HandleSocketHold>(this);
    draggable->OnOverSocketExit.Remove<&MWEWashingPowder::HandleSocketExit>(this);
}

void MWEWashingPowder::HandleDrag(Ref<MWBehaviour>, Engine::Vec2) {
    doIt = true;
}

void MWEWashingPowder::HandleSocketHold(Ref<MWBehaviour>, Ref<Core::MWSocket> socket) {
    Engine::LogDebug("OverSocketHoldCalled");
    // Worked out afresh on each call, so a hold over another socket never counts as being over the
    // tray.
    isOver = false;
    if (socket && socket->socketTag.name == overSocket.socketTag.name) {
        Engine::LogDebug("SocketTag Okay");
        isOver = true;
        const Engine::Vec2 at = socket->WorldPosition() + overSocket.offset;
        // Done on every matching hold, not just the first, so the bottle stays at the offset from
        // the socket while it pours.
        SetWorldPosition(at);
    }
    if (isOver && !alreadyCalled && doIt) {
        Engine::LogDebug("WashingMachine Okay");
        doIt = false;
        GetTransform().SetLocalEulerAngles({0, 0, rotateZ});
        alreadyCalled = true;
        if (ps)
            if (Ref<Engine::ParticleSystem> p = ps->ParticleSystem())
                p->Play();
        if (disableCap && cap)
            cap->SetEnabled(false);
        if (ac && !ac->IsPlaying())
            ac->Play();
    }
}

// Ends a pour and is harmless when none is running, which matters because leaving the socket and
// letting go can both call it for one pour.
void MWEWashingPowder::Upright() {
    if (ps)
        if (Ref<Engine::ParticleSystem> p = ps->ParticleSystem())
            p->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    if (ac)
        ac->Stop();
    alreadyCalled = false;
    isOver = false;
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (cap)
        cap->SetEnabled(true);
}

void MWEWashingPowder::HandleSocketExit(Ref<MWBehaviour>, Ref<Core::MWSocket>) {
    Upright();
}

void MWEWashingPowder::HandleUp(Ref<MWBehaviour>, Engine::Vec2) {
    Upright();
}

MW_ENUM(MWEWashingPowder::item, powder, softener);
MW_COMPONENT(MWEWashingPowder, Core::MWBehaviour, type, fillSpeed, rotateZ, cap, disableCap, overSocket, ps);

} // namespace Mirrowen::Extensions
