/*
 * Keeps the list of things a socket holds and moves them in and out of it. The shorter Receive
 * overloads end in the long one, which checks the object, lists it, parents it and either places
 * it at once or hands it to an enter routine. Remove, ForceRemove and Discard all pass through
 * RemoveFromList. Two tables keyed by object id hold the enter routine and its goal, so that a
 * removal, a new receive or a save can cut the motion short. StartStep runs once per socket and
 * takes in the objects already lying in it.
 */
#include "core/sockets/mw_socket.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/event_helpers.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/shape_geometry.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

namespace {

// An object's entry in one of the sockets' tables is dropped with its node kept for the next one made: a thing given
// to a socket again and again, as a pool's things are, asks nothing of the heap once the table has grown.
template <class Map>
std::vector<typename Map::node_type>& SpareNodes() {
    // One list for each table type, shared by all sockets. With room for 64 nodes from the start,
    // giving a node back does not grow the list until more than that lie spare.
    static std::vector<typename Map::node_type> spare = [] {
        std::vector<typename Map::node_type> made;
        made.reserve(64);
        return made;
    }();
    return spare;
}
// Nodes made ahead, before play, for as many objects as one socket takes.
template <class Map>
void MakeSpareNodes(std::size_t count) {
    auto& spare = SpareNodes<Map>();
    // Tops the shared list up instead of adding count nodes each time, and stops at 16. With 10
    // spare and a count of 30, six are made.
    while (spare.size() < std::min<std::size_t>(count, 16)) {
        // A node handle with content can only be had by taking it out of a map, so each one is
        // made in a throwaway map under the key 0; EntryOf writes the real key later.
        Map made;
        made.try_emplace(0);
        spare.push_back(made.extract(0));
    }
}
template <class Map>
void DropEntry(Map& map, Engine::ObjectId id) {
    // An id without an entry gives an empty handle, so dropping twice does no harm. The old value
    // stays alive inside the spare node: dropping an entry does not stop a routine, and callers
    // stop it first.
    if (typename Map::node_type node = map.extract(id))
        SpareNodes<Map>().push_back(std::move(node));
}
// The entry of an object, to be set at once.
template <class Map>
typename Map::mapped_type& EntryOf(Map& map, Engine::ObjectId id) {
    // A new entry may come from a recycled node and still hold another object's value, so the
    // result must be assigned before it is read.
    if (const auto it = map.find(id); it != map.end())
        return it->second;
    auto& spare = SpareNodes<Map>();
    if (spare.empty())
        return map[id];
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    // The key can be changed only while the node is outside a map.
    node.key() = id; // its value the caller sets
    return map.insert(std::move(node)).position->second;
}

bool IsDefaultTag(const SensitiveType& tag, std::initializer_list<DefaultSocketTags> names) {
    return std::any_of(names.begin(), names.end(), [&](DefaultSocketTags d) { return tag.IsEqual(d); });
}

// The collider's bounds as GetBounds gives them, with the socket standing at the root at this pose and a scale of 1.
Engine::Bounds UnscaledRootBounds(const Engine::Transform& socket, const Engine::Collider2D& c, Vec3 position,
                                  Engine::Quat rotation) {
    if (!c.IsActiveAndEnabled())
        return {};
    // The collider's matrix, the socket's taken as a root's with those values, and the transforms between them as
    // they are; a collider elsewhere keeps its own.
    const Engine::Transform* chain[64];
    // Collects the transforms from the collider up to, but without, the socket. A collider on the
    // socket itself gives an empty chain, and then the root matrix alone is used.
    int below = 0;
    const Engine::Transform* at = &c.GetTransform();
    for (; at && at != &socket && below < 64; at = at->Parent())
        chain[below++] = at;
    Engine::Mat4 m = c.GetTransform().LocalToWorld();
    // Not reached when the collider lies outside the socket or more than 64 transforms below it; m
    // then stays the collider's present world matrix.
    if (at == &socket) {
        m = Engine::Mat4::TRS(position, rotation, {1, 1, 1});
        // The chain was filled from the bottom up, so it is walked backwards: the matrix of the
        // socket's direct child comes first and the collider's own comes last.
        for (int i = below - 1; i >= 0; --i)
            m = m * Engine::Mat4::TRS(chain[i]->LocalPosition(), chain[i]->LocalRotation(), chain[i]->LocalScale());
    }
    Engine::PieceBuffer pieces;
    c.BuildPieces(Engine::Affine2::FromMatrix(m), *pieces);
    const Engine::Aabb2 b = Engine::PiecesBounds(*pieces);
    if (!b.valid)
        return {};
    // The pieces are flat, so both corners get the collider's z and the box has no depth.
    const float z = m.Translation().z;
    return Engine::Bounds::FromMinMax(Vec3(b.min, z), Vec3(b.max, z));
}

} // namespace

