/*
 * Takes a dragged tool from hovering to finished work and keeps the progress of the log it works
 * on. OnOverSocketHold snaps the tool into place when the log there accepts it and schedules
 * DelayingAnimation, which runs Strokes; Strokes chains Phase moves of the picture and ends by
 * calling WorkingOnTheLog. Lifting the finger or leaving the place cancels both the delay and the
 * strokes, so a tool interrupted before its last stroke leaves the log unworked. The log marks
 * each used tool in its combinations and shows a result once both tools of one are marked.
 */
#include "extensions/workshop/mwe_carpentry.hpp"

#include <algorithm>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

// --- Tool.

Engine::Transform* MWECarpentry::Picture() const {
    // Looked up at each call and null when no renderer is found, so callers test it. The strokes
    // move this picture and not the tool, whose own transform holds the snapped pose.
    const Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true);
    return r ? &r->GetTransform() : nullptr;
}

void MWECarpentry::WhenStarted() {
    if (Engine::Transform* p = Picture()) {
        defaultPosition = p->LocalPosition();
        defaultRotation = p->LocalEulerAngles();
    }
}

void MWECarpentry::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> over) {
    // An empty tag name on the tool matches no place; without that test an untagged tool would fit
    // an untagged place.
    if (over && !socket.socketTag.name.empty() && over->socketTag.name == socket.socketTag.name &&
        over->NumOfChilds() > 0)
        if (const Ref<MWECarpentryLog> log = over->GetInChildren<MWECarpentryLog>(true);
            log && log->CanBeWorked(tool)) {
            // The pose is set again on every hold call that passes the tests, which keeps the tool
            // fixed to the place while the finger moves about over it.
            const Vec2 at = over->WorldPosition() + socket.offset;
            SetWorldPosition(at);
            GetTransform().SetLocalEulerAngles({0, 0, socket.rotate});
            isOver = true;
        }
    // One visit schedules the strokes once, however many hold calls follow. The flag is cleared in
    // OnOverSocketExit, so the tool has to leave the place before it can start again. The place is
    // remembered because the delayed call is given no socket.
    if (isOver && !alreadyCalled) {
        alreadyCalled = true;
        lastSocket = over;
        Engine::Invoke(*this, "DelayingAnimation", delayingAnimationTime);
    }
}

void MWECarpentry::DelayingAnimation() {
    strokes.Restart(this, Strokes());
}

void MWECarpentry::StrokeSound() {
    if (carpentrySound)
        if (Core::MWSoundManager* s = Core::MWSoundManager::Instance.Get())
            s->Play(carpentrySound, 1);
}

void MWECarpentry::Sawdust() {
    if (lastSocket)
        if (const Ref<MWEInstantiateParticleSystem> dust = lastSocket->Get<MWEInstantiateParticleSystem>())
            dust->Play();
}

// One phase of a stroke: from the picture's value when it begins to that value plus the change. With d shorter
// than the phase the move waits and then completes within d.
Engine::Routine MWECarpentry::Phase(bool turn, Engine::Vec3 change, float length, float d, bool soundAtStart,
                                    bool soundAtEnd) {
    Engine::Transform* p = Picture();
    if (!p)
        co_return;
    if (soundAtStart)
        StrokeSound();
    const Engine::Vec3 from = turn ? p->LocalEulerAngles() : p->LocalPosition();
    const Engine::Vec3 to = from + change;
    const float end = Engine::Time() + length;
    while (Engine::Time() < end) {
        // Progress comes from the time left. With length 0.2 and d 0.12, 0.2 s left gives a
        // negative value clamped to 0, so the picture rests for 0.08 s; 0.06 s left gives 0.5. d
        // must be above zero.
        const float u = std::clamp(1 - (end - Engine::Time()) / d, 0.f, 1.f);
        const Engine::Vec3 v = Engine::Lerp(from, to, u);
        if (turn)
            p->SetLocalEulerAngles(v);
        else
            p->SetLocalPosition(v);
        co_await Engine::NextFrame();
    }
    // The loop stops on the first frame at or past the end, when the last drawn value was still
    // short of the target. Setting the target exactly keeps that shortfall from adding up over the
    // strokes.
    if (turn)
        p->SetLocalEulerAngles(to);
    else
        p->SetLocalPosition(to);
    if (soundAtEnd)
        StrokeSound();
}

// Each stroke is a pair of phases whose changes cancel out, so the next one begins from the same
// pose. A stroke takes 0.2 + 0.4 = 0.6 s, the three about 1.8 s.
Engine::Routine MWECarpentry::Strokes() {
    Sawdust();
    for (int i = 0; i < 3; ++i) {
        switch (tool) {
        case Tools::hammer:
            // The blow falls in the last 0.12 s of its phase and sounds as it lands; the return
            // then waits 0.28 s before swinging back.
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
            // The planer sounds as its push begins, where the other tools sound at the end of
            // their first phase.
            co_await Phase(false, {-0.4f, 0, 0}, 0.2f, 0.2f, true, false);
            co_await Phase(false, {0.4f, 0, 0}, 0.4f, 0.4f, false, false);
            break;
        }
    }
    Sawdust();
    // The log is searched for again because the delay and the strokes have passed since the hold;
    // if it has been taken away, nothing is worked.
    if (lastSocket)
        if (const Ref<MWECarpentryLog> log = lastSocket->GetInChildren<MWECarpentryLog>(true))
            log->WorkingOnTheLog(tool);
}

