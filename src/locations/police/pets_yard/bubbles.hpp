// The pets' wash: a wall of spots that a sponge lathers and a squeegee wipes. A sponge held over a spot makes bubbles
// there with a scrubbing sound; the squeegee drawn over it wipes the bubbles away with a squeak. Leaving a spot, or
// dropping anything over it, lets its bubbles go. The two sounds belong to the wall, so that moving from spot to spot
// does not start them again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

// The wall's two sounds, shared by its spots.
class MWCPoliceBubblesSound : public MWBehaviour {
public:
    static constexpr float SPONGE_LENGTH = 2.173f, SQUEEGEE_LENGTH = 3.419f;

    Ref<Engine::AudioClip> squeegSound, spongeSound;
    bool isPlayingSponge = false, isPlayingSqueegee = false;
    Ref<MWAudioController> ac, ac2; // sponge, squeegee

    void PlaySpongeSound();
    void PlaySqueegeeSound();
    void SpongeSoundStopped() { isPlayingSponge = false; }
    void SqueegeeSoundStopped() { isPlayingSqueegee = false; }

protected:
    void WhenStarted() override;
};

// One spot of the wall.
class MWCPoliceBubbles2 : public MWBehaviour {
public:
    static constexpr const char* SQUEEGEE = "0_cleaningTools_Squeegee";
    static constexpr const char* SPONGE = "2_cleaningtools_sponge";

    void StopParticles();
    void Hover_OnDraggableDropOverRegion();
    void Hover_OnDraggableLeaveRegion();
    void Hover_OnDraggableEnterRegion(Ref<MWDraggableObject> draggable, Vec2 position);
    void DragOverHover(Ref<MWDraggableObject> draggable, Vec2 position);
    void Draggable_OnPointerUp(Ref<MWBehaviour> sender);
    void StopSound(MWDraggableObject& draggable);

protected:
    void WhenStarted() override;

private:
    static bool Held(const MWDraggableObject& tool);
    void HearRelease(MWDraggableObject& tool);

    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWHovering> hover;
    Ref<MWCPoliceBubblesSound> bubblesSound;
    Vec2 dragPos;
};

} // namespace Mirrowen::Locations