void MWSocket::WhenCreated() {
    ISensitive::WhenCreated();
    Fill(eventCollider);
    sockets.insert(this);
    FilterMoveToAnimationWithTags();
    // A save must not catch things halfway in, so entering objects are brought to their goals
    // before it.
    MWSharingHooks::onBeforeSave.Add<&MWSocket::FinishEnterAnimations>(this);
}

void MWSocket::FilterMoveToAnimationWithTags() {
    using T = DefaultSocketTags;
    // Things worn or laid to sleep on a character snap into place, whatever the stored fields say.
    // This switches off MoveToAnimation only: UpAnimation, or a target with animate set, can still
    // start an enter routine.
    if (IsDefaultTag(socketTag,
                     {T::CharOutfit, T::CharShoes, T::CharMask, T::CharGloveLeft, T::CharGloveRight, T::CharAccessory,
                      T::CharSleepAreaLeft, T::CharSleepAreaRight, T::CharNeck, T::CharHat})) {
        MoveToAnimation = false;
        IgnoreBounce = true;
    }
}

void MWSocket::WhenStarted() {
    StartStep();
}

void MWSocket::WhenDestroyed() {
    sockets.erase(this);
}

void MWSocket::StartStep() {
    if (started)
        return;
    // Set before the work, because handlers called while children are taken in may remove an
    // object, and RemoveFromList calls StartStep again. The initialized flag is set last, when all
    // children have been looked at.
    started = true;
    // A socket that takes a few things has room for them all before the first comes: in its list, among its
    // children and in the tables of things received.
    if (maxAcceptedItems > 0) {
        // At most 64 places are reserved, so a limit of 200 reserves 64 and the list grows later
        // if need be. A negative limit means no limit and reserves nothing.
        const auto most = static_cast<std::size_t>(std::min(maxAcceptedItems, 64));
        socketDraggablesList.reserve(most);
        GetTransform().ReserveChildren(static_cast<std::size_t>(GetTransform().ChildCount()) + most);
        MakeSpareNodes<decltype(socketEnterAnimations)>(most);
        MakeSpareNodes<decltype(enterGoals)>(most);
    }
    MakeRoomForSortingGroup(); // which the first thing to come in may add, to sort what it holds
    if (ignoreWhenFull && Collider())
        Collider()->SetEnabled(true);
    // Objects below a target are received together with that target, before the socket's direct
    // children. A target whose nearest socket is another one, nested in this one, is left to that
    // socket.
    for (const Ref<MWSensitiveTargetBase>& t : Owner().GetAllInChildren<MWSensitiveTargetBase>(false))
        if (t && t->GetInParent<MWSocket>().Get() == this)
            TakeInChildren(t->GetTransform(), t);
    TakeInChildren(GetTransform(), nullptr);
    initialized = true;
}

void MWSocket::TakeInChildren(Engine::Transform& t, Ref<MWSensitiveTargetBase> target) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject& child = t.Child(i)->Owner();
        const Ref<MWDraggableObject> d = child.Get<MWDraggableObject>();
        // Contains keeps an object from being taken in twice when it was received before the start
        // step.
        if (!d || !child.ActiveSelf() || Contains(*d))
            continue;
        std::optional<MWSocketTag> tag = d->ContainsSocketTag(socketTag);
        // What already lies here is taken in even without a matching tag. Receive refuses a
        // missing tag, so a plain one with no offset and no rotation stands in.
        if (!tag)
            tag = MWSocketTag(socketTag, {0, 0}, 0, false);
        // No sound and no animation, since the object is already in place. The result is not used:
        // a refused child stays a child but is not in the list.
        Receive(*d, &*tag, false, target, true);
    }
}

Ref<Engine::Collider2D> MWSocket::Collider() {
    // Looked up on demand as well, so that a call before the creation hook finds it. The result
    // can still be null, and callers test it.
    if (!eventCollider)
        Fill(eventCollider);
    return eventCollider;
}

bool MWSocket::Contains(const MWDraggableObject& d) const {
    return std::any_of(socketDraggablesList.begin(), socketDraggablesList.end(),
                       [&](const Ref<MWDraggableObject>& r) { return r.Get() == &d; });
}

Ref<MWDraggableObject> MWSocket::DraggableParent() const {
    return GetInParent<MWDraggableObject>(true);
}

