// The play corner's cube box. A cube dropped into the box goes on to the first free place of the row beside it; when
// the row is full the box keeps it, and as soon as a place of the row is emptied the box hands its first cube on.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPlaceCube : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> sockets; // the row, in order

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolPlaceCube);
    void HandleOnRecieved(Ref<MWDraggableObject> draggable);
    void HandleOnRemove();
    Ref<MWSocket> FirstEmpty() const;

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
