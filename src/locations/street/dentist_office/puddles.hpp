// The puddles under the dentist's taps: a tap run with no glass under it spreads its puddle, and the next turn of
// the tap, or a glass put under it, dries the puddle up again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCStreetPuddleBase : public MWBehaviour {
public:
    Ref<MWClickableObject> button;
    Ref<MWSocket> glassSocket;
    Ref<Engine::Transform> puddle;
    float fillTime = 1, decayTime = 2;
    bool isOn = false;
    Ref<Extensions::MWEWaterFiller> waterController;

protected:
    void WhenStarted() override;
    virtual Routine Phases(bool turningOn, Vec3 startPosition, Vec3 startScale) = 0;
    static Routine Blend(float duration, std::function<void(float)> step);

private:
    MW_REFLECTED(MWCStreetPuddleBase);
    void HandleClick();
    void OnSocketReceive();
    Routine PlayAnim();
    RoutineSlot anim;
};

class MWCStreetAnotherPuddle : public MWCStreetPuddleBase {
public:
    float yTop = 0, yBot = 0;

protected:
    Routine Phases(bool turningOn, Vec3 startPosition, Vec3 startScale) override;

private:
    MW_REFLECTED(MWCStreetAnotherPuddle);
};

class MWCStreetVerticalPuddle : public MWCStreetPuddleBase {
public:
    float yScale = 1;

protected:
    Routine Phases(bool turningOn, Vec3 startPosition, Vec3 startScale) override;

private:
    MW_REFLECTED(MWCStreetVerticalPuddle);
};

} // namespace Mirrowen::Locations
