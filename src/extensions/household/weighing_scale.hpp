// A scale: whatever is put on it swings the pointer to a random angle from -30 to 50 degrees; empty, it is straight.
#pragma once

#include "core/objects/r_component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWeight : public MWBehaviour {
public:
    Core::RComponent rotateThis; // the pointer's transform

protected:
    void WhenStarted() override;

private:
    void Received();
    void Removed() { Point(0); }
    void Point(float degrees);
};

} // namespace Mirrowen::Extensions
