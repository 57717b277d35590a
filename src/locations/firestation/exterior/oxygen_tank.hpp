// First aid: the oxygen tank whose mask hangs on its hose (the same mask as the hospital's, which keeps to its own
// room and draws its hose unclamped), a place on a doll's face where a mask fits, and the heart-rate monitor that
// beeps at each press while a doll lies on the ambulance's stretcher.
#pragma once

#include "locations/behaviour.hpp"
#include "locations/shared/hospital_mask.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationOxygenTank : public MWCHospitalMask {};

class MWCFireStationCharMask : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWDraggableObject> object);

    Required<MWSocket> maskSocket{this};
};

class MWCFireStationHeartRateMonitor : public MWBehaviour {
public:
    Ref<MWSocket> ambulanceSleep;
    Ref<Engine::AudioClip> sound;
    bool isOn = false;
    Ref<MWClickableObject> button;
    Ref<MWDraggableObject> currentChar;

    bool Beeping() const;

protected:
    void WhenStarted() override;

private:
    void Pressed();
    void LaidDown(Ref<MWDraggableObject> object);
    void PatientTouched();
    void Removed();
    void Silence();

    Ref<MWAudioController> ac;
    Ref<Extensions::MWEObjectAnimation> screen;
};

} // namespace Mirrowen::Locations
