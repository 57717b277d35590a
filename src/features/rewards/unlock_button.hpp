// The lock on a locked figure, wearable or object: a button that sits on the thing while its unlock tag is locked,
// keeps the thing from being picked up, and goes with an effect and a sound the moment the tag unlocks. A tag that
// locks again (a timed unlock that ran out) brings the button back. The button is grey while it cannot be used.
// What a tap on it does is the business of the kind of lock: an advert, a hidden gift, a wheel pocket.
#pragma once

#include <string>

#include "engine/object/event.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Features {

class BaseUnlockButton : public MWBehaviour {
public:
    std::string _initialGame; // the app in which the button was first set up; empty until then
    bool isUnlocked = false;
    Ref<ObjectUniqueTag> objectTag;
    bool shouldMoveToMenu = true; // on a figure: cleared at the first unlock
    Ref<Engine::Sprite> availableSprite, grayedSprite;
    bool isAtCharacterFeetPosition = false;
    Vec3 customLocalPosition;
    Ref<Engine::AudioClip> characterUnlockSound;
    Ref<Engine::SpriteRenderer> spriteState;
    bool isInteractable = false;
    Ref<MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> box2D;

    // At every refresh of the state, with the new one.
    Engine::Event<bool> OnUnlockedStateChanged;

    // The unlock sound last started, shared by every lock: a new one starts only when that one has ended.
    static inline Ref<MWAudioController> _controller;

    // Stores the running app's identifier first when unset.
    const std::string& InitialGame();
    bool CheckInitialGame();
    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool value) { isUnlocked = value; }

    virtual bool ShouldBeUnlocked();
    virtual void Clicked(Vec2 position) = 0;
    // The unlocked pose: the button gone, the thing free.
    virtual void MoveButtonBackAndUnlock();
    // The locked pose: the button on the thing, the thing held fast. moveToMenu is for the kinds that send a figure
    // back to the bottom menu.
    virtual void MoveButtonAndLock(bool moveToMenu);
    virtual void RefreshInteractState();
    virtual bool CanInteract();
    virtual void PlayParticleEffect();
    virtual void Unlock(bool showParticle);
    virtual void Lock();

    // Applies the tag's state: locked to unlocked plays the effect and sound; unlocked to locked puts the button back.
    void RefreshState();
    // A figure under the button goes to the bottom menu.
    void MoveToMenu();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Extensions::MWECharacterController> CharacterOnParent() const;

private:
    MW_REFLECTED(BaseUnlockButton);
    void DoRefresh() { RefreshState(); }
    void Instance_onRoomChanged() { RefreshInteractState(); }
    void HandleTap(Vec2 position) { Clicked(position); }
    Ref<Engine::BoxCollider2D> FindBox() const;

    Held _lockedCollider;  // the thing's drag collider, off while locked
    Held _parentClickable; // a tappable parent's collider, off once unlocked
};

} // namespace Mirrowen::Features
