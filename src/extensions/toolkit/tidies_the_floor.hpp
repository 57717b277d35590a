// Tidies rooms: a thing of this game left lying on the floor for a long time (15 minutes by default) goes back to
// its pool. Things that came from the family's other apps stay for ever, and a filter on the object or above it may
// refuse, in which case it is asked again after the same delay. A pick-up starts the wait afresh.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

// Asked before a tidy-up takes an object; false keeps it (a planted seed, for one).
class IAutoDestroyFilter {
public:
    virtual ~IAutoDestroyFilter() = default;
    virtual bool CanDestroy(Core::MWDraggableObject& draggable) = 0;
};

class MWEDraggableAutoDestroy : public Core::MWBehaviour {
public:
    float destroyDelay = 900; // seconds
    Engine::Ref<Core::MWDraggableObject> draggable;

    // Game time of the last pick-up or placement.
    float LastUsed() const { return lastUsed; }
    void SetLastUsed(float t) { lastUsed = t; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDraggableAutoDestroy);
    void PickedUp(Engine::Vec2 position);
    void Landed(const Engine::Collision2D& collision);
    void Placed(Engine::Ref<Engine::Collider2D> collider);
    void LeftPlay();
    void ScheduleAttempt();
    void Attempt();

    float lastUsed = 0;
};

} // namespace Mirrowen::Extensions
