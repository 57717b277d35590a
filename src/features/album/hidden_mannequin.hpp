// A mannequin that an album reward unlocks. Until its tag unlocks it waits out of the way; unlocked while the child
// plays, it appears on the floor of the room in view, several side by side; once something has been taken off it
// and the child moves to another room, it goes into the scrollable list of mannequins, where it stays from then on.
#pragma once

#include "core/objects/r_component.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Engine {
class Camera;
class EdgeCollider2D;
class SortingGroup;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWECharacterMannequin;
}

namespace Mirrowen::Features {

class HiddenMannequinScrollerBehaviour;

class UnlockButtonHiddenMannequin : public BaseUnlockButton {
public:
    enum class MannequinType : int { Adult = 0, Teen = 1, Kid = 2, Baby = 3 };

    Vec3 spawnPositionOffset;
    Ref<Engine::Camera> mainCamera;
    Ref<Extensions::MWECharacterMannequin> mannequin;
    bool toBeDestroyed = false;
    Ref<Engine::SortingGroup> sortingGroup;
    MannequinType mannequinType = MannequinType::Adult;
    bool isPlacedInScroller = false;
    Core::RComponent defaultParent; // where a locked mannequin's holder waits
    Core::RComponent scrollBehaviour;
    Ref<Engine::SceneObject> stand;

    // Where the n-th mannequin of a room appears: the middle, then 1.25 to the left, 1.25 to the right, 2.5 left...
    static float SpawnX(int n, float leftLimit, float rightLimit);

    bool ShouldBeUnlocked() override;
    void Clicked(Vec2) override {}
    void MoveButtonBackAndUnlock() override;
    void MoveButtonAndLock(bool moveToMenu) override;
    void Unlock(bool newState) override;
    void HideObject();
    Ref<Engine::EdgeCollider2D> GetFirstEdgeCollider() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(UnlockButtonHiddenMannequin);
    void OnRemovedObject();
    void RoomChanged();
    void ToTheList();
    bool followsRooms_ = false;
};

// Counts the mannequins that appeared in the room in view.
class HiddenMannequinManager : public MWBehaviour {
public:
    static inline Ref<HiddenMannequinManager> Instance;
    int numberOffMannequinsSpawned = 0;

    void MannequinSpawned() { ++numberOffMannequinsSpawned; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(HiddenMannequinManager);
    void RoomChanged() { numberOffMannequinsSpawned = 0; }
};

// Puts mannequins into the scrollable list of the room that holds them, adults alternately left and right.
class HiddenMannequinScrollerBehaviour : public MWBehaviour {
public:
    Core::RComponent scroller; // the scrollable list
    float placementDataOnUnlock = 1;

    void MoveMannequinToScroller(UnlockButtonHiddenMannequin& button);

private:
    MW_REFLECTED(HiddenMannequinScrollerBehaviour);
};

} // namespace Mirrowen::Features
