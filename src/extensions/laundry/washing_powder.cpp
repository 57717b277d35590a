/*
 * Drives a bottle that tips and pours over a matching socket, through events of its draggable.
 * Holding over the socket starts the pour once; releasing the pointer or leaving the socket runs
 * Upright, which undoes it. Two flags gate the start: alreadyCalled blocks repeats during a pour,
 * and doIt demands a drag since the last one.
 */
#include "extensions/laundry/washing_powder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEWashingPowder::WhenStarted() {
    if (Fill(draggable)) {
        draggable->OnPointerUp.Add<&MWEWashingPowder::Upright>(this);
        draggable->OnPointerDrag.Add<&MWEWashingPowder::HandleDrag>(this);
        draggable->OnOverSocketHold.Add<&MWEWashingPowder::HandleSocketHold>(this);
        draggable->OnOverSocketExit.Add<&MWEWashingPowder::Upright>(this);
    }
    if (overSocket.enterClip) {
        ac = BorrowSound(*this, overSocket.enterClip, {.keep = true, .at = this});
        if (ac) {
            // The borrowed sound loops, so it is started once per pour and must be stopped
            // explicitly in Upright.
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
        }
    }
}

void MWEWashingPowder::HandleSocketHold(Ref<MWSocket> socket) {
    Engine::LogDebug("OverSocketHoldCalled");
    isOver = false;
    if (socket->socketTag.name == overSocket.socketTag.name) {
        Engine::LogDebug("SocketTag Okay");
        isOver = true;
        const Vec2 at = socket->WorldPosition() + overSocket.offset;
        SetWorldPosition(at);
    }
    // The hold event can arrive repeatedly, so doIt is used up here. Upright clears alreadyCalled
    // but not doIt, which leaves HandleDrag to arm the next pour.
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

void MWEWashingPowder::Upright() {
    if (ps)
        if (Ref<Engine::ParticleSystem> p = ps->ParticleSystem())
            p->Stop(true, Engine::ParticleStop::StopEmittingAndClear);
    if (ac)
        ac->Stop();
    alreadyCalled = false;
    isOver = false;
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    // The cap comes back whatever disableCap says.
    if (cap)
        cap->SetEnabled(true);
}

MW_ENUM(MWEWashingPowder::item, powder, softener);
MW_COMPONENT(MWEWashingPowder, MWBehaviour, type, fillSpeed, rotateZ, cap, disableCap, overSocket, ps);

} // namespace Mirrowen::Extensions