Ref<MWDraggableObject> MWSocket::GetDraggableAtIndex(int index) const {
    // An index outside the list gives null. So does the place of a destroyed object until
    // RemoveNulls has run.
    return index >= 0 && index < Count() ? socketDraggablesList[static_cast<std::size_t>(index)] : nullptr;
}

void MWSocket::RemoveNulls() {
    // Closes the gaps left by destroyed objects, which moves the later ones to lower indices and
    // thus to lower sorting orders.
    std::erase_if(socketDraggablesList, [](const Ref<MWDraggableObject>& d) { return !d; });
}

// --- Fitting.

bool MWSocket::IsFitting(const MWPhysics& physics) {
    const Ref<Engine::Collider2D> drag = const_cast<MWPhysics&>(physics).DraggableCollider();
    // An object without a draggable collider cannot be measured and does not fit.
    return drag && IsFitting(drag->GetBounds());
}

bool MWSocket::IsFitting(Engine::Bounds bounds) {
    if (IsDestroyed()) {
        Engine::LogError("Transform is null!");
        return false;
    }
    const Ref<Engine::Collider2D> c = Collider();
    // Without a collider the socket is measured as empty bounds, but the sitting rule and
    // RemoveIfDraggableIsBigger still decide the answer.
    if (!c)
        return IsFitting(bounds, Engine::Bounds{});
    Engine::Transform& t = GetTransform();
    const Vec3 scale = t.LocalScale();
    Engine::Transform* parent = t.Parent();
    if (!Owner().ActiveInHierarchy()) {
        // Taken out of its inactive parent, the socket is active for the measure, with every hook that runs.
        const int sibling = t.SiblingIndex();
        // The order of the way back matters: parent first, then the sibling index, because a child
        // that is put back does not return to its old place by itself, and the local scale last,
        // because reparenting with the world pose kept rewrites it.
        t.SetParent(nullptr, true);
        t.SetLocalScale({1, 1, 1});
        const Engine::Bounds mine = c->GetBounds();
        t.SetParent(parent, true);
        t.SetSiblingIndex(sibling);
        t.SetLocalScale(scale);
        return IsFitting(bounds, mine);
    }
    // The collider measured as it would stand with the socket at the root, at its world pose and a scale of 1,
    // worked out without moving the socket out and back in, which the hierarchy would see twice each frame.
    const Vec3 position = t.Position();
    const Engine::Quat rotation = t.Rotation();
    const Engine::Bounds mine = UnscaledRootBounds(t, *c, position, rotation);
    // Put back under its parent from that pose, the socket stands where that would put it, and its pose counts as
    // written for whatever follows poses (physics).
    if (parent) {
        t.SetLocalPosition(parent->InverseTransformPoint(position));
        t.SetLocalRotation(parent->Rotation().Inverse() * rotation);
    }
    t.SetLocalScale(scale);
    return IsFitting(bounds, mine);
}

bool MWSocket::IsFitting(Engine::Bounds b, Engine::Bounds m) {
    const float half = m.Size().x / 2;
    // Seats on a sitting area share its width evenly. With a width of 6 and 3 splits, p is 2: a
    // thing whose centre is 1.5 from a seated one is refused, and so is a fourth, since 2 * 4
    // exceeds 6. The first to sit skips this test.
    if (socketTag.IsEqual(DefaultSocketTags::CharSitArea) && !socketDraggablesList.empty() && objectsSplits >= 2) {
        const float w = 2 * half;
        const float p = w / static_cast<float>(objectsSplits);
        for (const Ref<MWDraggableObject>& d : socketDraggablesList)
            if (d && std::abs(d->WorldPositionX() - b.center.x) < p)
                return false;
        if (p * static_cast<float>(Count() + 1) > w)
            return false;
    }
    // With this off, size and middle do not matter and whatever passed the sitting rule fits.
    if (!RemoveIfDraggableIsBigger)
        return true;
    // Only the horizontal middle counts, and the edges belong to the socket: centred at 0 with a
    // width of 4, it takes a centre at 2 and refuses one at 2.1.
    if (RecieveIfMiddleInside && (b.center.x < m.center.x - half || b.center.x > m.center.x + half))
        return false;
    // Both sides must be strictly smaller; a thing exactly as wide as the socket does not fit.
    return b.Size().x < m.Size().x && b.Size().y < m.Size().y;
}

