// The park's seats for dolls. A seat (MWCBrisko1CharacterSit) sits down every doll below it when it starts, each
// time it is switched on and after each load; one with a hand blocker (MWCBrisko1HandDisabler) also empties the
// dolls' hands and keeps them shut while they sit. A bench of several seats (MWCBrisko1CharacterSitter) sits down
// every doll below its targets when a scene binding asks. A doll switched on stands up, so a seat switched on with
// its dolls sits them down again once the frame's switching is done.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Component;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// A socket's hand blocker: a doll it receives drops what she holds and her hands take nothing until she leaves.
class MWCBrisko1HandDisabler : public MWResponse {
public:
    void HandleReceivedItem(const Engine::Component& target);
    void HandleRemovedItem(const Engine::Component& target);

protected:
    void WhenEnabled() override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
};

class MWCBrisko1CharacterSit : public MWBehaviour {
protected:
    void WhenEnabled() override;
    void WhenStarted() override { SitAll(); }
    void WhenLoaded() override { SitAll(); }

private:
    void SitAll();
    Routine SitWhenAllAreOn();
};

class MWCBrisko1CharacterSitter : public MWBehaviour {
public:
    std::vector<Core::RGameObject> targets;

    void SitAllTarget();
};

} // namespace Mirrowen::Locations
