// A test paper on a desk: a coloured pen held over it writes the grade in its colour, in place of the grade there.
// The pen's colour is read from its name: blue, red or yellow, in that order.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolWriteOnPaper : public MWBehaviour {
public:
    Ref<Engine::SceneObject> blueGrade, redGrade, yellowGrade;

protected:
    void WhenStarted() override;

private:
    void HoverArea_OnDraggableEnterRegion(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable);
    void Show(const Ref<Engine::SceneObject>& grade);

    Required<MWHovering> hoverArea{this};
};

} // namespace Mirrowen::Locations
