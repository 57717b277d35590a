// A toilet brush: held in the toilet's scrubbing socket it slides up and down along the socket with the finger's
// vertical movement, never leaving the socket's height, and draws at the socket's depth.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEToiletBrush2 : public Core::MWInteractive {
public:
    Core::SensitiveType socketTag; // the toilet's scrubbing socket

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnOverSocketHold(Ref<MWBehaviour>, Ref<Core::MWSocket>) override;
    void OnOverSocketExit(Ref<MWBehaviour>, Ref<Core::MWSocket>) override;

private:
    MW_REFLECTED(MWEToiletBrush2);
    float mouseY = 0, prevMouseY = 0; // the finger's world y now and at the last scrubbing frame
};

} // namespace Mirrowen::Extensions
