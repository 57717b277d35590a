// A socket that holds one pile of stackable things: a stackable of the same kind dropped there joins the pile
// already in the socket instead of lying beside it, one of another kind is refused, and plates put there are
// emptied first (what was on them goes back to its pool).
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPlate;

class MWEStackInSocket : public Core::MWInteractive {
public:
    Ref<MWSocket> socket;      // the socket on the same object
    int initialStackCount = 0; // the size of the socket's pile when last seen
    bool emptyPlates = true;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWEStackInSocket);
    bool Refuses(Ref<MWDraggableObject> thing, Vec2 position);
    void BeforeReceived(Ref<MWDraggableObject> thing);
    void EmptyPlates(MWDraggableObject& thing);
    static void EmptyPlate(const Ref<MWEPlate>& plate);
};

} // namespace Mirrowen::Extensions
