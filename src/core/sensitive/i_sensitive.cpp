/*
 * Keeps a region's records of the objects over it and chooses their targets. EnterRegion makes a
 * record, HoldOverRegion adds time to it, the veto may change its target and LeaveRegion removes
 * it; each finds it by the same binary search, so the vector must stay sorted by id. The targets
 * are gathered once, at creation, from the objects below. GetSensitive needs no records: it picks
 * the frontmost region among physics hits.
 */
#include "core/sensitive/i_sensitive.hpp"

#include "core/sensitive/sensitive_targets.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

#include <algorithm>

namespace Mirrowen::Core {

namespace {
// 0 when the reference has no live object, so such references share one key.
Engine::ObjectId KeyOf(const Ref<MWDraggableObject>& d) {
    const Engine::Object* o = d.Live();
    return o ? o->Id() : 0;
}

// Where the object of this id is, or would go.
ISensitive::SensedObjects::iterator PlaceOf(ISensitive::SensedObjects& sensed, Engine::ObjectId id) {
    return std::lower_bound(sensed.begin(), sensed.end(), id,
                            [](const auto& entry, Engine::ObjectId key) { return entry.first < key; });
}
} // namespace

// Points into the vector's own block: the next EnterRegion or LeaveRegion can make it invalid, so
// it is for use at once.
ISensitive::HoveringData* ISensitive::GetHoverData(const Ref<MWDraggableObject>& draggable) {
    const Engine::ObjectId id = KeyOf(draggable);
    const auto it = PlaceOf(sensedObjects, id);
    return it == sensedObjects.end() || it->first != id ? nullptr : &it->second.data;
}

float ISensitive::GetHoverTime(const Ref<MWDraggableObject>& draggable) {
    const HoveringData* d = GetHoverData(draggable);
    return d ? d->hoverTime : 0;
}

void ISensitive::WhenCreated() {
    sensitiveTargets = Owner().GetAllInChildren<MWSensitiveTargetBase>(false);
    // Backwards, so that an erase does not shift the entries still to be checked.
    for (std::size_t i = sensitiveTargets.size(); i-- > 0;)
        if (sensitiveTargets[i]->GetInParent<ISensitive>().Get() != this)
            sensitiveTargets.erase(sensitiveTargets.begin() + static_cast<std::ptrdiff_t>(i));
    draggableIgnoreInterogations.Add<&ISensitive::ShouldIgnoreDraggable>(this);
}

Ref<ISensitive> ISensitive::GetSensitive(std::span<const Ref<Engine::Collider2D>> hits, int count,
                                         const std::function<bool(ISensitive&)>& shouldIgnore) {
    Ref<ISensitive> chosen;
    for (int i = 0; i < count && i < static_cast<int>(hits.size()); ++i) {
        const Engine::Collider2D* hit = hits[static_cast<std::size_t>(i)].Get();
        const Ref<ISensitive> candidate = hit ? hit->Owner().Get<ISensitive>() : nullptr;
        if (!candidate || (shouldIgnore && shouldIgnore(*candidate)))
            continue;
        if (!chosen || RenderUtilities::IsAInFront(*candidate->SortingGroup(), *chosen->SortingGroup()))
            chosen = candidate;
    }
    return chosen;
}

Ref<MWSensitiveTargetBase> ISensitive::GetTarget(const Ref<MWDraggableObject>& draggable) {
    // The test point is the target's position raised by yOffset: (3, 1.5) for a target at (3, 1)
    // with offset 0.5. IsDraggableInRadius measures from the same point, so under RaycastFromMouse
    // the distance is 0 and any positive radius passes.
    for (const Ref<MWSensitiveTargetBase>& t : sensitiveTargets)
        if (t && t->ShouldValidate(*this) && t->ValidateDraggable(draggable, t->WorldPosition() + Vec2{0, t->yOffset}))
            return t;
    return {};
}

bool ISensitive::ShouldIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position) {
    for (const Ref<MWSensitiveTargetBase>& t : sensitiveTargets)
        if (t && t->ShouldValidate(*this) && t->ValidateDraggable(draggable, position)) {
            // Moves an existing record to this target as a side effect of the question; before
            // EnterRegion there is no record and only the answer counts.
            if (HoveringData* d = GetHoverData(draggable))
                d->activeTarget = t;
            return false;
        }
    return !sensitiveTargets.empty();
}

void ISensitive::EnterRegion(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2 position) {
    const Engine::ObjectId id = KeyOf(draggable);
    auto it = PlaceOf(sensedObjects, id);
    // Inserting at the place the search gave keeps the order: id 5 goes before 8 in 3, 8.
    if (it == sensedObjects.end() || it->first != id)
        it = sensedObjects.insert(it, {id, {}});
    Sensed& s = it->second;
    // Entering again starts the record over, with hover time 0 and no target carried across.
    s = Sensed{draggable, {}};
    for (const Ref<MWSensitiveTargetBase>& t : sensitiveTargets)
        if (t && t->ShouldValidate(*this) && t->ValidateDraggable(draggable, position))
            s.data.activeTarget = t;
}

void ISensitive::HoldOverRegion(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2 position) {
    if (HoveringData* d = GetHoverData(draggable)) {
        // Grows by one frame's time per call, so it is right only when called once a frame.
        d->hoverTime += Engine::DeltaTime();
        d->pointerPosition = position;
    }
}

void ISensitive::LeaveRegion(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    const Engine::ObjectId id = KeyOf(draggable);
    if (const auto it = PlaceOf(sensedObjects, id); it != sensedObjects.end() && it->first == id)
        sensedObjects.erase(it);
}

void ISensitive::DragOverRegion(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}
void ISensitive::DropOverRegion(Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2) {}

bool SensitiveBlocker::ShouldBlockSensitive(ISensitive&) {
    return true;
}

MW_REGISTER(SensitiveTarget, Engine::NoBase) {
    type.Values({{"Socket", SensitiveTarget::Socket}, {"Hover", SensitiveTarget::Hover}}, true);
}

MW_REGISTER(ISensitive, IRequireOrderAndLayerUpdate) {
    type.Field<&ISensitive::eventCollider>("eventCollider").Private();
}

MW_REGISTER(SensitiveBlocker, Engine::Behaviour) {}

} // namespace Mirrowen::Core
