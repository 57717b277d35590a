// A saved reference to a shareable object, known by the number of its share information (the static object id, or
// the object id when there is none). AssignAll points every live reference at the share item now carrying its
// number.
#pragma once

#include <vector>

#include "core/objects/live_instances.hpp"
#include "core/objects/mw_share_item.hpp"

namespace Mirrowen::Core {

class RShareItem : public LiveInstances<RShareItem>::Link {
public:
    RShareItem() { Join(); }
    RShareItem(const RShareItem& other) : RShareItem() { *this = other; }
    RShareItem& operator=(const RShareItem& other) = default;

    bool IsAssigned() const { return static_cast<bool>(_shareItem); }
    const Ref<MWShareItem>& Target() const { return _shareItem; }
    // Takes the item's number; none clears the target and keeps the number.
    void SetTarget(MWShareItem* item);

    // Items that are none, done or without an identifier are left out; of two with one number the later wins.
    // References whose number no item carries keep their target.
    static void AssignAll(const std::vector<Ref<MWShareItem>>& items);

    Ref<MWShareItem> _shareItem;
    int ShareItemId = 0;
};

} // namespace Mirrowen::Core
