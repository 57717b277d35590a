// The mission desk's air horn: held, it blares and turns toward the finger, its blast flashing as it swings; let go,
// it falls quiet.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationAirHorn : public MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SpriteRenderer> flash;
    float leastangle = 0; // the angle at the previous hold

    bool Sounding() const;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Ref<MWAudioController> ac;
};

// The telephone's two lamps: one lit while the receiver is off its cradle, the other while it rests there.
class MWCFireStationPhoneIndicators : public MWBehaviour {
public:
    Ref<Engine::SceneObject> indicatorOn, indicatorOff;

protected:
    void WhenStarted() override;

private:
    void HandleObjectReceived();
    void HandleObjectRemoved();
    void Show(bool off);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
