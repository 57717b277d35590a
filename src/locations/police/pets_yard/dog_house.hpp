// The dog house. Its door is locked by a sliding latch with a padlock: tapping the latch slides it aside with a
// click, after which a tap on the house hides latch and padlock and swings the door open. Closing the door again
// locks the house by itself (a clack, the latch back, the padlock shown). A restart shows the door as it was left.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceDogHouse : public MWBehaviour {
public:
    static constexpr float LATCH_ASIDE = 2.508f, LATCH_SPEED = 4;
    static constexpr int OPEN_DOOR_CHILD = 2;

    Ref<Engine::SceneObject> screw;  // the latch
    Ref<Engine::SceneObject> locker; // the padlock
    Ref<MWClickableObject> unlock;
    Ref<Engine::BoxCollider2D> doorBoxCl; // the shut door's touch area
    Ref<Engine::AudioClip> lockSound, unlockSound;
    bool doorOpened = false;
    bool beforeOpen = false; // unlocked and not yet opened

    void BeforeOpen();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Unlock_OnPointerDown();
    void DoorOpen();
    void Anim_onEndAnimReached();
    void Anim_onStartAnimReached();
    void Lock(bool withSound);
    void SetHouseColliders(bool enabled);
    void SetOpenDoorCollider(bool enabled);
    void ShowLock(bool shown);

    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWClickableObject> clickable;
    Vec3 screwInitialPos;
    Ref<MWAudioController> ac, ac2;
};

} // namespace Mirrowen::Locations
