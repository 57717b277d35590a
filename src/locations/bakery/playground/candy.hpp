// A candy the little pinata dropped: it is the child's to pick up while the game runs, and it is swept away before
// every save, so that no save ever holds it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDestroyGameObjectBeforeSave : public MWBehaviour {
protected:
    void WhenStarted() override { listening = true; }
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDestroyGameObjectBeforeSave);
    bool listening = false; // from its start: a hidden original that copies are made from stays
};

} // namespace Mirrowen::Locations
