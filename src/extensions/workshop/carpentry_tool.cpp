/*
 * Runs a bench tool from hovering to finished work. OnOverSocketHold snaps the tool onto a socket
 * whose log accepts it and starts one delayed call; that call starts the Strokes routine, which
 * animates the picture and reports to the log at its end. Letting go or leaving the socket cancels
 * both the delay and the routine, so the log is marked only after a full set of strokes. The
 * alreadyCalled flag allows one set per visit, as only leaving the socket clears it.
 */
#include "extensions/workshop/carpentry_tool.hpp"

#include "extensions/workshop/carpentry_log.hpp"

#include <algorithm>

#include "core/sockets/mw_socket.hpp"
#include "engine/math/scalar.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

Engine::Transform* MWECarpentry::Picture() const {
    // The strokes move the transform of the first sprite renderer found.
    const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true);
    return r ? &r->GetTransform() : nullptr;
}

void MWECarpentry::WhenStarted() {
    if (Engine::Transform* p = Picture()) {
        // Remembered so that OnOverSocketExit can restore the picture's starting pose.
        defaultPosition = p->LocalPosition();
        defaultRotation = p->LocalEulerAngles();
    }
}

void MWECarpentry::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> over) {
    // A tool with no tag name matches no socket; otherwise the socket must carry the same tag and
    // hold a log with a recipe for this tool.
    if (!socket.socketTag.name.empty() && over->socketTag.name == socket.socketTag.name && over->NumOfChilds() > 0)
        if (const Ref<MWECarpentryLog> log = over->GetInChildren<MWECarpentryLog>(true);
            log && log->CanBeWorked(tool)) {
            const Vec2 at = over->WorldPosition() + socket.offset;
            // Set again on each hold event, which keeps the tool in its working pose while the
            // pointer moves within the socket.
            SetWorldPosition(at);
            GetTransform().SetLocalEulerAngles({0, 0, socket.rotate});
            isOver = true;
        }
    // Hold events keep arriving, so the flag makes sure that only the first one starts the delay.
    if (isOver && !alreadyCalled) {
        alreadyCalled = true;
        lastSocket = over;
        delaying = After(*this, delayingAnimationTime, &MWECarpentry::DelayingAnimation);
    }
}

void MWECarpentry::DelayingAnimation() {
    strokes.Restart(this, Strokes());
}

void MWECarpentry::StrokeSound() {
    PlayOnce(*this, carpentrySound);
}

void MWECarpentry::Sawdust() {
    // The dust effect belongs to the bench socket and not to the tool; without a socket or effect
    // nothing plays.
    if (lastSocket)
        if (const Ref<MWEInstantiateParticleSystem> dust = lastSocket->Get<MWEInstantiateParticleSystem>())
            dust->Play();
}

// One phase of a stroke: from the picture's value when it begins to that value plus the change. With d shorter
// than the phase the move waits and then completes within d.
Routine MWECarpentry::Phase(bool turn, Vec3 change, float length, float d, bool soundAtStart, bool soundAtEnd) {
    Engine::Transform* p = Picture();
    if (!p)
        co_return;
    if (soundAtStart)
        StrokeSound();
    const Vec3 from = turn ? p->LocalEulerAngles() : p->LocalPosition();
    const Vec3 to = from + change;
    const auto place = [&](Vec3 v) {
        if (turn)
            p->SetLocalEulerAngles(v);
        else
            p->SetLocalPosition(v);
    };
    co_await Over(length, [&](float t) {
        // With length 0.4 and d 0.12 the picture waits until t = 0.7 (0.28 s), is halfway at t =
        // 0.85 and arrives at t = 1. With d equal to length it moves evenly throughout.
        if (t < 1)
            place(Engine::Lerp(from, to, std::clamp(1 - (1 - t) * length / d, 0.f, 1.f)));
    });
    // Sets the exact end value, so that the next phase starts from it without drift.
    place(to);
    if (soundAtEnd)
        StrokeSound();
}

Routine MWECarpentry::Strokes() {
    Sawdust();
    // The second phase of each stroke takes back the change of the first, such as -90 and then
    // +90, so the picture ends where it began. A stroke lasts 0.2 + 0.4 s, and three take about
    // 1.8 s.
    for (int i = 0; i < 3; ++i) {
        switch (tool) {
        case Tools::hammer:
            co_await Phase(true, {0, 0, -90}, 0.2f, 0.12f, false, true);
            co_await Phase(true, {0, 0, 90}, 0.4f, 0.12f, false, false);
            break;
        case Tools::axe:
        case Tools::screwDriver:
            co_await Phase(true, {0, 0, 90}, 0.2f, 0.12f, false, true);
            co_await Phase(true, {0, 0, -90}, 0.4f, 0.12f, false, false);
            break;
        case Tools::saw:
        case Tools::handsaw:
            co_await Phase(false, {-0.4f, -0.2f, 0}, 0.2f, 0.2f, false, true);
            co_await Phase(false, {0.4f, 0.2f, 0}, 0.4f, 0.4f, false, false);
            break;
        case Tools::planer:
            // The planer sounds as its push begins; the other tools sound at the end of their
            // first phase.
            co_await Phase(false, {-0.4f, 0, 0}, 0.2f, 0.2f, true, false);
            co_await Phase(false, {0.4f, 0, 0}, 0.4f, 0.4f, false, false);
            break;
        }
    }
    Sawdust();
    // The log is looked up again here, so one that has left the socket during the strokes is not
    // marked.
    if (lastSocket)
        if (const Ref<MWECarpentryLog> log = lastSocket->GetInChildren<MWECarpentryLog>(true))
            log->WorkingOnTheLog(tool);
}

void MWECarpentry::ResetTool() {
    // Cancelling the delay matters as much as stopping the strokes: a release during the wait
    // would otherwise still start them.
    delaying.Cancel();
    strokes.Stop();
    Engine::StopAllRoutines(*this);
    if (Engine::Transform* p = Picture()) {
        p->SetLocalPosition({0, 0, 0});
        p->SetLocalEulerAngles({0, 0, 0});
    }
}

void MWECarpentry::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    ResetTool();
}

void MWECarpentry::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> over) {
    // The flags and the remembered socket are cleared only on leaving a socket with the tool's own
    // tag; leaving another one only resets the picture and stops the motion.
    if (over->socketTag.name == socket.socketTag.name) {
        isOver = false;
        lastSocket = {};
        delaying.Cancel();
        strokes.Stop();
        Engine::StopAllRoutines(*this);
        // The tool itself stays where the finger has it: only its angle and its picture go back.
        GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (Engine::Transform* p = Picture()) {
            p->SetLocalPosition(defaultPosition);
            p->SetLocalEulerAngles(defaultRotation);
        }
        // Lets the next visit to the bench start a new set of strokes.
        alreadyCalled = false;
    }
    ResetTool();
}

MW_ENUM(MWECarpentry::Tools, saw, handsaw, hammer, axe, screwDriver, planer);
// isOver and alreadyCalled are not registered, so they begin as false.
MW_COMPONENT(MWECarpentry, MWInteractive, tool, socket, carpentrySound, delayingAnimationTime);

} // namespace Mirrowen::Extensions
