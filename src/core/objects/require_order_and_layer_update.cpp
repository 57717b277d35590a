#include "core/objects/require_order_and_layer_update.hpp"

#include "core/objects/carried_object.hpp"
#include "engine/object/made_together.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Core {

Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::SortingGroup() {
    if (!sortingGroup_) {
        sortingGroup_ = Get<Engine::SortingGroup>();
        if (!sortingGroup_)
            sortingGroup_ = AddSortingGroup();
    }
    return sortingGroup_;
}

// A group is added on first use, most often by a question of which object is in front while a thing is carried
// over them. Asking must not change how the object is drawn: were the group switched on, the object's pictures would
// be drawn as one at the group's order, under the pictures around them (a door drawn under its vehicle's body). So a
// group added to an object with pictures of its own is added switched off, and the pictures stay where they were;
// in comparisons it ranks all the same. It is switched on once its layer or order is set on purpose, except inside
// a figure or another sorted object (a doll's mouth), where the region ranks as one with no group of its own among
// the figure's regions (its hands) whatever is set. A carried thing keeps a working group: the place that holds it
// sorts it. So does a place that puts what it holds in order within its own group, outside a figure: what it holds
// is drawn with it, and a place whose group is off leaves what it holds to be sorted by someone else (shoes by the
// outfit they are worn with).
//
// The group is made with the objects of the rooms, in the room their load left in the block it filled last: while
// that holds room, as it mostly does, a group added on a thing's first spawn or a socket's first catch in play asks
// nothing of the heap.
Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::AddSortingGroup() {
    const Engine::MadeTogether together;
    Engine::SortingGroup& group = Owner().Add<Engine::SortingGroup>();
    if (!dynamic_cast<const ICarriedObject*>(this) && HasOwnPictures() && (!SortsWhatItHolds() || IsNested()))
        group.SetEnabled(false);
    return Ref<Engine::SortingGroup>(&group);
}

void IRequireOrderAndLayerUpdate::MakeRoomForSortingGroup() {
    if (!sortingGroup_ && !Get<Engine::SortingGroup>())
        Owner().ReserveComponents(Owner().Components().size() + 1);
}

bool IRequireOrderAndLayerUpdate::IsNested() const {
    const Engine::Transform* parent = GetTransform().Parent();
    return parent && (parent->Owner().GetInParent<Engine::SortingGroup>(true) ||
                      parent->Owner().GetInParent<IRequireOrderAndLayerUpdate>(true));
}

Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::SortingGroupToDraw() {
    const Ref<Engine::SortingGroup> group = SortingGroup();
    if (!group->Enabled() && !IsNested())
        group->SetEnabled(true);
    return group;
}

// Pictures of the object itself, not of things it holds (which have their own sorting).
// Walked in place, and no further than the first found.
bool IRequireOrderAndLayerUpdate::HasOwnPictures() const {
    bool found = false;
    Owner().VisitTree<Engine::Renderer>([&](const Engine::SceneObject& o) {
        o.EachComponent<Engine::Renderer>([&](Engine::Renderer& r) {
            found = found || r.GetInParent<IRequireOrderAndLayerUpdate>(true).Get() == this;
        });
        return !found;
    });
    return found;
}

const std::array<std::int32_t, 3>& IRequireOrderAndLayerUpdate::SortingLayerIdentifiers() {
    static const std::array<std::int32_t, 3> ids = {Engine::SortingLayer::NameToId("S_INTERACTIVE"),
                                                    Engine::SortingLayer::NameToId("S_DRAGGABLE"),
                                                    Engine::SortingLayer::NameToId("Default")};
    return ids;
}

void IRequireOrderAndLayerUpdate::UpdateSorting(int sortingOrder, SpriteLayer sortingLayer) {
    UpdateSorting(sortingOrder, SortingLayerIdentifiers()[static_cast<std::size_t>(sortingLayer)]);
}

void IRequireOrderAndLayerUpdate::UpdateSorting(int sortingOrder, std::int32_t sortingID) {
    const Ref<Engine::SortingGroup> group = SortingGroupToDraw();
    group->SetSortingOrder(sortingOrder);
    group->SetSortingLayerId(sortingID);
}

MW_ENUM(SpriteLayer, S_INTERACTIVE, S_DRAGGABLE, Default);

MW_REGISTER(IRequireOrderAndLayerUpdate, MWBehaviour) {
    type.Field<&IRequireOrderAndLayerUpdate::sortingGroup_>("sortingGroup").Private();
}

} // namespace Mirrowen::Core
