// Two ways to keep unwanted things off a socket: by what they are (any thing carrying a component of a listed kind,
// a doll's controller for instance), or by who they are (only the things that started out on a given shelf, and
// the identifiers listed). What a filter keeps out does not notice the socket at all.
#pragma once

#include <string>
#include <vector>

#include "core/sockets/mw_response.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallSocketIgnore : public Core::MWResponse {
public:
    Ref<MWSocket> socket; // the socket on the same object when unset
    std::vector<std::string> ignoreComponent;

    bool IgnoreThis(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;
};

class MWCMallDraggableFilter : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Ref<Engine::Transform> objectsParent; // what lies below it at start is let in, wherever it goes later
    std::vector<int> id;

    bool IgnoreThis(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
