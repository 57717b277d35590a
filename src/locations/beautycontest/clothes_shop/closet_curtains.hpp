// The clothes shop's closet curtains. Tapping either open curtain draws the curtains closed over the closet; tapping
// the closed curtains draws them open again. Taps while they travel are ignored. The scene starts them open. A save
// while they travel finishes the move first, so that no save holds curtains that nothing can tap.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestClosetCurtains : public MWBehaviour {
public:
    float moveDuration = 0.5f;
    // The pieces that travel, and where each rests when the curtains are closed (element i for piece i).
    std::vector<Ref<Engine::SceneObject>> movingCurtainsLeft, movingCurtainsRight;
    std::vector<Ref<Engine::Transform>> movingCurtainTargetPositionsLeft, movingCurtainTargetPositionsRight;
    // The curtains as they hang while the closet is open, and the tap area over the closed ones; each is tappable.
    Ref<Engine::SceneObject> staticCurtainLeft, staticCurtainRight, openCurtainsCollider;

    bool isMoving = false;

    void ClosingDone();
    void OpeningDone();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleCurtainsClose();
    void HandleCurtainsOpen();
    // Moves every travelling piece to its place; only the first left piece's arrival calls back.
    using Places = std::vector<Ref<Engine::Transform>>;
    void MoveAll(const Places& left, const Places& right, const char* done,
                 void (MWCBeautyContestClosetCurtains::*now)());
    Places OpenPlaces(const Ref<Engine::SceneObject>& curtain) const;
    bool closing = false; // the way the curtains travel while isMoving

    Ref<MWClickableObject> curtainLeftClickable, curtainRightClickable, curtainFullClickable;
};

} // namespace Mirrowen::Locations
