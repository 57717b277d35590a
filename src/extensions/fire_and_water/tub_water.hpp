// The water of a tub, as a place that takes a bath duck: it is there only while the tub is full, and when the tub
// drains it drops what it holds and goes.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEGrandparentsSinkController;

class MWEDuckSwimmingArea : public MWBehaviour {
public:
    std::vector<Core::RComponent> bathtub; // objects with a sink controller
    Ref<MWEGrandparentsSinkController> sink;

protected:
    void WhenStarted() override;

private:
    void HandleFull() { Owner().SetActive(true); }
    void HandleEmptyingTub();
    Ref<MWSocket> sock;
};

} // namespace Mirrowen::Extensions
