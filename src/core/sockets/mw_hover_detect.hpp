// A second hover sensor on a carried object: while the object is held it looks for hover regions around a chosen
// point of it (the tip of a brush, the bowl of a spoon) rather than where the object itself senses, and raises its
// own enter, exit, hold and drag events. It skips the regions the object would skip, and a region hidden by an
// input object drawn in front of it that does not share its parent. Enter and exit are raised on every change of
// the front region, also when the region they carry is none (handlers must accept none). The current region and its
// time stay after the release, until the next hold frame finds something else.
#pragma once

#include "core/clicking/mw_interactive.hpp"

namespace Mirrowen::Core {

class MWHoverDetect : public MWInteractive {
public:
    Ref<Engine::Transform> targetPoint; // where the regions are searched around
    float castRadius = 0.1f;            // world units, 0.05 to 0.5

    DelegateHovering OnOverHoverEnter; // with the new current region
    DelegateHovering OnOverHoverExit;  // with the previous one
    DelegateHovering OnOverHoverHold;  // every hold frame over the same region
    DelegateHovering OnOverHoverDrag;  // when the finger moves over the current region

    // Seconds over the current region.
    float HoverTime() const { return hoverTime; }
    void CallOnOverHoverHold(Ref<MWHovering> hover);

protected:
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWHoverDetect);
    Ref<MWHovering> currentHovering;
    float hoverTime = 0;
};

} // namespace Mirrowen::Core