void MWECarpentry::ResetTool() {
    // The pending call is cancelled along with the running strokes, otherwise a tool released
    // during the delay would still start striking. The picture is set back because a stroke can be
    // cut off halfway.
    Engine::CancelInvoke(*this, "DelayingAnimation");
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
    if (over && over->socketTag.name == socket.socketTag.name) {
        isOver = false;
        lastSocket = {};
        Engine::CancelInvoke(*this, "DelayingAnimation");
        strokes.Stop();
        Engine::StopAllRoutines(*this);
        // The tool itself stays where the finger has it: only its angle and its picture go back.
        GetTransform().SetLocalEulerAngles({0, 0, 0});
        if (Engine::Transform* p = Picture()) {
            p->SetLocalPosition(defaultPosition);
            p->SetLocalEulerAngles(defaultRotation);
        }
        alreadyCalled = false;
    }
    ResetTool();
}

// --- Log.

void MWECarpentryLog::WhenStarted() {
    sr = GetInChildren<Engine::SpriteRenderer>(true);
}

Ref<Engine::Sprite> MWECarpentryLog::Shown() const {
    return sr ? sr->GetSprite() : nullptr;
}

void MWECarpentryLog::Show(const Ref<Engine::Sprite>& s) {
    // A null sprite is ignored, so a log lacking one of its pictures keeps the one it shows.
    if (sr && s)
        sr->SetSprite(s);
}

bool MWECarpentryLog::CanBeWorked(Tools tool) const {
    if (!canBeWorked)
        return false;
    // Either tool of a pair fits, in any order, even if it is already marked. Without combinations
    // no tool fits.
    return std::any_of(combinations.begin(), combinations.end(),
                       [&](const Combinations& c) { return c.tool1 == tool || c.tool2 == tool; });
}

void MWECarpentryLog::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) {
    // A treated or finished log keeps its look when moved in and out of places.
    if (Shown() != treatedSprite && canBeWorked)
        Show(inSocketSprite);
}

void MWECarpentryLog::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (Shown() != treatedSprite && canBeWorked)
        Show(normalSprite);
}

void MWECarpentryLog::WorkingOnTheLog(Tools tool) {
    Show(treatedSprite);
    if (!CanBeWorked(tool))
        return;
    // Marks last between calls, and one tool can count in several combinations. With (saw, hammer)
    // and (saw, axe), the saw marks both and a later axe completes the second.
    for (Combinations& c : combinations) {
        if (c.tool1 == tool)
            c.hasBeenWorkedTool1 = true;
        if (c.tool2 == tool)
            c.hasBeenWorkedTool2 = true;
    }
    for (const Combinations& c : combinations)
        if (c.hasBeenWorkedTool1 && c.hasBeenWorkedTool2) {
            // The first complete combination in list order decides the result, and CanBeWorked
            // then refuses further tools until ResetLog.
            canBeWorked = false;
            Show(c.result);
            return;
        }
}

void MWECarpentryLog::ResetLog() {
    // A mark left over from the last round would let a single tool finish the log.
    for (Combinations& c : combinations)
        c.hasBeenWorkedTool1 = c.hasBeenWorkedTool2 = false;
    Show(normalSprite);
    canBeWorked = true;
}

MW_ENUM(MWECarpentry::Tools, saw, handsaw, hammer, axe, screwDriver, planer);
MW_REGISTER(MWECarpentry, Core::MWInteractive) {
    using C = MWECarpentry;
    type.Fields<&C::tool, &C::socket, &C::carpentrySound, &C::delayingAnimationTime>("tool", "socket", "carpentrySound",
                                                                                     "delayingAnimationTime");
    // The same string is passed to Invoke and CancelInvoke, so a rename must change all of them
    // together.
    type.Operation<&C::DelayingAnimation>("DelayingAnimation");
}
MW_REGISTER(MWECarpentryLog::Combinations, Engine::NoBase) {
    using R = MWECarpentryLog::Combinations;
    type.Fields<&R::tool1, &R::hasBeenWorkedTool1, &R::tool2, &R::hasBeenWorkedTool2, &R::result>(
        "tool1", "hasBeenWorkedTool1", "tool2", "hasBeenWorkedTool2", "result");
}
MW_REGISTER(MWECarpentryLog, Core::MWInteractive) {
    using L = MWECarpentryLog;
    type.Fields<&L::normalSprite, &L::inSocketSprite, &L::treatedSprite, &L::combinations, &L::canBeWorked>(
        "normalSprite", "inSocketSprite", "treatedSprite", "combinations", "canBeWorked");
}

} // namespace Mirrowen::Extensions
