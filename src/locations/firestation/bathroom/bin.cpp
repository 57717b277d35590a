#include "locations/firestation/bathroom/bin.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCFireStationTrashCan::WhenStarted() {
    SetOpening(false);
    if (sound)
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    // Every start finds the lid shut, as a load finds the socket shut.
    isOpen = false;
    SetLid(ShutAngle);
}

// A shut bin's socket is off, and so is the area it senses with, so that nothing let go over it goes in.
void MWCFireStationTrashCan::SetOpening(bool open) {
    if (!trashSocket)
        return;
    trashSocket->SetEnabled(open);
    if (open)
        shut.Release();
    else if (const Ref<Engine::Collider2D> area = trashSocket->Collider(); area && !shut.Holding())
        shut = Hold(area);
}

void MWCFireStationTrashCan::SetLid(float angle) {
    if (!canTop)
        return;
    const Vec3 e = canTop->EulerAngles();
    canTop->SetEulerAngles({e.x, e.y, angle});
}

void MWCFireStationTrashCan::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (isPlaying)
        return;
    lid.Restart(this, OpenClose());
    if (ac)
        ac->Play();
}

Routine MWCFireStationTrashCan::OpenClose() {
    isPlaying = true;
    const float goal = isOpen ? ShutAngle : OpenAngle;
    SetOpening(!isOpen);
    const float end = Engine::Time() + 0.5f;
    while (Engine::Time() < end) {
        if (canTop) {
            const Vec3 e = canTop->EulerAngles();
            const float fraction = std::clamp(1 - 2 * (end - Engine::Time()), 0.f, 1.f);
            const float d = Engine::ShortestAngleAt(e.z, goal, 1) - e.z;
            canTop->SetEulerAngles({e.x, e.y, e.z + fraction * d});
        }
        co_await NextFrame();
    }
    SetLid(goal);
    isPlaying = false;
    isOpen = !isOpen;
    co_await NextFrame();
}

// A lid half way ends where it was going, so that the save and the socket agree.
void MWCFireStationTrashCan::WhenSaving() {
    if (!isPlaying)
        return;
    lid.Stop();
    isPlaying = false;
    isOpen = !isOpen;
    SetOpening(isOpen);
    SetLid(isOpen ? OpenAngle : ShutAngle);
}

MW_REGISTER(MWCFireStationTrashCan, MWInteractive) {
    MW_FIELDS(MWCFireStationTrashCan, canTop, trashSocket, sound)
}

} // namespace Mirrowen::Locations
