/*
 * Keeps a single flag, isOn, and brings the figure's animation and music into line with it in
 * Apply. A tap flips the flag first and then applies it; a load applies the flag as it was kept,
 * one frame later.
 */
#include "locations/danceschool/ballet/ballerina.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolBallerinaFigure, MWBehaviour, sound, isOn);

void MWCDanceSchoolBallerinaFigure::WhenStarted() {
    audContr = KeptSound(*this, sound);
    clickable->OnPointerDown.Add<&MWCDanceSchoolBallerinaFigure::Clickable_OnPointerDown>(this);
}

// Dancing when isOn says so, still otherwise.
void MWCDanceSchoolBallerinaFigure::Apply() {
    if (isOn) {
        objAnim->PlayTheAnimation();
        if (audContr)
            audContr->Play();
    } else {
        Rewind(*objAnim);
        // Restore can come here for a figure that was still, so the sound may not be playing at
        // all.
        if (audContr && audContr->IsPlaying())
            audContr->Stop();
    }
}

Routine MWCDanceSchoolBallerinaFigure::Restore() {
    co_await NextFrame();
    Apply();
}

void MWCDanceSchoolBallerinaFigure::Clickable_OnPointerDown() {
    isOn = !isOn;
    Apply();
}

} // namespace Mirrowen::Locations
