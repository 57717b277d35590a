// A painting on the wall that swings when tapped: a quarter of its swing to one side, half to the other, a quarter
// back to where it hung. A tap while it swings does nothing; a save hangs it straight first.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestSwingPainting : public MWInteractive {
public:
    Ref<Engine::SceneObject> itemToSwing;
    float totalDuration = 1;                        // seconds of a whole swing
    float minimumRotation = 0, maximumRotation = 0; // degrees about z at the two ends
    bool canClick = true;

    void SwingToLeft();
    void SwingToRight();
    void SwingBackToOriginal();
    void SwingingDone() { canClick = true; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCBeautyContestSwingPainting);
    void SwingTo(Vec3 angles, float seconds, const char* then);

    Vec3 originalRotation, minRotation, maxRotation;
};

} // namespace Mirrowen::Locations
