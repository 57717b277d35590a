// The roller coaster's seats. The ride's clip moves them from parent to parent ("seat parent x y z") and seats the
// riders they hold; with resetOnLoad every seat goes back under its authored parent at its authored place after each
// load, wherever the ride left it. A rider thrown out of a seat stands up; a seat switched on seats whoever is in it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SocketPositioning : public MWBehaviour {
public:
    struct DefaultState {
        Ref<Engine::Transform> parent;
        Vec3 position{}; // local to that parent
    };

    std::vector<Ref<MWSocket>> sockets;
    std::vector<Ref<Engine::Transform>> possibleParents;
    bool resetOnLoad = false;

    // "socket parent x y z": five fields split at single spaces, the coordinates with a decimal point whatever the
    // device's language. Anything else changes nothing.
    void SetSocketPosition(std::string_view input);
    void SetSocketPosition(MWSocket& socket, Engine::Transform* parent, Vec3 position);
    void SitCharactersInSocket(MWSocket* socket);
    void SitCharactersInAllSocket();
    void SitCharactersInSocketByIndex(int index);
    void ResetToDefault();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    std::vector<std::pair<Ref<MWSocket>, DefaultState>> defaultStates;
};

// A seat's socket response: what it throws out stands up.
class MWCBrisko1CharacterDiscard : public MWResponse {
protected:
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
};

// The same, and each time it is switched on every character below it sits down, in the bottom menu too. A doll
// stands up as she is switched on, after the seat above her: they sit down in the next frame.
class MWCBrisko1CharacterReceive : public MWCBrisko1CharacterDiscard {
protected:
    void WhenEnabled() override;

private:
    Routine SitEveryone();
    RoutineSlot sitting;
};

} // namespace Mirrowen::Locations
