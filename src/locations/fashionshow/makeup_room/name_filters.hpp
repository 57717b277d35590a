// Places of the make-up room that sense only things whose name holds a given text (a bottle's stand takes back only
// its own colour). The one on a spawner also lets a thing that comes back show in the spawner's display at once.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESpawnerContentDisplay;
}

namespace Mirrowen::Locations {

class MWCFashionShowAllowSocketWithName : public MWBehaviour {
public:
    std::string allowDraggableWithName;

    bool IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowAllowSocketWithName);
    Ref<MWSocket> socket;
};

class MWCAllowSocketWithName : public MWBehaviour {
public:
    std::string allowDraggableWithName;

    bool IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2 position);
    void ResetDelay();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAllowSocketWithName);
    void HandleBeforeReceived();

    Ref<MWSocket> socket;
    Ref<Extensions::MWESpawnerContentDisplay> contentDisplay;
    float contentOldDelay = 0;
};

} // namespace Mirrowen::Locations
