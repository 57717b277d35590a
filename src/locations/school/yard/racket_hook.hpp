// A hook of the court's racket locker: a racket carried over it hangs there however big it is, while anything else
// bigger than the hook is turned away as usual.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolRacketsGoBack : public MWBehaviour {
public:
    std::string draggableEnters; // found in the lower-case name of what may hang here, so written in lower case

protected:
    void WhenStarted() override;

private:
    void Socket_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> item);
    void Socket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> item);
    bool Fits(const MWDraggableObject& item) const;

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
