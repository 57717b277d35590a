// The photo booth: a doll put on its seat makes the curtain close, and open again a little later. While the curtain
// is shut on a doll, a photo comes out of the slot, gets a fresh picture from the booth's camera, waits a moment and
// slides out to the tray. A tap on the curtain takes a photo too when it leaves the curtain shut on a doll; taps come
// no closer than twice the curtain's frame time. The picture is the photo's own and is kept with it.
#pragma once

#include "core/objects/r_component.hpp"
#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWECurtainOpener;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallPhotoBooth : public Extensions::MWCMallPhoto {
public:
    Core::RComponent rClickable;                      // the curtain
    Ref<Core::MWClickSpawner> spawner;                // puts out the photos
    Ref<MWSocket> socket;                             // the seat
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the flash
    Vec2 moveTo;                                      // where a printed photo comes to rest, in the world
    Ref<Engine::AudioClip> sound;                     // a photo is put out
    Ref<Engine::AudioClip> photoPrintSound;           // a photo starts to slide out
    float duration = 1;
    float photoDelay = 1;
    float psDelay = 1;
    bool isOpen = false;
    float photoQualityMultiplier = 3;
    int counter = 0; // the last photo's sorting order, 0 to 99

    // A doll sits on the seat behind a shut curtain.
    bool isActive() const;
    void GenerateNewItem();
    void PutOnCd() { onCd = false; }

    bool OnCd() const { return onCd; }
    Ref<MWDraggableObject> InProgress() const { return inProgressPhoto; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCMallPhotoBooth);
    Routine StartUp();
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void Clickable_OnPointerUp();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> photo);
    void RequestPhoto();
    Routine Move(Ref<MWDraggableObject> photo);
    void SetSocket();
    static void SetZeroZ(Engine::Transform& target);
    Ref<Extensions::MWECurtainOpener> Opener() const;
    void AgreeOnCurtain();

    Ref<MWDraggableObject> inProgressPhoto;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWClickableObject> clickable;
    float cd = 0;
    bool onCd = false;
};

} // namespace Mirrowen::Locations