bool MWSocket::CanRecieve(MWDraggableObject& draggable) {
    // Destroyed entries would count against the limit. This check looks at size and room only, in
    // the object's present rotation; Receive also asks for a tag and the CanReceive predicates, so
    // it may still refuse.
    RemoveNulls();
    const Ref<MWPhysics> physics = draggable.Physics();
    if (!physics || !IsFitting(static_cast<const MWPhysics&>(*physics)))
        return false;
    // A negative limit means no limit, and 0 takes nothing.
    return maxAcceptedItems < 0 || Count() < maxAcceptedItems;
}

// --- Receiving.

bool MWSocket::Receive(MWDraggableObject& draggable) {
    const std::optional<MWSocketTag> tag = draggable.ContainsSocketTag(socketTag);
    // Without a tag for this socket a null pointer goes on, and the long overload refuses it.
    return Receive(draggable, tag ? &*tag : nullptr, true, nullptr, false);
}

bool MWSocket::Receive(MWDraggableObject& draggable, bool playSound, bool disableAnimation) {
    const std::optional<MWSocketTag> tag = draggable.ContainsSocketTag(socketTag);
    return Receive(draggable, tag ? &*tag : nullptr, playSound, nullptr, disableAnimation);
}

bool MWSocket::Receive(MWDraggableObject& draggable, const MWSocketTag& tagData) {
    return Receive(draggable, &tagData, true, nullptr, false);
}

bool MWSocket::Receive(IDraggable& draggable, const MWSocketTag& tag) {
    auto* d = dynamic_cast<MWDraggableObject*>(&draggable);
    return d && Receive(*d, tag);
}

void MWSocket::Discard(IDraggable& draggable) {
    if (auto* d = dynamic_cast<MWDraggableObject*>(&draggable))
        Discard(*d);
}

