// What a hospital bed's place does for whoever it takes: it lays each doll where a doll of her size lies best (a baby
// of either kind where babies lie), and it rinses off the shampoo bubbles of a doll still foamy from the bath.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSetCharacterInSocket : public MWBehaviour {
public:
    Vec2 adultMaleOffset, adultFemaleOffset, teenMaleOffset, teenFemaleOffset, kidMaleOffset, kidFemaleOffset,
        babyOffset;

    void HandleRecieve(Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;

private:
    Ref<MWSocket> socket;
};

class MWCRemoveBedBubbles : public MWBehaviour {
public:
    void HandleAdd(Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;

private:
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
