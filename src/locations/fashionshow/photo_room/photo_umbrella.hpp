// The photo umbrella: a tap opens or closes it, and its pull string, pulled down and let back up, switches its lamp
// while it is open. Closing the umbrella puts the lamp out. The wig stand beside it lets a wig taken off it rest on
// shelves and the floor again.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowUmbrellaString;

class MWCFashionShowPhotoUmbrella : public MWBehaviour {
public:
    Ref<Engine::SceneObject> stringSwitch, lightt, umbrellaOn, umbrellaOff;
    bool isOn = false; // open
    Ref<Engine::AudioClip> open, close;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowPhotoUmbrella);
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> openAudContr, closeAudContr;
};

class MWCFashionShowUmbrellaString : public MWBehaviour {
public:
    Ref<Engine::SceneObject> umbrellaStatus, lightOn;
    bool isOn = false; // the lamp is on
    Ref<Engine::AudioClip> goingOn, goingOff;

    void MoveStringBack();
    void EnableBoxColl();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCFashionShowUmbrellaString);
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> bxcl;
    Ref<MWAudioController> contrOn, contrOff;
    Held deaf;
};

class MWCFashionActivateWigSupportcoll : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionActivateWigSupportcoll);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> wig);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
