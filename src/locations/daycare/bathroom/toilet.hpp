// The bathroom's toilet. Its lid answers a tap with a sound; something taken out of the bowl flushes it, but only
// while the camera shows the bathroom, so that nothing flushes out of sight.
#pragma once

#include "locations/daycare/tap_sound.hpp"

namespace Mirrowen::Locations {

class MWCDaycareToiletSound : public DaycareTapSound {
public:
    Ref<Engine::AudioClip> sound;

protected:
    Ref<Engine::AudioClip> Clip() const override { return sound; }
};

class MWCDaycareRemoveFromToilet : public MWBehaviour {
public:
    static constexpr const char* Room = "BathRoom";

    Ref<Engine::AudioClip> flushSound;
    Ref<MWSocket> toiletSocket;

protected:
    void WhenStarted() override;

private:
    void HandleSocketRemove();
};

} // namespace Mirrowen::Locations
