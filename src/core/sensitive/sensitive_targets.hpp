// Anchor points placed below a region that decide whether a carried object applies to them; an object received
// onto a target becomes its child.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sensitive/i_sensitive.hpp"
#include "core/tags/mw_tags_definitions.hpp"

namespace Mirrowen::Core {

class ISocketReceiver;

class MWSensitiveTargetBase : public MWBehaviour {
public:
    SensitiveTarget targets = SensitiveTarget::None;
    // An object received onto this target plays the socket's enter animation.
    bool animate = false;
    // The test point lies this far above the target.
    float yOffset = 0;
    // Around the test point; 0 takes every object wherever it is.
    float radius = 0.5f;

    // Every flag given is set.
    bool IsComppatibleWith(SensitiveTarget flags) const { return HasFlags(targets, flags); }
    // The target serves this kind of region.
    bool ShouldValidate(const ISensitive& region) const;
    virtual bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) = 0;
    // The carried objects on the target's object and below it (active ones).
    std::vector<Ref<MWDraggableObject>> DraggablesList() const;

protected:
    // Within radius of the test point, sensed as the object's sweep type says. Throws for an unknown sweep type.
    bool IsDraggableInRadius(Ref<MWDraggableObject> draggable, Vec2 pointer);

private:
    MW_REFLECTED(MWSensitiveTargetBase);
    bool Intersects(Vec2 circlePos, Vec2 boxSize, Vec2 boxPos) const;
};

// Takes the one object with this identifier.
class MWSimpleSensitiveTarget : public MWSensitiveTargetBase {
public:
    MWIdentifierHolder ID;
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) override;

private:
    MW_REFLECTED(MWSimpleSensitiveTarget);
};

// Takes objects that carry its tag, for sockets or hover regions. With discardLast, an object arriving onto it
// pushes out of the socket the objects already there.
class MWTaggedSensitiveTarget : public MWSensitiveTargetBase {
public:
    SensitiveType tagName;
    bool discardLast = false;
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) override;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWTaggedSensitiveTarget);
    void DiscardBeforeReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> incoming);
    Ref<ISensitive> parentSocket_;
};

} // namespace Mirrowen::Core
