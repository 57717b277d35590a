// The base of objects drawn by a sorting group of their own that keep its layer and order in step with where they
// are: carried objects, tappable objects and sensitive regions.
#pragma once

#include <array>
#include <cstdint>

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Core {

// The sorting layers by name, back to front of what rests in a room: resting objects, held objects, the default.
enum class SpriteLayer : std::uint8_t { S_INTERACTIVE, S_DRAGGABLE, Default };

class IRequireOrderAndLayerUpdate : public MWBehaviour {
public:
    // The object's sorting group, added to the object on first use when it has none.
    Ref<Engine::SortingGroup> SortingGroup();
    // Makes ready, before play, what adding that group on first use would take from the heap: its place in the
    // object's list of components. The group itself is not added, so nothing the object shows or saves changes.
    void MakeRoomForSortingGroup();
    int SortingOrder() { return SortingGroup()->SortingOrder(); }
    void SetSortingOrder(int order) { SortingGroupToDraw()->SetSortingOrder(order); }
    std::int32_t SortingLayerID() { return SortingGroup()->SortingLayerId(); }
    void SetSortingLayerID(std::int32_t id) { SortingGroupToDraw()->SetSortingLayerId(id); }

    // The engine's layer id of each SpriteLayer, in the enumeration's order.
    static const std::array<std::int32_t, 3>& SortingLayerIdentifiers();

    void UpdateSorting(int sortingOrder, SpriteLayer sortingLayer);
    void UpdateSorting(int sortingOrder, std::int32_t sortingID);

protected:
    // Whether the object puts what it holds in order within its own group (a socket).
    virtual bool SortsWhatItHolds() const { return false; }

private:
    MW_REFLECTED(IRequireOrderAndLayerUpdate);
    Ref<Engine::SortingGroup> AddSortingGroup();
    // The group, switched on when it is to draw the object at the layer and order about to be set.
    Ref<Engine::SortingGroup> SortingGroupToDraw();
    bool IsNested() const;
    bool HasOwnPictures() const;
    Ref<Engine::SortingGroup> sortingGroup_;
};

} // namespace Mirrowen::Core
