// The photograph corner: whoever stands before the camera is photographed. The camera is set to the height of the
// doll's body, the doll holds still, the flash goes off with the shutter and a picture comes out of the camera; it
// shows what the camera saw, is held a moment and slides out to the tray, and then the doll can be taken again. A new
// picture is taken at most every two seconds; a doll put there when no picture is coming can be taken at once.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPolicePhotograph : public Extensions::MWCMallPhoto {
public:
    static constexpr float Cooldown = 2, PictureScale = 0.35f;
    static constexpr int PictureSize = 126;

    Ref<Core::MWClickSpawner> spawner;                // the pictures
    Ref<MWSocket> socket;                             // the place before the camera
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the flash
    Vec2 moveTo;                                      // where a finished picture ends, in the world
    Ref<Engine::AudioClip> sound;                     // the shutter
    float duration = 1;
    float photoDelay = 1;
    Core::RGameObject cameraPic; // the camera, raised or lowered to the doll's body

    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> picture);
    void GenerateNewItem();
    void PutOnCd() { onCd = false; }
    // Every frozen doll is let go, with true; with false the doll is frozen.
    void ToggleCharacter(Ref<Extensions::MWECharacterController> doll, bool state);

    using MWCMallPhoto::Capture;
    void Capture(MWDraggableObject* draggable, float quality) override;

    bool OnCd() const { return onCd; }
    Ref<MWDraggableObject> InProgress() const { return inProgressPhoto; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCPolicePhotograph);
    struct Frozen {
        Ref<Extensions::MWECharacterController> doll;
        std::vector<Held> colliders;
    };
    Routine Move(Ref<MWDraggableObject> picture);
    void LetGo() { frozen.clear(); }

    float _cameraPositionChild = -1.5f;
    float _cameraPositionTeenager = -1;
    float _cameraPositionOthers = -0.5f;
    float _cameraDepth = -1.66f;
    Ref<MWDraggableObject> inProgressPhoto;
    struct Sliding {
        Ref<MWDraggableObject> picture;
        std::vector<Held> colliders;
    };
    std::vector<Sliding> sliding; // pictures untouchable until they are out
    bool onCd = false;
    int counter = 0;
    Ref<Extensions::MWECharacterController> character;
    std::vector<Frozen> frozen;
    TimedCall cooldown;
};

} // namespace Mirrowen::Locations
