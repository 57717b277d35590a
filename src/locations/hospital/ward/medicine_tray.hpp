// The medicine tray on the bedside: it gives each of up to four things a fixed place on it, drawn from the back to
// the front, and after a start it turns the things of chosen kinds back to how the tray holds them.
#pragma once

#include <map>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCustomSocketPosition : public MWBehaviour {
public:
    std::vector<Vec2> pos; // the local place of each of the four places

    int GetValue(int id) const;
    int GetFirstPlace() const;
    void UpdateSocketOrder();
    int Holder(int place) const { return list.at(place); }

protected:
    void WhenStarted() override;

private:
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void SetOrder(MWDraggableObject& draggable, int place);

    Ref<MWSocket> socket;
    std::map<int, int> list{{0, 0}, {1, 0}, {2, 0}, {3, 0}}; // place: the identifier of what lies there, 0 free
    TimedCall reorder;
};

class MWCFixLoadRotate : public MWBehaviour {
public:
    std::vector<int> ids; // the kinds it turns back

protected:
    void WhenStarted() override;

private:
    void Fix();

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