bool MWSocket::Receive(MWDraggableObject& draggable, const MWSocketTag* tagData, bool playSound,
                       Ref<MWSensitiveTargetBase> target, bool disableAnimation) {
    // The tests come before the object is listed, so a refusal up to there leaves it with its old
    // parent and place. On true the object is in the socket, but with an enter routine its arrival
    // is reported later, by that routine.
    if (!tagData || draggable.IsDestroyed())
        return false;
    // Destroyed entries go first, so that they take no room.
    RemoveNulls();
    const bool limited = maxAcceptedItems >= 0;
    if (limited && Count() >= maxAcceptedItems)
        return false;
    for (const auto& predicate : CanReceive)
        if (predicate && !predicate(*this, draggable))
            return false;
    const Ref<MWPhysics> physics = draggable.Physics();
    if (!physics)
        return false;
    // A copy, because the caller's tag may be the object's own, which a handler below may change,
    // and because the offset is adjusted here.
    MWSocketTag tag = *tagData;
    const float r0 = draggable.LocalRotation();
    // Bounds depend on the rotation, so the object is measured turned as it will sit: one that is
    // 1 wide and 3 high measures 3 by 1 after a quarter turn. The old rotation comes back at once,
    // whatever the answer.
    draggable.SetLocalRotation(tag.rotate);
    const bool fits = IsFitting(static_cast<const MWPhysics&>(*physics));
    draggable.SetLocalRotation(r0);
    if (!fits || Contains(draggable))
        return false;
    // Done before the new object is listed, since otherwise back() would be the new object itself.
    if (DiscardLastItem && !socketDraggablesList.empty())
        if (const Ref<MWDraggableObject> last = socketDraggablesList.back())
            Discard(*last);
    // Discarding runs handlers, and one of them may have filled the free place, so the room is
    // counted again.
    if (limited && Count() >= maxAcceptedItems)
        return false;
    isPlayingSoundThisReceive = playSound;
    // A target given by the caller wins over the one GetTarget finds. With neither, the object
    // becomes a child of the socket itself.
    if (!target)
        target = GetTarget(draggable.AsDraggable());
    const Ref<MWDraggableObject> ref = draggable.AsDraggable();
    // Listed before the event, so that a handler can refuse the object by taking it out of the
    // list again. Physics, parent and place are still untouched at that point.
    socketDraggablesList.push_back(ref);
    if (OnBeforeReceivedObject.HasHandlers()) {
        // A handler may move the thing's own place for this tag (a seat that fits each rider): it counts at once.
        const MWSocketTag* own = draggable.ContainsTagType(tag.socketTag.name);
        const Vec2 ownBefore = own ? own->offset : Vec2{};
        OnBeforeReceivedObject.Raise(Ref<MWBehaviour>(this), ref);
        if (!Contains(draggable))
            return false;
        // Only the change is added, because the tag in use need not be the object's own. If a
        // handler moves the object's y offset from 1 to 1.5, the tag in use moves up by 0.5,
        // whatever it was.
        if ((own = draggable.ContainsTagType(tag.socketTag.name)))
            tag.offset = tag.offset + (own->offset - ownBefore);
    }
    physics->SetKinematic(true);
    // Support colliders of things in the same socket would otherwise push against each other.
    if (const Ref<Engine::Collider2D> incoming = physics->SupportCollider())
        for (const Ref<MWDraggableObject>& d : socketDraggablesList)
            if (const Ref<MWPhysics> p = d ? d->Physics() : nullptr)
                if (const Ref<Engine::Collider2D> support = p->SupportCollider())
                    Engine::Physics2D::IgnoreCollision(*support, *incoming, true);
    // The object hears of the coming receive turned as it will sit, then gets its old rotation
    // back, from which an enter animation can turn it.
    draggable.SetLocalRotation(tag.rotate);
    draggable.PreReceivedBySocket(Ref<MWSocket>(this), &tag);
    draggable.SetLocalRotation(r0);
    // The parent changes before any local position is read below, because from here on local
    // coordinates are those of the target or socket.
    MWUtilities::SetParent(draggable, target ? static_cast<Engine::Component*>(target.Get()) : this);

    float ax = tag.offset.x, ay = tag.offset.y;
    // Stands the object on its lowest point instead of its pivot. It is measured at the root with
    // a scale of 1 and the tag's rotation: with the pivot at 5 and the lowest collider point at
    // 4.2, the anchor rises by 0.8.
    if (CalcFromBase) {
        Engine::Transform& t = draggable.GetTransform();
        const Vec2 scale = draggable.Scale();
        Engine::Transform* parent = t.Parent();
        const int sibling = t.SiblingIndex();
        t.SetParent(nullptr, true);
        draggable.SetScale({1, 1});
        draggable.SetLocalRotation(tag.rotate);
        const Ref<Engine::Collider2D> drag = physics->DraggableCollider();
        const bool wasEnabled = drag && drag->Enabled();
        // Switched on just for the measure, since a disabled collider has no bounds to read, and
        // put back to its earlier state afterwards.
        if (drag)
            drag->SetEnabled(true);
        const float w = draggable.WorldPositionY();
        float lowest = drag ? drag->GetBounds().Min().y : w;
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            lowest = std::min(lowest, support->GetBounds().Min().y);
        if (drag)
            drag->SetEnabled(wasEnabled);
        draggable.SetLocalRotation(r0);
        t.SetParent(parent, true);
        t.SetSiblingIndex(sibling);
        // Written after the reparenting, which would otherwise change it.
        draggable.SetScale(scale);
        ay += w - lowest;
    }
    if (const Ref<MWSprites> s = draggable.Sprites())
        s->SetMirror(tag.flipping);
    // An axis that is not anchored keeps the place where the object was let go, now in the new
    // parent's coordinates.
    Vec2 local{GoToAnchorX ? ax : draggable.LocalPositionX(), GoToAnchorY ? ay : draggable.LocalPositionY()};
    if (OvverideDraggableLocalPosition)
        local = OvverideDraggableLocalPosition(local);
    if (MakeShureIsInsideCollider && !GoToAnchorX) {
        draggable.SetLocalRotation(tag.rotate);
        const Ref<Engine::Collider2D> mine = Collider();
        const Ref<Engine::Collider2D> drag = physics->DraggableCollider();
        if (mine && drag) {
            const Engine::Bounds s = mine->GetBounds(), d = drag->GetBounds();
            // The shift is worked out in world space, and in a mirrored socket the local x axis
            // runs the other way, so the sign turns.
            const float sign = GetTransform().LossyScale().x < 0 ? -1.f : 1.f;
            // A thing wider than the socket cannot be pushed inside, so it goes to the anchor.
            // Otherwise it moves by what sticks out: a socket from 0 to 4 and a thing from -0.5 to
            // 1.5 give a shift of 0.5.
            if (s.Max().x - s.Min().x < d.Max().x - d.Min().x) {
                local.x = ax;
            } else {
                if (s.Min().x > d.Min().x)
                    local.x += sign * (s.Min().x - d.Min().x);
                if (s.Max().x < d.Max().x)
                    local.x += sign * (s.Max().x - d.Max().x);
            }
        }
        draggable.SetLocalRotation(r0);
    }
    // A routine left from an earlier receive would keep moving the object to its old goal.
    StopEnterAnimation(draggable);
    DropEntry(socketEnterAnimations, draggable.Id());
    DropEntry(enterGoals, draggable.Id());
    // When there is a target, its animate flag alone replaces the socket's two flags. A socket
    // that is inactive in the hierarchy places the object at once.
    const bool animate = (target ? target->animate : (MoveToAnimation || UpAnimation)) && Owner().ActiveInHierarchy() &&
                         !disableAnimation;
    // The game manager runs the routine; without one the object is placed at once, as if no
    // animation had been asked for.
    MWGameManager* game = animate ? MWGameManager::Instance().Get() : nullptr;
    if (game) {
        // The goal is written before the routine starts, so FinishEnterAnimations has a place to
        // bring the object to.
        EntryOf(enterGoals, draggable.Id()) = {local, tag.rotate, tag};
        EntryOf(socketEnterAnimations, draggable.Id()) =
            Engine::StartRoutine(*game, YSocketEnterAnimation(ref, local, tag.rotate, playSound, tag));
    } else {
        // Overwrites whatever a recycled node still held, so that no other object's routine stands
        // under this id.
        EntryOf(socketEnterAnimations, draggable.Id()) = {};
        draggable.SetLocalPosition(local);
        draggable.SetLocalRotation(tag.rotate);
        draggable.ReceivedBySocket(Ref<MWSocket>(this), &tag, playSound);
        RaiseIfHeard(OnReceivedObject, Ref<MWBehaviour>(this), ref);
        // Sorted after the handlers have run, as they may have changed the list.
        UpdateSorting();
        if (playSound)
            PlayReceiveSound(draggable, &tag);
    }
    if (ignoreWhenFull && limited && Collider())
        Collider()->SetEnabled(false);
    return true;
}

