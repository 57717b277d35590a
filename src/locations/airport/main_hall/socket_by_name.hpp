// Two behaviours of a socket of the hall that treat what they meet by name (case sensitive containment): one lets
// things of a given name in whatever their size; the other turns each thing it takes to the angle listed for its
// name and throws out what it has no name for.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportOnBeforeReceiveByName : public MWBehaviour {
public:
    std::string nameToReceive;

protected:
    void WhenStarted() override;

private:
    void SocketEnter(Ref<MWBehaviour>, Ref<MWDraggableObject> item);
    void SocketExit(Ref<MWBehaviour>, Ref<MWDraggableObject> item);

    Required<MWSocket> socket{this};
};

class MWCAirportRotateInSocketByName : public MWBehaviour {
public:
    std::vector<std::string> namesList;
    std::vector<float> rotateList; // z angle in degrees for the name at the same place
    bool hasToDiscard = false;     // no name matched the last thing taken

protected:
    void WhenStarted() override;

private:
    void Receieved(Ref<MWDraggableObject> item);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
