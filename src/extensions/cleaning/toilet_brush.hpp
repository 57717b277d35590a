// A toilet brush: held in the toilet's scrubbing socket it slides up and down along the socket with the finger's
// vertical movement, never leaving the socket's height, and draws at the socket's depth.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEToiletBrush2 : public MWInteractive {
public:
    Core::SensitiveType socketTag; // the toilet's scrubbing socket

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEToiletBrush2);
    float mouseY = 0, prevMouseY = 0; // the finger's world y now and at the last scrubbing frame
};

} // namespace Mirrowen::Extensions
