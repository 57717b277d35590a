// The cabin's own places: the overhead compartment shrinks what it takes in, turns it the way its cabinet tag says
// and throws out what does not fit; the seat pocket keeps only magazines and books; the walkie-talkie holder shrinks
// what it takes in. Things get their own size back when they leave, or when the place itself goes.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportBaggageSocket : public MWResponse {
protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void WhenDestroyed() override;

private:
    Routine Fit(Ref<MWDraggableObject> object);
};

class MWCAirportMagazineSocket : public MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
};

class MWCAirportWalkieTalkieSocket : public MWResponse {
protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void WhenDestroyed() override;

private:
    Routine Shrink(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
