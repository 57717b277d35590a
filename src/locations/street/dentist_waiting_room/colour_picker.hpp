// The waiting room's colour picker: a tap notes the colour shown under the finger once the frame is drawn, and a
// moment later a burst of particles of that colour comes out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetGetColor : public MWBehaviour {
public:
    Color resultColor{1, 1, 1, 1};
    float clickPosX = 0, clickPosY = 0;
    int xColor = 0, yColor = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetGetColor);
    void Clicked(Vec2 position);
    Routine CalculateColor();
    Required<MWClickableObject> clickable{this};
    RoutineSlot reading;
};

class MWCStreetOnClickChangePSColor : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Clicked();
    Routine ChangePSColor();
    Required<MWCStreetGetColor> getColorScript{this};
    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEInstantiateParticleSystem> inst{this};
};

} // namespace Mirrowen::Locations
