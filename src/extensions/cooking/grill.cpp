#include "extensions/cooking/grill.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"

namespace Mirrowen::Custom {

void MWCGrill::WhenStarted() {
    Engine::StartRoutine(*this, YStart());
}

Ref<Engine::SpriteRenderer> MWCGrill::Coal(std::size_t i) const {
    if (i >= coals.size())
        return {};
    if (Ref<Engine::SpriteRenderer> r = coals[i].GetTarget<Engine::SpriteRenderer>())
        return r;
    // A reference written in a scene names the coal's object: its picture is the one there.
    const Ref<Engine::Component> c = coals[i]._target;
    return c ? c->Get<Engine::SpriteRenderer>() : nullptr;
}

Engine::Routine MWCGrill::YStart() {
    // A reference that names an object waits for the load to find it; one that names none has nothing to wait for.
    while (!rPsInst.IsAssigned() && rPsInst.ID() != 0)
        co_await Engine::NextFrame();
    psInst = rPsInst.GetTarget<Engine::ParticleSystem>();
    if (loopSound) {
        audioController = Core::BorrowSound(*this, loopSound, {.keep = true, .at = this});
        if (audioController) {
            audioController->SetLockZToCamera(true);
            audioController->SetLoop(true);
            audioController->SetVolume(0);
            audioController->Play();
        }
    }
    if (socket) {
        socket->OnReceivedObject.Add<&MWCGrill::HeatOn>(this);
        socket->OnRemovedObject.Add<&MWCGrill::HeatOff>(this);
    }
}

void MWCGrill::HeatOn(Ref<MWDraggableObject>) {
    hot = true;
    if (audioController)
        audioController->SetVolume(1);
    if (psInst)
        psInst->Play();
    StopAllRoutines();
    Engine::StartRoutine(*this, YGlow(GlowSpeed));
}

void MWCGrill::HeatOff(Ref<MWDraggableObject>) {
    if (socket && socket->Count() > 0)
        return;
    hot = false;
    if (audioController)
        audioController->SetVolume(0);
    if (psInst)
        psInst->Stop();
    StopAllRoutines();
    for (std::size_t i = 0; i < coals.size(); ++i)
        if (Ref<Engine::SpriteRenderer> coal = Coal(i))
            Engine::StartRoutine(*this, YFade(coal, false, CoolSpeed));
}

Engine::Routine MWCGrill::YGlow(float speed) {
    if (coals.empty())
        co_return;
    std::size_t current = 0;
    if (Ref<Engine::SpriteRenderer> coal = Coal(current))
        Engine::StartRoutine(*this, YFade(coal, true, speed));
    while (true) {
        co_await Engine::Seconds(speed);
        if (Ref<Engine::SpriteRenderer> coal = Coal(current))
            Engine::StartRoutine(*this, YFade(coal, false, speed));
        current = (current + 1) % coals.size();
        if (Ref<Engine::SpriteRenderer> coal = Coal(current))
            Engine::StartRoutine(*this, YFade(coal, true, speed));
    }
}

// The alpha runs by the frame time up to the speed or down from it, so a slow fade overshoots full alpha on purpose.
Engine::Routine MWCGrill::YFade(Ref<Engine::SpriteRenderer> coal, bool in, float speed) {
    float a = in ? 0 : speed;
    while (coal && (in ? a <= speed : a >= 0)) {
        coal->SetColor({1, 1, 1, a});
        a += in ? Engine::DeltaTime() : -Engine::DeltaTime();
        co_await Engine::NextFrame();
    }
}

MW_COMPONENT(MWCGrill, Core::MWBehaviour, rPsInst, coals, socket, loopSound);

} // namespace Mirrowen::Custom
