#include "extensions/toolkit/tidies_the_floor.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

namespace {
constexpr const char* AttemptName = "AutoDestroy";
}

void MWEDraggableAutoDestroy::WhenStarted() {
    if (!draggable)
        Fill(draggable);
    lastUsed = Engine::Time();
    if (!draggable)
        return;
    draggable->OnPointerDown.Add<&MWEDraggableAutoDestroy::PickedUp>(this);
    draggable->OnGroundDroped.Add<&MWEDraggableAutoDestroy::Landed>(this);
    draggable->OnGroundPlaced.Add<&MWEDraggableAutoDestroy::Placed>(this);
    draggable->OnDestroyEvent.Add<&MWEDraggableAutoDestroy::LeftPlay>(this);
}

void MWEDraggableAutoDestroy::PickedUp(Engine::Vec2) {
    Engine::CancelInvoke(*this, AttemptName);
    lastUsed = Engine::Time();
}

// However it goes back to its pool (by this or by anything else), the waits of its last stay end with it: a late
// one would take the object out of its pool a second time, or out of play again soon after it comes back.
void MWEDraggableAutoDestroy::LeftPlay() {
    Engine::CancelInvoke(*this, AttemptName);
}

void MWEDraggableAutoDestroy::Landed(const Engine::Collision2D&) {
    ScheduleAttempt();
}

void MWEDraggableAutoDestroy::Placed(Ref<Engine::Collider2D>) {
    lastUsed = Engine::Time();
    ScheduleAttempt();
}

void MWEDraggableAutoDestroy::ScheduleAttempt() {
    Ref<Core::MWShareItem> share = Get<Core::MWShareItem>();
    if (!share || !share->IsFromThisGame())
        return;
    Engine::Invoke(*this, AttemptName, destroyDelay, [this] { Attempt(); });
}

void MWEDraggableAutoDestroy::Attempt() {
    if (!draggable)
        return;
    for (Engine::Transform* t = &GetTransform(); t; t = t->Parent())
        for (Engine::Component* c : t->Owner().Components())
            if (auto* filter = dynamic_cast<IAutoDestroyFilter*>(c); filter && !c->IsDestroyed())
                if (!filter->CanDestroy(*draggable)) {
                    Engine::Invoke(*this, AttemptName, destroyDelay, [this] { Attempt(); });
                    return;
                }
    draggable->DestroyMe();
}

MW_REGISTER(MWEDraggableAutoDestroy, Core::MWBehaviour) {
    MW_FIELDS(MWEDraggableAutoDestroy, destroyDelay, draggable)
}

} // namespace Mirrowen::Extensions
