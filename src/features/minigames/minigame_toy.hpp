// A thing in a room that opens a minigame when tapped.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/minigame_link.hpp"

namespace Mirrowen::Features {

class MinigameToy : public MWBehaviour {
public:
    Ref<MinigameData> minigame;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameToy);
    void Tapped();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Features
