// A gift box with a lid that a tap opens and closes. A thing dropped into the open box shrinks into it and the lid
// closes over it; opening the box again throws the thing out with a puff. Other containers, dolls, pets and piles
// stay out. Times are seconds.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEClickObjectAnimation;

class MWEMallGiftBox : public MWBehaviour {
public:
    Ref<MWSocket> socket;              // the box's inside
    Ref<MWEClickObjectAnimation> anim; // lid frames: the first closed, the last open, each with a tap collider
    Ref<MWClickableObject> click;      // the lid's tap target
    Ref<Engine::AudioClip> putSound, getSound;
    Ref<MWEInstantiateParticleSystem> part; // the puff of a thing coming out

    bool IsOpen() const;
    bool IsAnimating() const { return isAnim; }
    // The tap colliders on again after a lid move.
    void SetEnabled();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    bool Refuses(Ref<MWDraggableObject> thing, Vec2 position);
    void LidTapped();
    void LidEnded();
    void Received(Ref<MWDraggableObject> thing);
    void BoxPooled();
    void SetTapColliders(bool on);
    void MoveLid();
    void PutIn(const Ref<MWDraggableObject>& thing);
    void TakeOut();
    void RewindLid();
    Engine::Routine LetFall(Ref<MWDraggableObject> thing);

    bool isAnim = false;
    Ref<MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
