// A wheel of the repair car: a carried thing that sits in one of the car's wheel sockets. Its tyre goes flat on a
// pothole or nails and shows so (the flat picture, smaller); the air pump held over the tyre snaps beside it and one
// stroke of its handle fills the tyre again. The pump is a carried thing whose first child holds the handle (child 1)
// and the gauge's needle (child 2).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCGarageCarWheel : public MWBehaviour {
public:
    bool isDeflated = false;
    Ref<Engine::Sprite> normal, deflated;
    Ref<Engine::SpriteRenderer> renderer;
    Ref<MWSocket> socket; // where the pump is held
    Ref<Engine::AudioClip> pumpSound, deflateSound;
    Ref<MWAudioController> pumpSoundCtrl, deflateSoundCtrl;
    Ref<MWDraggableObject> draggable;

    void Deflate();
    void Inflate();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarWheel);
    void ShowFlat();
    void PumpEnters(Ref<MWDraggableObject> pump, Vec2);
    void PumpLeaves(Ref<MWDraggableObject> pump, Vec2);
    Engine::Routine Pump(Ref<MWDraggableObject> pump);
};

// Where a pump's handle rests and the angles its gauge's needle shows, empty and full.
namespace AirPump {
constexpr Vec3 HandleRest{0.019f, 0.263f, 0};
constexpr float NeedleEmpty = -35, NeedleFull = 60;
} // namespace AirPump

} // namespace Mirrowen::Locations