void MWSocket::StopEnterAnimation(MWDraggableObject& draggable) {
    const auto it = socketEnterAnimations.find(draggable.Id());
    // Only a routine under way is cut short; for a finished one the collider is left as it is. The
    // table entry stays, and callers drop it when they need to.
    if (it == socketEnterAnimations.end() || !it->second.IsRunning())
        return;
    it->second.Stop();
    if (const Ref<MWPhysics> p = draggable.Physics())
        if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
            c->SetEnabled(true);
}

void MWSocket::Forget(const MWDraggableObject& draggable) {
    // Clears the two tables only. The list, the parent and the object's collider are not touched,
    // so this does not replace Remove.
    if (const auto it = socketEnterAnimations.find(draggable.Id()); it != socketEnterAnimations.end())
        it->second.Stop();
    DropEntry(socketEnterAnimations, draggable.Id());
    DropEntry(enterGoals, draggable.Id());
}

void MWSocket::FinishEnterAnimations() {
    // A copy, because the handlers called below may add or remove objects while the loop runs.
    const std::vector<Ref<MWDraggableObject>> items = socketDraggablesList;
    for (const Ref<MWDraggableObject>& d : items) {
        if (!d)
            continue;
        const auto running = socketEnterAnimations.find(d->Id());
        const auto goal = enterGoals.find(d->Id());
        if (running == socketEnterAnimations.end() || !running->second.IsRunning() || goal == enterGoals.end())
            continue;
        // Copied out before its entry is dropped, since the node goes to the spare list and a
        // handler's receive may reuse it.
        const EnterGoal g = goal->second;
        DropEntry(enterGoals, d->Id());
        StopEnterAnimation(*d);
        // The goal has only x and y; the object keeps its own z.
        d->GetTransform().SetLocalPosition({g.place.x, g.place.y, d->LocalPosition3().z});
        d->SetLocalRotation(g.rotation);
        if (animateScale)
            d->SetScale({0, 0});
        UpdateSorting();
        // Silently: the receive sound belongs to the way in, which the save cuts short.
        d->ReceivedBySocket(Ref<MWSocket>(this), &g.tag, false);
        RaiseIfHeard(OnReceivedObject, Ref<MWBehaviour>(this), d);
    }
}

// --- Removing.

