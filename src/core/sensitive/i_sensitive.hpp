// Regions that notice carried objects passing over them: sockets, which receive them, and hover regions, which
// only report them. While a finger holds an object, the object drives the enter, hold, drag, leave and drop of the
// frontmost region under it; the region keeps one record per object over it and picks, among the targets placed
// below it, the one that applies to that object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "core/objects/require_order_and_layer_update.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Core {

class MWSensitiveTargetBase;

// The region kinds a target serves.
enum class SensitiveTarget : std::uint8_t { None = 0, Socket = 1, Hover = 2 };
constexpr SensitiveTarget operator|(SensitiveTarget a, SensitiveTarget b) {
    return static_cast<SensitiveTarget>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlags(SensitiveTarget set, SensitiveTarget flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) == static_cast<std::uint8_t>(flags);
}

class ISensitive : public IRequireOrderAndLayerUpdate {
public:
    // One per object over the region: the target chosen for it, how long it has been held there (seconds), and
    // where it last was.
    struct HoveringData {
        Ref<MWSensitiveTargetBase> activeTarget;
        float hoverTime = 0;
        Vec2 pointerPosition;
    };
    struct Sensed {
        Ref<MWDraggableObject> draggable;
        HoveringData data;
    };
    // By the object's id, in id order; kept in one block that entering and leaving reuse.
    using SensedObjects = std::vector<std::pair<Engine::ObjectId, Sensed>>;

    // Whether to leave this object at this position out; the region's own veto is in it from creation.
    ObjectInterogation<Ref<MWDraggableObject>, Vec2> draggableIgnoreInterogations;

    HoveringData* GetHoverData(const Ref<MWDraggableObject>& draggable);
    float GetHoverTime(const Ref<MWDraggableObject>& draggable);
    SensedObjects& GetSensedObjects() { return sensedObjects; }
    // The kind of region this is, as targets serve it.
    SensitiveTarget Kind() const { return kind_; }

    // The frontmost region among the first count colliders, leaving out those shouldIgnore accepts; at equal depth
    // the earlier hit.
    static Ref<ISensitive> GetSensitive(std::span<const Ref<Engine::Collider2D>> hits, int count,
                                        const std::function<bool(ISensitive&)>& shouldIgnore);

    // The position is the sensing point the object passes: the pointer, or the object's bottom point.
    virtual void DragOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    virtual void HoldOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    virtual void DropOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    // The last target that takes the object becomes its target here, where the veto takes the first.
    virtual void EnterRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);
    virtual void LeaveRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    explicit ISensitive(SensitiveTarget kind = SensitiveTarget::None) : kind_(kind) {}
    // Derived regions call it first from their own.
    void WhenCreated() override;

    // The first target that takes the object at its own test point; none when no target does.
    Ref<MWSensitiveTargetBase> GetTarget(const Ref<MWDraggableObject>& draggable);
    // A region without targets never vetoes; one with targets takes only objects that one of them takes.
    bool ShouldIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);

    SensedObjects sensedObjects;
    std::vector<Ref<MWSensitiveTargetBase>> sensitiveTargets;
    Ref<Engine::Collider2D> eventCollider;

private:
    MW_REFLECTED(ISensitive);
    SensitiveTarget kind_;
};

// What an object in front of a region uses to hide it.
class ISensitiveBlocker {
public:
    virtual ~ISensitiveBlocker() = default;
    virtual bool ShouldBlockSensitive(ISensitive& sensitive) = 0;
};

// Hides every region behind it.
class SensitiveBlocker : public Engine::Behaviour, public ISensitiveBlocker {
public:
    bool ShouldBlockSensitive(ISensitive& sensitive) override;

private:
    MW_REFLECTED(SensitiveBlocker);
};

} // namespace Mirrowen::Core
