// Makes every renderer below its object sort as one, at the group's own layer, order and z; inside, they sort among
// themselves. Groups nest. A disabled group is as if absent: its renderers sort in the group outside it.
#pragma once

#include "engine/object/component.hpp"

namespace Mirrowen::Engine {

class SortingGroup : public Behaviour {
public:
    std::int32_t sortingLayerID = 0;
    int sortingOrder = 0;

    std::int32_t SortingLayerId() const { return sortingLayerID; }
    void SetSortingLayerId(std::int32_t id) { sortingLayerID = id; }
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    ~SortingGroup() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Mirrowen::Engine
