#include <algorithm>

#include "engine/machine/actions.hpp"
#include "engine/machine/machine_check.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(MoveAction, MachineAction, target, to, relative, local, seconds, doneEvent);

void MoveAction::Place(Vec3 p) const {
    SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (!o)
        return;
    if (local)
        o->GetTransform().SetLocalPosition(p);
    else
        o->GetTransform().SetPosition(p);
}

void MoveAction::Enter() {
    SceneObject* o = target.IsEmpty() ? &Owner() : target.Get();
    if (!o) {
        Finish();
        return;
    }
    from_ = local ? o->GetTransform().LocalPosition() : o->GetTransform().Position();
    dest_ = relative ? from_ + to : to;
    startedAt_ = Now().time;
    if (seconds <= 0) {
        Place(dest_);
        Finish();
        SendEvent(doneEvent);
    }
}

void MoveAction::Frame() {
    const float t = std::clamp(static_cast<float>((Now().time - startedAt_) / seconds), 0.f, 1.f);
    Place(t >= 1 ? dest_ : from_ + (dest_ - from_) * t);
    if (t >= 1) {
        Finish();
        SendEvent(doneEvent);
    }
}

void MoveAction::Check(const StateMachine& m, std::vector<MachineProblem>& problems) const {
    CheckEvent(m, this, "doneEvent", doneEvent, problems);
}

} // namespace Mirrowen::Engine
