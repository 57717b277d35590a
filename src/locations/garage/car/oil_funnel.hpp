// The car's oil: the funnel socket under the bonnet, into which the oil can pours, and whether the oil is in order.
// Its first child shows the tester's ghost funnel; the tester's oil area is a child too.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarRepairTool;

class MWCGarageOilFunellSocket : public MWBehaviour {
public:
    bool oil = true;
    Ref<MWSocket> socket;
    Ref<MWCGarageCarRepairTool> car;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageOilFunellSocket);
    void Received();
};

} // namespace Mirrowen::Locations