bool MWSocket::RemoveFromList(MWDraggableObject& draggable, bool reset) {
    // A socket that has not started yet first takes in what lies in it, since otherwise such an
    // object would not be found in the list.
    StartStep();
    const auto it = std::find_if(socketDraggablesList.begin(), socketDraggablesList.end(),
                                 [&](const Ref<MWDraggableObject>& r) { return r.Get() == &draggable; });
    if (it == socketDraggablesList.end())
        return false;
    // Kept apart from the list, because the iterator is dead after the erase and the event below
    // still needs the reference.
    const Ref<MWDraggableObject> ref = *it;
    // Taken out before anyone is told, so that a handler asking Contains gets false and may
    // receive the object again elsewhere.
    socketDraggablesList.erase(it);
    draggable.TriggerRemovedFromSocket(Ref<MWBehaviour>(this), Ref<MWSocket>(this));
    MWUtilities::SetParent(draggable, nullptr);
    draggable.SetCurrentSocketParent(nullptr);
    if (const Ref<MWSprites> s = draggable.Sprites())
        s->SetMirror(FlipDirection::None);
    draggable.SetLocalRotation(0);
    // This flag is the difference between Remove and ForceRemove: ForceRemove leaves the object's
    // scale alone and raises no OnRemovedObject.
    if (reset)
        draggable.ResetTransScaleAndRotationToDefault();
    // An enter animation still under way would pull the freed object back and report a receive.
    StopEnterAnimation(draggable);
    DropEntry(socketEnterAnimations, draggable.Id());
    DropEntry(enterGoals, draggable.Id());
    UpdateSorting();
    if (reset && OnRemovedObject.HasHandlers()) {
        // A handler that throws is only logged, so the collider below is still switched on and the
        // caller still learns that the object is out.
        try {
            OnRemovedObject.Raise(Ref<MWBehaviour>(this), ref);
        } catch (const std::exception& e) {
            Engine::LogError("{}", e.what());
        }
    }
    // A place is free again, so the socket's collider comes back on.
    if (ignoreWhenFull && maxAcceptedItems >= 0 && Collider())
        Collider()->SetEnabled(true);
    return true;
}

bool MWSocket::Remove(MWDraggableObject& draggable) {
    return !draggable.IsDestroyed() && RemoveFromList(draggable, true);
}

bool MWSocket::ForceRemove(MWDraggableObject& draggable) {
    return !draggable.IsDestroyed() && RemoveFromList(draggable, false);
}

void MWSocket::Discard(MWDraggableObject& draggable) {
    // To be called with an object the socket holds: the drop and both events follow whatever
    // Remove returns. OnBeforeDiscardObject finds the object still in the list, OnDiscardObject
    // finds it out and already dropping.
    const Ref<MWDraggableObject> ref = draggable.AsDraggable();
    RaiseIfHeard(OnBeforeDiscardObject, Ref<MWBehaviour>(this), ref);
    Remove(draggable);
    // What a doll's hand or head lets go of falls in front of the doll, not onto the back of the floor behind her.
    const Ref<MWDraggableObject> carrier = DraggableParent();
    if (carrier && carrier.Get() != &draggable)
        draggable.DropInFrontOf(carrier->StandingHolder());
    else
        draggable.BeginDrop();
    RaiseIfHeard(OnDiscardObject, Ref<MWBehaviour>(this), ref);
}

void MWSocket::RemoveOnBeforeRecieveObject(MWDraggableObject& draggable) {
    // The way for an OnBeforeReceivedObject handler to refuse an object: it leaves the list
    // without events or a new parent, and Receive then finds it missing and returns false. For an
    // object already settled in the socket, use Remove.
    std::erase_if(socketDraggablesList, [&](const Ref<MWDraggableObject>& r) { return r.Get() == &draggable; });
}

// Each item is let go once per call, even when a handler puts it back.
void MWSocket::RemoveAll() {
    RemoveNulls();
    // Remove edits the list, so the loop runs over a copy. An object destroyed by a handler on the
    // way reads as null and is skipped.
    const std::vector<Ref<MWDraggableObject>> items = socketDraggablesList;
    for (const Ref<MWDraggableObject>& d : items)
        if (d)
            Remove(*d);
}

void MWSocket::DiscardAll() {
    // Switched on a moment ago, it has not yet taken in what lies in it: it does so first, so that it lets go of that
    // too.
    if (Owner().ActiveInHierarchy())
        StartStep();
    RemoveNulls();
    // A copy for the same reason as in RemoveAll. Things that handlers add during the loop stay in
    // the socket.
    const std::vector<Ref<MWDraggableObject>> items = socketDraggablesList;
    for (const Ref<MWDraggableObject>& d : items)
        if (d)
            Discard(*d);
}

