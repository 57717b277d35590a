// The party room's gift table starts with two gift boxes packed: each holds its toy, hidden, until a tap opens it.
// The packing is done once, on the room's first start; then this part goes.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingGiftBoxes : public MWBehaviour {
public:
    static constexpr float Lifetime = 2;

    Ref<MWDraggableObject> giftBox1, giftBox2, itemToWrap1, itemToWrap2;

    void DestroyMeNow();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingGiftBoxes);
};

} // namespace Mirrowen::Locations
