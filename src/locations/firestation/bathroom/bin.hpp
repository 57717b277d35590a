// The bin: a tap lifts the lid in half a second, and only the open bin takes rubbish; the next tap shuts it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationTrashCan : public MWInteractive {
public:
    static constexpr float ShutAngle = -40, OpenAngle = 11;

    Ref<Engine::Transform> canTop;
    Ref<MWSocket> trashSocket;
    Ref<Engine::AudioClip> sound;

    bool IsOpen() const { return isOpen; }
    bool IsMoving() const { return isPlaying; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationTrashCan);
    Routine OpenClose();
    void SetLid(float angle);
    void SetOpening(bool open);

    Ref<Core::MWAudioController> ac;
    bool isOpen = false, isPlaying = false;
    Held shut;
    RoutineSlot lid;
};

} // namespace Mirrowen::Locations
