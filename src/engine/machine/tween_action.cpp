/*
 * Tweens the target object while its state is active, then finishes and sends doneEvent.
 */
#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(TweenAction, MachineAction, target, seconds, ease, doneEvent);

void TweenAction::Enter() {
    // An empty target means the owner. One that was set but no longer resolves gives null, and the
    // action finishes without sending doneEvent.
    SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (!o) {
        Finish();
        return;
    }
    if (seconds <= 0) {
        Land(*o);
        Arrived();
        return;
    }
    // The tween may outlive the action (it runs on another object), so the completion holds a reference.
    tween_ = Begin(*o).Ease(ease).OnComplete([self = Ref<TweenAction>(this)] {
        if (TweenAction* a = self.Get(); a && a->IsEntered())
            a->Arrived();
    });
}

void TweenAction::Arrived() {
    // Let go first, because the event may leave the state and run Exit before SendEvent returns.
    tween_ = {};
    Finish();
    SendEvent(doneEvent);
}

void TweenAction::Exit() {
    tween_.Stop();
    tween_ = {};
}

void TweenAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    CheckEvent(m, this, "doneEvent", doneEvent, problems);
}

} // namespace Mirrowen::Engine
