// A region that reports carried objects held over it without taking them: a mouth a spoon is held to, a stain a
// sponge rubs, a paper a pen draws on. An object senses it only when it carries a hover tag equal to the region's.
#pragma once

#include "core/sensitive/i_sensitive.hpp"
#include "core/tags/mw_tags_definitions.hpp"

namespace Mirrowen::Core {

// What a carried object holds for one kind of hover region.
struct MWHoverTag {
    SensitiveType hoverTag;
};

class MWHovering : public ISensitive {
public:
    MWHovering() : ISensitive(SensitiveTarget::Hover) {}

    // Each event carries the sender the operation was given (the object passes itself) and the sensing point.
    DelegatePositionedDraggable OnDraggableHoldHover;
    SensitiveType hoverTag;
    DelegatePositionedDraggable OnDraggableDropOverRegion;
    DelegatePositionedDraggable OnDragOverRegion;
    DelegatePositionedDraggable OnDraggableEnterRegion;
    DelegatePositionedDraggable OnDraggableLeaveRegion;

    void DragOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void HoldOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void DropOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void EnterRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;
    void LeaveRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) override;

private:
    MW_REFLECTED(MWHovering);
};

} // namespace Mirrowen::Core
