// Two places of the bedroom. A shelf that takes only things whose names it knows; and the place under the rug,
// which keeps what is put there within its height: lifted onto its floor, pushed down under its top, and let fall
// when it is too tall to fit.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetNameSensitiveSocket : public MWBehaviour {
public:
    std::vector<std::string> names; // written in lower case

    bool CheckIfIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetNameSensitiveSocket);
    Required<MWSocket> socket{this};
};

class MWCStreetUnderRugSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleReceive(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
    Required<Engine::BoxCollider2D> coll{this};
};

// Asks for unused memory to be handed back every so many frames.
class MWCForceGarbageCollector : public MWBehaviour {
public:
    float frameCount = 30;
    int requests = 0; // asked so far

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(MWCForceGarbageCollector);
};

} // namespace Mirrowen::Locations
