// The balloon stand in the yard opens the balloon game that waits high above the lawn: a tap sends the camera up
// to it and starts it, and its close button (or the back key, through the game's controller) brings the camera
// back down to the yard. While the game is open the yard does not slide, so that a drag over the sky pops
// balloons rather than carrying the camera away, and the house's interface steps aside as for every minigame.
#pragma once

#include <string>

#include "core/handles/ref_counter.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBalloonMinigameStartButton : public MWBehaviour {
public:
    Vec3 gamePos;                        // where the camera goes when the game opens
    Vec3 roomPos;                        // and when it closes
    Ref<Engine::SceneObject> game;       // the game's root, active only while it is open
    Ref<Core::ScriptableHandle> _hideUI; // held while the game is open: the location's interface hides

    bool IsOpen() const { return game && game->ActiveSelf(); }
    void OpenGame();
    void CloseGame();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCBalloonMinigameStartButton);
    void MoveCamera(Vec3 to);
    void ReleaseRoom();

    Ref<MWClickableObject> clickable;
    std::string currentRoom; // the room in view when the game opened; empty before
    Core::RefCounter::Handle uiHideHandle;
};

} // namespace Mirrowen::Locations
