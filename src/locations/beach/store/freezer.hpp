// The freezer's shelves: the ice creams and lollies inside show once its door has swung open, and hide again when
// it has swung shut.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachStoreFreezerShelves : public MWBehaviour {
public:
    Core::RComponent rAnim; // the freezer door
    std::vector<Core::RGameObject> shelves;

    bool Ready() const { return ready; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachStoreFreezerShelves);
    Routine Bind();
    void ShowShelves() { SetShelves(true); }
    void HideShelves() { SetShelves(false); }
    void SetShelves(bool shown);

    Ref<Extensions::MWEClickObjectAnimation> anim;
    std::vector<Ref<Engine::SceneObject>> myShelves;
    RoutineSlot bind;
    bool ready = false;
};

} // namespace Mirrowen::Locations
