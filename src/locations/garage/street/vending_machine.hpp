// The street's drinks machine. Each can its spawner puts out drops into the tray with a clunk, tipping onto its side
// on the way, while the machine's frames play; a blocker covers the buttons until the child takes the can.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageVendingMachine : public MWBehaviour {
public:
    Ref<Engine::SceneObject> block;
    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<Engine::AudioClip> Sound;
    // World places of the can's drop: the chute's mouth, then the tray it rests in.
    Vec2 chutePosition{63.811f, 2.937f};
    Vec2 trayPosition{63.811f, 2.823f};

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageVendingMachine);
    void Spawned(Ref<MWDraggableObject> can);
    void Taken(Ref<MWBehaviour> sender);
    Routine Move(Ref<MWDraggableObject> can);
    Required<Core::MWClickSpawner> spawner{this};
    Ref<MWAudioController> SoundCtrl;
};

} // namespace Mirrowen::Locations
