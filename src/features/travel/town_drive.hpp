// The drive through the family's town: a spot on the travel map whose tap opens the road-grid map over the game. Only
// a tap opens it: a finger that lands on the spot and moves on pans the map.
// A build whose content has no such scene shows no spot. While the drive is open it holds the location's interface
// hidden (the handle minigames hold too), so that no button of the room lies over the drive's own.
#pragma once

#include <string>

#include "core/handles/ref_counter.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class GPSTownDrive : public MWBehaviour {
public:
    std::string sceneName = "overlays/RoadGridMap";
    Ref<MWClickableObject> button;
    Ref<Core::ScriptableHandle> _hideUI; // may be none: the interface stays

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);
    void Released(Ref<MWBehaviour> sender, Vec2 position);
    void Open();
    void Closed(const std::string& scene);
    MW_REFLECTED(GPSTownDrive);
    bool open_ = false;
    Vec2 pressedAt_;
    bool pressed_ = false;
    Core::RefCounter::Handle hidden_;
};

} // namespace Mirrowen::Features
