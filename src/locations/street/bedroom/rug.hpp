// The bedroom's rug over the hidden door. A tap rolls it up or lays it flat (its own tap animation), and whatever lay
// on the surface that goes away falls; a tap on the hidden door under the rolled rug opens or shuts it, and while it
// stands open the rug cannot be laid back. Their states are their animations' frames, which the save keeps.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCStreetBedroomRugColliderHandler : public MWBehaviour {
public:
    Ref<Engine::SceneObject> aboveRugCollider; // the surface on the flat rug
    Ref<Engine::SceneObject> belowRugCollider; // the floor under the rolled rug
    Ref<Extensions::MWEClickObjectAnimation> hiddenDoor;
    Ref<Engine::SceneObject> hiddenDoorCollider; // the surface of the shut hidden door

    bool open = false;             // the rug is rolled up
    bool hiddenDoorOpened = false; // the hidden door stands open

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetBedroomRugColliderHandler);
    void TakeState();
    void OnClicked();
    void ClickedHiddenDoor();
    Routine DoStuff();
    Routine DoStuff2();

    Required<Extensions::MWEClickObjectAnimation> anim{this};
    Required<MWClickableObject> clickable{this};
    Ref<MWClickableObject> hiddenDoorClickable;
};

} // namespace Mirrowen::Locations
