// The control room's chair: a tap on its lever lowers the seat, and the next raises it again, over a second.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFirestationChairLever : public MWBehaviour {
public:
    Ref<Engine::Transform> sit, sitsocket; // the seat, and the socket a doll sits in
    Ref<MWClickableObject> lever;
    bool isgoingup = false;
    float offset = 0.5f; // the height of one move
    Ref<Engine::AudioClip> sound;

    bool IsMoving() const { return move.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFirestationChairLever);
    void Pressed();
    Routine MovingAnimation();
    void Place(float f);

    Ref<Core::MWAudioController> ac;
    Held leverOff;
    Vec3 from[3]{}, to[3]{};
    RoutineSlot move;
};

} // namespace Mirrowen::Locations
