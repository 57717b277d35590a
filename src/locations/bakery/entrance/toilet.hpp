// The entrance's toilet. A tap on its lid opens or shuts the seat; a doll put on the open seat lets go of what she
// holds and takes nothing while she sits, the two lamps light, and after a few seconds the toilet makes its sound and
// then flushes. Taking her off puts the lamps out and stops what has not played yet.
#pragma once

#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryToilet : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> redButton1, redButton2;
    Ref<MWClickableObject> dhc; // the lid
    Ref<MWSocket> sock;         // the seat
    Ref<Engine::AudioClip> sound, flushSound;

    void PlaySounds();
    bool SoundsPending() const { return pending.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryToilet);
    void LidTapped();
    void Seated(Ref<MWDraggableObject> object);
    void Left(Ref<MWDraggableObject> object);
    void Lamps(bool on);
    void HandsOff(Extensions::MWECharacterController& doll);
    void OffScreen(Ref<MWBehaviour> sender);
    void BackOnScreen(Ref<MWBehaviour> sender);

    TimedCall pending;
    Engine::Held leftHand, rightHand;
};

} // namespace Mirrowen::Locations