void MWSocket::UpdateSorting() {
    RemoveNulls();
    const Ref<Engine::SortingGroup> own = Get<Engine::SortingGroup>();
    // A sorting group of its own that is switched off means the order of the contents is left
    // alone.
    if (own && !own->Enabled())
        return;
    const std::int32_t layer = SortingLayerID();
    for (std::size_t i = 0; i < socketDraggablesList.size(); ++i) {
        MWDraggableObject& d = *socketDraggablesList[i];
        // Without targets the list order is the drawing order: the first thing gets 1 and the
        // third gets 3, so later arrivals lie in front. With targets the order is left as it is
        // and only the local z is set to 0.
        if (sensitiveTargets.empty()) {
            d.SetSortingOrder(static_cast<int>(i) + 1);
        } else {
            d.SetLocalPositionZ(0);
        }
        d.SetSortingLayerID(layer);
    }
}

// --- Region operations.

void MWSocket::EnterRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::EnterRegion(sender, draggable, position);
    // Like the other region events here, this one names the socket as the sender, not the sender
    // passed in.
    RaiseIfHeard(OnDraggableEnterOverMe, Ref<MWBehaviour>(this), draggable, position);
}

void MWSocket::HoldOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::HoldOverRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableHoldOverMe, Ref<MWBehaviour>(this), draggable, position);
    // An object without this socket's tag gathers no hover time: it is set back to 0 on each hold
    // call, after the base operation and the handlers have run.
    if (draggable && !draggable->HasSocketTag(socketTag))
        if (HoveringData* d = GetHoverData(draggable))
            d->hoverTime = 0;
}

void MWSocket::DragOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::DragOverRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableDragOverMe, Ref<MWBehaviour>(this), draggable, position);
}

void MWSocket::LeaveRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::LeaveRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableExitOverMe, Ref<MWBehaviour>(this), draggable, position);
}

void MWSocket::DropOverRegion(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2 position) {
    ISensitive::DropOverRegion(sender, draggable, position);
    RaiseIfHeard(OnDraggableDropOverMe, Ref<MWBehaviour>(this), draggable, position);
}

// --- Objects socket.

void MWObjectsSocket::WhenCreated() {
    // The filter is hooked into the socket's own questions about ignoring objects; when no socket
    // is found, nothing is filtered.
    if (Fill(socket))
        socket->draggableIgnoreInterogations.Add<&MWObjectsSocket::ShouldIgnore>(this);
}

bool MWObjectsSocket::ShouldIgnore(Ref<MWDraggableObject> draggable, Vec2) {
    const int id = draggable ? static_cast<int>(*draggable) : 0;
    // True means the object is ignored. No object, or one with identifier 0, is ignored even if
    // the list holds a 0.
    if (id == 0)
        return true;
    // An empty list matches nothing, so the socket then ignores every object.
    return std::none_of(IDList.begin(), IDList.end(), [&](const MWIdentifierHolder& h) { return h.ID() == id; });
}

MW_REGISTER(MWSocketTag, Engine::NoBase) {
    type.Fields<&MWSocketTag::socketTag, &MWSocketTag::offset, &MWSocketTag::rotate, &MWSocketTag::flipping,
                &MWSocketTag::onlyDetectHover, &MWSocketTag::enterClip>("socketTag", "offset", "rotate", "flipping",
                                                                        "onlyDetectHover", "enterClip");
}
MW_REGISTER(MWSocket, ISensitive) {
    using S = MWSocket;
    // Member pointers and names are matched by position, so a field added to one list goes to the
    // same place in the other. The spellings are the members' own.
    type.Fields<&S::socketTag, &S::maxAcceptedItems, &S::DiscardLastItem, &S::MoveToAnimation, &S::MoveToAnimationSpeed,
                &S::IgnoreBounce, &S::animateRotation, &S::GoToAnchorX, &S::GoToAnchorY, &S::CalcFromBase,
                &S::RemoveIfDraggableIsBigger, &S::MakeShureIsInsideCollider, &S::RecieveIfMiddleInside,
                &S::ignoreWhenFull, &S::UpAnimation, &S::animateScale, &S::UpDistance, &S::objectsSplits,
                &S::recieveClip, &S::recieveVolume>(
        "socketTag", "maxAcceptedItems", "DiscardLastItem", "MoveToAnimation", "MoveToAnimationSpeed", "IgnoreBounce",
        "animateRotation", "GoToAnchorX", "GoToAnchorY", "CalcFromBase", "RemoveIfDraggableIsBigger",
        "MakeShureIsInsideCollider", "RecieveIfMiddleInside", "ignoreWhenFull", "UpAnimation", "animateScale",
        "UpDistance", "objectsSplits", "recieveClip", "recieveVolume");
}
MW_REGISTER(MWObjectsSocket, MWBehaviour) {
    type.Fields<&MWObjectsSocket::IDList>("IDList");
}

} // namespace Mirrowen::Core
