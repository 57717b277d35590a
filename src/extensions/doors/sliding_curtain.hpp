// The older curtain that follows horizontal drags by fixed steps; kept for rooms that still use it.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECurtainSliding : public Core::MWInteractive {
public:
    bool isLeft = true; // drawn towards smaller x
    Vec2 lastMousePosition;
    float speed = 0.05f;
    float minFloat = 0.2f, maxFloat = 1;
    float yScale = 1;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWECurtainSliding);
};

} // namespace Mirrowen::Extensions
