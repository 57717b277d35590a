// The fridge's two doors. The magnets switch the fridge between its shut look (magnet places on the door shown,
// the inside closed to drops) and its open look; a frame of the door's animation drives them as it shows and hides;
// the outer door shuts the inner one with it.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Collider2D;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCHomeFridgeMagnets : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> fridgeSockets; // inside, each with a collider of its own
    std::vector<Ref<Engine::SceneObject>> magnetSocket;  // on the door
    float scale = 0.5f;                                  // the magnets' width while the door swings

    // On: the magnets show and the inside takes nothing; off: the other way round.
    void Activate(bool on);
    void ScaleDown();
    void ScaleUp();

protected:
    void WhenStarted() override;

private:
    std::vector<Ref<Engine::Collider2D>> socketColliders;
};

// On a frame of the door's animation: shown once as the door opens and once as it shuts.
class MWCHomeFridgeDoor : public MWBehaviour {
public:
    Ref<MWCHomeFridgeMagnets> magnetScript;
    bool open = false;

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
};

// On the outer door: a tap that shuts it while the inner door is open shuts the inner door too.
class MWCHomeFridgeDoorsHelper : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> innerDoor;

protected:
    void WhenStarted() override;

private:
    void HandleDoorClicked(Ref<MWBehaviour> sender, Vec2 position);
    void OuterOpened(Ref<MWBehaviour>) { isOuterDoorOpen = true; }
    void OuterClosed(Ref<MWBehaviour>) { isOuterDoorOpen = false; }
    void InnerOpened(Ref<MWBehaviour>) { isInnerDoorOpen = true; }
    void InnerClosed(Ref<MWBehaviour>) { isInnerDoorOpen = false; }

    MW_REFLECTED(MWCHomeFridgeDoorsHelper);
    Ref<Extensions::MWEClickObjectAnimation> outerDoor;
    bool isOuterDoorOpen = false, isInnerDoorOpen = false;
};

} // namespace Mirrowen::Locations
