// The locks on prizes: a figure, or a thing, that stays out of play until its unlock tag opens (a wheel pocket, the
// gift shop, another app of the family). A locked prize figure waits on the shelf among the hidden ones; a locked
// prize thing is parked far above the rooms. When the tag opens, the lock plays its effect and goes, the figure can
// be taken from the shelf, and the thing drops into the room in view, or back where it stood. A room with no floor
// to drop onto keeps the thing parked until the next room that has one.
#pragma once

#include "core/objects/bottom_menu_hooks.hpp"
#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Engine {
class Camera;
}

namespace Mirrowen::Features {

// The lock on a figure; a plain hidden figure is always free.
class UnlockButtonHiddenCharacter : public BaseUnlockButton, public Core::IMenuFilterVisibility {
public:
    bool ShouldBeUnlocked() override { return true; }
    void Clicked(Vec2) override {}
    void MoveButtonAndLock(bool moveToMenu) override;
    void Unlock(bool showParticle) override;
    void Lock() override;
    virtual bool CanShow() const override;
    bool IsTagUnlocked() const { return objectTag && objectTag->IsUnlocked(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UnlockButtonHiddenCharacter);
};

// The lock on a figure won as a prize: free once its tag is unlocked.
class UnlockButtonHiddenGiftCharacter : public UnlockButtonHiddenCharacter {
public:
    bool ShouldBeUnlocked() override { return IsTagUnlocked(); }
    bool CanShow() const override { return IsTagUnlocked(); }
};

// What the two thing locks share: parking the thing, and a drop that waits for a room with a floor.
class PrizeThingLock : public BaseUnlockButton {
public:
    bool ShouldBeUnlocked() override { return objectTag && objectTag->IsUnlocked(); }
    void Clicked(Vec2) override {}
    void MoveButtonAndLock(bool moveToMenu) override;
    void MoveButtonBackAndUnlock() override;
    void Unlock(bool showParticle) override;
    // Whether the thing still waits for a room with a floor.
    bool DropPending() const { return dropPending; }

protected:
    static constexpr Vec3 ParkedAt{0, 900, 0};
    void WhenStarted() override;
    Ref<MWDraggableObject> Prize() const { return GetInParent<MWDraggableObject>(); }
    // Puts the thing into the room in view; false when there is no thing or no floor to put it on.
    virtual bool Drop() = 0;
    bool DropOn(Engine::SceneObject& floor, Vec3 at);

private:
    void RoomChanged();
    bool dropPending = false;
};

class UnlockButtonHiddenGiftObject : public PrizeThingLock {
public:
    Vec3 originalPosition; // where the thing stood at start

protected:
    void WhenStarted() override;
    bool Drop() override;

private:
    MW_REFLECTED(UnlockButtonHiddenGiftObject);
};

class UnlockButtonHiddenObject : public PrizeThingLock {
public:
    Vec3 spawnPositionOffset; // added to the drop point
    Ref<Engine::Camera> mainCamera;

protected:
    void WhenStarted() override;
    bool Drop() override;

private:
    MW_REFLECTED(UnlockButtonHiddenObject);
};

// A hidden gift that is a prize figure: the figure waits behind its lock, among the shelf's hidden ones, and the gift
// (a picture of her, for the choice screen) unlocks her tag for good when it is chosen or revealed again.
class GiftUnlockTag : public MWBehaviour {
public:
    Ref<ObjectUniqueTag> tag;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(GiftUnlockTag);
    void Revealed();
};

} // namespace Mirrowen::Features
