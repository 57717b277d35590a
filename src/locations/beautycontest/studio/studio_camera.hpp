// The studio's photo stand. A doll stands on the spot before the backdrop; bring the toy camera over the stand and it
// flashes, the studio's own camera takes her picture, and the printer puts out a poster of it with the border the
// computer has chosen. The poster waits a moment in the slot, slides out and can then be carried to a frame. One
// poster is printed each time the camera comes, none while one is on its way, and none while nobody stands there.
#pragma once

#include <vector>

#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestComputerScreen;

class MWCBeautyContestPhotoCapture : public Extensions::MWCMallPhoto {
public:
    Ref<MWSocket> charStandArea;
    Ref<Core::MWClickSpawner> spawner;                            // the posters
    Vec3 movePosterBy;                                            // the slide out of the printer
    std::vector<Ref<Engine::Sprite>> posterOverlays, posterFolds; // by the computer's choice
    Ref<MWCBeautyContestComputerScreen> computerScreen;
    float duration = 1;   // seconds of the slide
    float photoDelay = 1; // seconds in the slot before it
    Ref<MWHovering> rHoverArea;
    Ref<Engine::AudioClip> printerSound;
    int counter = 0; // the last poster's sorting order, 0 to 99

    bool CanShoot() const { return canShoot; }
    Ref<MWDraggableObject> InProgress() const { return inProgressPhoto; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override { canShoot = true; }

private:
    MW_REFLECTED(MWCBeautyContestPhotoCapture);
    void HandleDraggableHover(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void CharStandArea_OnReceivedObject() { canShoot = true; }
    void CharStandArea_OnRemovedObject() { canShoot = false; }
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> poster);
    void TakePhoto();
    Routine Move(Ref<MWDraggableObject> poster);
    bool SomeoneStands() const;

    bool canShoot = false;
    Ref<MWDraggableObject> inProgressPhoto, generatedPoster, photoCamera;
};

} // namespace Mirrowen::Locations
