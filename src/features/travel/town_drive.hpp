// The drive through the family's town: a spot on the travel map whose tap opens the road-grid map over the game.
// A build whose content has no such scene shows no spot.
#pragma once

#include <string>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class GPSTownDrive : public MWBehaviour {
public:
    std::string sceneName = "overlays/RoadGridMap";
    Ref<MWClickableObject> button;

protected:
    void WhenStarted() override;

private:
    void Open();
    void Closed(const std::string& scene);
    MW_REFLECTED(GPSTownDrive);
    bool open_ = false;
};

} // namespace Mirrowen::Features
