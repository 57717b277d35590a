/*
 * Spreads and dries a puddle in answer to two events, a press on the tap's button and a glass
 * arriving in the socket. Both lead to PlayAnim, which decides whether to act, flips isOn and
 * hands the movement to the derived class's Phases, built from timed Blend steps. One routine slot
 * holds the animation, so a new event replaces the one in progress.
 */
#include "locations/street/dentist_office/puddles.hpp"

#include <utility>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/elapsed.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCStreetPuddleBase::WhenStarted() {
    if (button)
        button->OnPointerDown.Add<&MWCStreetPuddleBase::HandleClick>(this);
    if (glassSocket)
        glassSocket->OnReceivedObject.Add<&MWCStreetPuddleBase::OnSocketReceive>(this);
}

void MWCStreetPuddleBase::HandleClick() {
    if (glassSocket && glassSocket->Count() > 0)
        return;
    anim.Restart(this, PlayAnim());
}

// A glass arriving can only dry the puddle, never start one: PlayAnim runs just when isOn is true,
// and flips it to false.
void MWCStreetPuddleBase::OnSocketReceive() {
    anim.Stop();
    if (isOn)
        anim.Restart(this, PlayAnim());
}

Routine MWCStreetPuddleBase::PlayAnim() {
    co_await NextFrame(); // the tap has switched by then
    // A dry puddle needs running water to start, but a wet one dries whatever the tap is doing.
    if (!isOn && !(waterController && waterController->isPlaying))
        co_return;
    if (!puddle)
        co_return;
    // Flipped before the movement ends, so an event halfway through a spread already counts the
    // puddle as wet and dries it from its present position and size.
    isOn = !isOn;
    Routine phases = Phases(isOn, puddle->Position(), puddle->LocalScale());
    co_await std::move(phases);
}

// The first frame counts whole, in ticks: the blend is at its end on the frame its time is up, and what follows
// takes its first step on the frame after.
Routine MWCStreetPuddleBase::Blend(float duration, std::function<void(float)> step) {
    const Engine::Elapsed elapsed;
    for (bool done = false; !done;) {
        // Read before the step, so the step still runs once on the frame the time is up.
        done = elapsed.Reached(duration);
        step(elapsed.Of(duration));
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCStreetPuddleBase, MWBehaviour, button, glassSocket, puddle, fillTime, decayTime, isOn, waterController);

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
} // namespace

// The phases hold the puddle by reference, not by address: a puddle gone while it dries is left alone.
Routine MWCStreetAnotherPuddle::Phases(bool turningOn, Vec3 from, Vec3 size) {
    const Ref<Engine::Transform> p = puddle;
    auto scaleTo = [p, size](float x, float y) {
        return [p, size, x, y](float t) {
            if (p)
                p->SetLocalScale({Lerp(size.x, x, t), Lerp(size.y, y, t), size.z});
        };
    };
    auto heightTo = [p, from](float y) {
        return [p, from, y](float t) {
            if (!p)
                return;
            Vec3 at = p->Position();
            at.y = Lerp(from.y, y, t);
            p->SetPosition(at);
        };
    };
    // Spreading widens first and then rises, one fillTime each, 2 seconds by default. Drying waits
    // half a second, sinks over decayTime and shrinks over fillTime, 3.5 seconds by default.
    if (turningOn) {
        Routine phase1 = Blend(fillTime, scaleTo(1, 1));
        co_await std::move(phase1);
        Routine phase2 = Blend(fillTime, heightTo(yTop));
        co_await std::move(phase2);
    } else {
        co_await Seconds(0.5f);
        Routine phase3 = Blend(decayTime, heightTo(yBot));
        co_await std::move(phase3);
        Routine phase4 = Blend(fillTime, scaleTo(0, 0));
        co_await std::move(phase4);
    }
}

MW_COMPONENT(MWCStreetAnotherPuddle, MWCStreetPuddleBase, yTop, yBot);

// Only the y scale changes; x and z are read afresh at each step. Drying takes the full decayTime
// however little is left: from 0.4 it passes 0.2 at the halfway point.
Routine MWCStreetVerticalPuddle::Phases(bool turningOn, Vec3, Vec3 size) {
    const Ref<Engine::Transform> p = puddle;
    auto heightTo = [p, size](float y) {
        return [p, size, y](float t) {
            if (!p)
                return;
            Vec3 s = p->LocalScale();
            s.y = Lerp(size.y, y, t);
            p->SetLocalScale(s);
        };
    };
    if (turningOn) {
        Routine phase5 = Blend(fillTime, heightTo(yScale));
        co_await std::move(phase5);
    } else {
        co_await Seconds(0.5f);
        Routine phase6 = Blend(decayTime, heightTo(0));
        co_await std::move(phase6);
    }
}

MW_COMPONENT(MWCStreetVerticalPuddle, MWCStreetPuddleBase, yScale);

} // namespace Mirrowen::Locations
