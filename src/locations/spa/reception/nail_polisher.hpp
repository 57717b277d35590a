// The nail polisher: with someone in its seat and a bottle of polish in its stand, the bottle's brush goes to the
// polisher's arm and paints for 2.5 s, in a motion that suits the sitter, while sparkles of the polish's colour
// shine at their right hand; then the brush goes back into the bottle. Babies get no polish. Taking the sitter out
// stops the painting at once, and a save finds the polisher idle.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaNailPolisher : public MWBehaviour {
public:
    static constexpr float paintTime = 2.5f;

    Ref<MWSocket> rightCharSock;       // the seat
    Ref<Engine::Transform> animParent; // carries the brush while painting
    Ref<Engine::Animator> anim;
    Ref<Engine::AudioClip> sound;
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the sparkles
    Ref<MWSocket> nailPolish;                               // the bottle's stand
    Ref<MWDraggableObject> currentNailPolisher;
    Ref<Engine::Transform> movingPart; // the brush

    bool Painting() const { return painting.IsRunning(); }
    void Reset();

protected:
    void WhenStarted() override;
    void WhenSaving() override { Reset(); }

private:
    void HandleBottleIn(Ref<MWDraggableObject> bottle);
    void HandleBottleOut() { currentNailPolisher = nullptr; }
    void HandleSitterIn();
    void HandleSitterOut() { Reset(); }
    Routine StartPainting();
    void BottleTouchable(bool on);

    Ref<MWAudioController> audContr;
    RoutineSlot painting;
    Held bottleOff;
};

} // namespace Mirrowen::Locations
