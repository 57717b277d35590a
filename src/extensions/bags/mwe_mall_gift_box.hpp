// A gift box with a lid that a tap opens and closes. A thing dropped into the open box shrinks into it and the lid
// closes over it; opening the box again throws the thing out with a puff. Other containers, dolls, pets and piles
// stay out. Times are seconds.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
class MWDraggableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEClickObjectAnimation;
class MWEInstantiateParticleSystem;
using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWEMallGiftBox : public MWBehaviour {
public:
    Ref<MWSocket> socket;               // the box's inside
    Ref<MWEClickObjectAnimation> anim;  // lid frames: the first closed, the last open, each with a tap collider
    Ref<Core::MWClickableObject> click; // the lid's tap target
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
    MW_REFLECTED(MWEMallGiftBox);
    bool Refuses(Ref<MWDraggableObject> thing, Vec2 position);
    void LidTapped(Ref<MWBehaviour> sender, Vec2 position);
    void LidEnded(Ref<MWBehaviour> sender);
    void Received(Ref<MWBehaviour> sender, Ref<MWDraggableObject> thing);
    void BoxPooled(Ref<MWBehaviour> sender);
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
