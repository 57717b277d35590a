// The workshop's filing cabinet: what it takes is stacked at its places in turn, and when one thing is taken out
// the things above close up, each to the place of its turn.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageFileCabinet : public MWBehaviour {
public:
    std::vector<Vec2> listOfPos; // world places, in filling order
    int numOfMatresses = 0;

    const std::vector<Ref<MWDraggableObject>>& Stack() const { return listOfMat; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCGarageFileCabinet);
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);
    void TakeStock();
    void PlaceAt(MWDraggableObject& object, int index);
    Required<MWSocket> socket{this};
    std::vector<Ref<MWDraggableObject>> listOfMat;
};

} // namespace Mirrowen::Locations
