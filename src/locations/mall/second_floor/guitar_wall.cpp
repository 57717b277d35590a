/*
 * Matches by object name on two levels: a thing's name picks its entry in items, and the names of
 * the sprite renderers below it pick the parts in childs. A received thing with an entry and a
 * hook is attached, and one without is discarded in the same call. Removal and discarding both
 * lead to Remove, which lays the parts back. Things already hanging at start are handed to the
 * socket once more.
 */
#include "locations/mall/second_floor/guitar_wall.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {
namespace {

// Each picture below the thing's pictures named like one of the parts.
template <class F>
void ForEachPart(MWDraggableObject& draggable, std::vector<MWCMallSocketPositions::Item>& parts, F f) {
    // A renderer that matches no part is left untouched, and several renderers of one name are all
    // handled.
    const Ref<MWSprites> sprites = draggable.Sprites();
    if (!sprites)
        return;
    for (const Ref<Engine::SpriteRenderer>& r : sprites->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        for (MWCMallSocketPositions::Item& part : parts)
            if (r->Owner().Name() == part.name)
                f(part, *r);
}

} // namespace

void MWCMallSocketPositions::Item::Attach(MWDraggableObject& draggable) {
    // The parent is set first, because the local position and rotation below are measured from the
    // hook. Only x and y go to zero; the local z stays, which keeps the thing's depth.
    Core::MWUtilities::SetParent(draggable, position.Get());
    Engine::Transform& t = draggable.GetTransform();
    t.SetLocalPosition({0, 0, t.LocalPosition().z});
    t.SetLocalRotation(Engine::Quat::Euler({0, 0, 0}));
    ForEachPart(draggable, childs, [](Item& part, Engine::SpriteRenderer& r) { part.Attach(r); });
}

void MWCMallSocketPositions::Item::Attach(Engine::SpriteRenderer& renderer) {
    // A part without a mark stays where it is on the thing.
    if (!position)
        return;
    Engine::Transform& t = renderer.GetTransform();
    const Vec3 mark = position->Position();
    // The mark gives x and y only: a mark at (2, 3, 5) and a part at depth -1 put the part at (2,
    // 3, -1).
    t.SetPosition({mark.x, mark.y, t.Position().z});
    t.SetLocalEulerAngles(position->EulerAngles());
}

// Only the parts are put back here; the thing's own parent and place are not touched.
void MWCMallSocketPositions::Item::Remove(MWDraggableObject& draggable) {
    ForEachPart(draggable, childs, [](Item& part, Engine::SpriteRenderer& r) { part.Remove(r); });
}

void MWCMallSocketPositions::Item::Remove(Engine::SpriteRenderer& renderer) {
    Engine::Transform& t = renderer.GetTransform();
    // The offset counts from the part's parent and has no depth, so the local z becomes 0 whatever
    // it was before.
    t.SetLocalPosition({offset.x, offset.y, 0});
    t.SetEulerAngles(rotation);
}

void MWCMallSocketPositions::WhenStarted() {
    thisSocket = Get<MWSocket>();
    Engine::StartRoutine(*this, TakeWhatHangs());
}

// What hangs there from the scene or a save is taken again, so that it sits on its hook.
Routine MWCMallSocketPositions::TakeWhatHangs() {
    // The socket is asked first, so a thing it refuses is not forced onto it.
    if (thisSocket)
        for (const Ref<MWDraggableObject>& d : Owner().GetAllInChildren<MWDraggableObject>())
            if (d && thisSocket->CanRecieve(*d))
                thisSocket->Receive(*d);
    co_await NextFrame();
}

MWCMallSocketPositions::Item* MWCMallSocketPositions::Contains(const std::string& name) {
    // The whole name must match, case included, and the first entry wins. The pointer leads into
    // items, so it must not be kept across a change of that list.
    for (Item& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

void MWCMallSocketPositions::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Item* item = Contains(draggable->Owner().Name());
    if (item && item->position)
        item->Attach(*draggable);
    else if (thisSocket)
        thisSocket->Discard(*draggable);
}

void MWCMallSocketPositions::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Remove(*draggable);
}

void MWCMallSocketPositions::OnDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Remove(*draggable);
}

void MWCMallSocketPositions::Remove(MWDraggableObject& draggable) {
    // A thing without an entry, such as a stranger just dropped, has no parts to lay back.
    if (Item* item = Contains(draggable.Owner().Name()))
        item->Remove(draggable);
}

MW_STRUCT(MWCMallSocketPositions::Item, name, position, childs, offset, rotation);
MW_COMPONENT(MWCMallSocketPositions, MWResponse, items);

} // namespace Mirrowen::Locations
