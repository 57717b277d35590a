// A picture on the flower store's wall that hangs from its nail and swings to one side or the other at a tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingMovingPicture : public MWBehaviour {
public:
    static constexpr float Push = 100;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingMovingPicture);
    void Tapped();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
