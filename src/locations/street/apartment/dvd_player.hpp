// The apartment's DVD player and TV. A disc slides into the slot and the TV shows its two pictures in turn, each
// with its own tune, changing at every tap on the screen; a tap on the player ejects the disc. Without a disc a tap
// on the TV switches its no-disc picture on and off. A disc is known by the capitals "CD" in its name.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetDVDPlayer : public MWBehaviour {
public:
    Ref<MWSocket> dvdSocket;
    Ref<MWClickableObject> tvClickable, dvdClickable;
    Core::RGameObject wrongImage, image1, image2;
    Vec3 insidePoint;
    float waitBetweenImages = 0.5f;
    Ref<Engine::AudioClip> sound1, sound2;
    bool firstImage = true;
    bool hasDVD = false;
    bool rejectDVD = false;
    bool isOn = false;

    static bool IsDisc(const MWDraggableObject& item);
    void StartTV();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetDVDPlayer);
    void BeforeReceive(Ref<MWDraggableObject> item);
    void ClickedOnTv();
    void ClickedOnDVD();
    void RemovedCD();
    void ResetCDColl(bool value);
    void StopSounds();
    Routine ChangeImage();

    Ref<MWAudioController> sound1AC, sound2AC;
    Ref<Engine::BoxCollider2D> cdBoxCollider, tvBoxColl;
    RoutineSlot changing;
};

} // namespace Mirrowen::Locations
