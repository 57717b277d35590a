// The playground's bench and swing. The bench seats each doll at its own place: a grown-up at the back, a child in
// the middle, a baby at the front, as the scene sets them. On the swing a doll holds the ropes: whatever it held
// drops, and its hands take nothing until it gets off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCharCustomSocketPositions : public MWBehaviour {
public:
    bool setAdults = true, setTeens = true, setKids = true, setBabies = true;
    Vec2 adultsPositions, teensPositions, kidsPositions, babiesPositions;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCharCustomSocketPositions);
    void Received(Ref<MWDraggableObject> object);

    Required<MWSocket> socket{this};
};

class MWCCharHandDisabler : public MWBehaviour {
public:
    Ref<MWSocket> socket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCharHandDisabler);
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
