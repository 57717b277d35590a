/*
 * Builds piles of like items and takes them apart again. The children of a base item's stackHolder
 * are the record of a pile, and Parent_RefreshStack rebuilds the list stack from them, so items
 * are reparented first and the list follows. Members point to their base through stackParent, and
 * a joining pile is merged into the one below. A held item picks its target in StackablesTouching,
 * AddToStack joins it after the release, and Layout places the members at the end of the frame.
 * Items leave by a drag from the top or through UnStack.
 */
#include "extensions/stacking/pile.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

namespace {

Engine::Component& RoutineHost(MWBehaviour& fallback) {
    // Joins and layouts outlive a frame in which the item itself may be switched off.
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        if (game->Owner().ActiveInHierarchy())
            return *game;
    return fallback;
}

void SetPhysics(MWDraggableObject& d, bool simulated, bool kinematic) {
    if (Ref<Core::MWPhysics> p = d.Physics()) {
        p->SetSimulated(simulated);
        p->SetKinematic(kinematic);
    }
}

} // namespace

void MWEStackable::WhenCreated() {
    if (ID.empty()) {
        Engine::LogError("You need to give your stackable a unique ID string: {}", Owner().Name());
        SetEnabled(false);
        return;
    }
    if (!Fill(draggable)) {
        Engine::LogError("You need to have a MWDraggableObject on your item to mark it as stackable : {}",
                         Owner().Name());
        SetEnabled(false);
        return;
    }
    draggable->socketIgnoreInterogations.Add<&MWEStackable::ShouldIgnoreSocket>(this);
    draggable->OnDestroyEvent.Add<&MWEStackable::RemoveMember>(this);
    draggable->OnDestroyEvent.Add<&MWEStackable::DestroyPile>(this);
    stackCheckDistance = std::max(stackCheckDistance, 0.1f);
    sprites = GetInChildren<Core::MWSprites>(true);
    if (!sprites) {
        Engine::LogError("MWEStackable missing MWSprites on {}", Owner().Name());
        SetEnabled(false);
        return;
    }
    for (Engine::Transform* child : sprites->GetTransform().Children())
        if (child->Owner().Name() == "Stack") {
            stackHolder = child;
            break;
        }
    if (!stackHolder) {
        Engine::SceneObject& holder = *Engine::SceneObject::Create("Stack", Owner().GetScene());
        // The holder takes touches as the item does, so it shares the item's layer.
        holder.SetLayer(Owner().Layer());
        holder.GetTransform().SetParent(&sprites->GetTransform(), false);
        holder.GetTransform().SetLocalPosition({0, 0, -0.1f});
        stackHolder = &holder.GetTransform();
    }
    Engine::SceneObject& holder = stackHolder->Owner();
    if (!(unstackRigidBody = holder.Get<Engine::Rigidbody2D>())) {
        unstackRigidBody = Ref<Engine::Rigidbody2D>(&holder.Add<Engine::Rigidbody2D>());
        unstackRigidBody->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        unstackRigidBody->SetSimulated(false);
    }
    if (!(unstackCollider = holder.Get<Engine::BoxCollider2D>())) {
        unstackCollider = Ref<Engine::BoxCollider2D>(&holder.Add<Engine::BoxCollider2D>());
        unstackCollider->SetSize({0.2f, 0.2f});
        unstackCollider->SetIsTrigger(true);
    }
    if (!(unstacker = holder.Get<Core::MWClickableObject>()))
        unstacker = Ref<Core::MWClickableObject>(&holder.Add<Core::MWClickableObject>());
    unstacker->actAsBackground = false;
    unstacker->UpdateSorting(32767, Core::SpriteLayer::S_INTERACTIVE);
    unstacker->OnPointerDrag.Add<&MWEStackable::OnUnstackDown>(this);
    // Colours are recorded pairwise with the renderers, those on inactive children included, so
    // Tint can restore each one by its index.
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
        spriteRenderers.push_back(r);
        spriteColors.push_back(r->GetColor());
    }
}

void MWEStackable::WhenStarted() {
    if (!draggable)
        return;
    // AddToStack moves each authored member under the holder without refreshing the base, because
    // a refresh rebuilds stack from the holder's children and would drop members not yet moved.
    // One refresh after the loop lists them and starts the layout. Entries that are null, this
    // item itself or already in a pile are passed over.
    const std::vector<Ref<MWEStackable>> authored = stack;
    for (const Ref<MWEStackable>& item : authored) {
        if (!item || !item->draggable || item.Get() == this || item->stackParent)
            continue;
        if (Ref<Core::MWPhysics> p = item->draggable->Physics())
            p->SetKinematic(true);
        item->stackParent = Ref<MWEStackable>(this);
        item->AddToStack(false, false);
    }
    Parent_RefreshStack();
    // The item is passed as a parameter, which the coroutine frame keeps; a lambda capture would
    // be gone once the lambda is. The reference is tested after the wait, since the item may have
    // been destroyed meanwhile.
    Engine::StartRoutine(RoutineHost(*this), [](Ref<MWEStackable> self) -> Engine::Routine {
        co_await Engine::Seconds(0.5f);
        // A pile resting on a surface stays kinematic: surfaces here hold things by their triggers, and a dynamic
        // pile would fall through them.
        if (self && !self->stack.empty() && !self->GetInParent<MWSocket>(true) &&
            !self->GetInParent<Core::MWPlacementCollider>(true) && self->draggable)
            if (Ref<Core::MWPhysics> p = self->draggable->Physics())
                p->SetKinematic(false);
    }(Ref<MWEStackable>(this)));
}

// --- Choosing a pile while held.

void MWEStackable::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // The choice is made afresh on each hold event: the former pile and the tint are dropped
    // first, so moving away from a pile cancels the join.
    if (stackParent)
        Select(false);
    stackParent = nullptr;
    if (Ref<Core::MWPhysics> p = draggable->Physics())
        StackablesTouching(p->IsOverIInput(WorldPosition()));
}

bool MWEStackable::StackablesTouching(Core::IInput* input) {
    if (!input || !canStack || !Enabled())
        return false;
    Ref<MWDraggableObject> candidate;
    if (auto* d = dynamic_cast<MWDraggableObject*>(input))
        candidate = Ref<MWDraggableObject>(d);
    else if (auto* c = dynamic_cast<Core::MWClickableObject*>(input)) {
        // The touch can land on a pile's holder instead of an item. The holder sits under the
        // sprites object and that under the item, so the item is looked for two levels up.
        Engine::Transform* parent = c->GetTransform().Parent();
        if (parent && parent->Parent())
            candidate = parent->Parent()->Owner().Get<MWDraggableObject>();
    }
    if (!candidate)
        return false;
    Ref<MWEStackable> other = candidate->Get<MWEStackable>();
    if (!other || other->ID != ID)
        return false;
    if (std::abs(other->WorldPositionX() - WorldPositionX()) > stackCheckDistance)
        return false;
    if (other->stackParent)
        other = other->stackParent;
    if (!CheckStackability(other, nullptr))
        return false;
    stackParent = other;
    Select(true);
    return true;
}

// target must be a base, since its list decides which item is on top. A null socket stands for the
// one the target is in now.
bool MWEStackable::CheckStackability(Ref<MWEStackable> target, Ref<MWSocket> socket) {
    if (!target || target->ID != ID || !target->Enabled())
        return false;
    MWEStackable& top = target->stack.empty() ? *target : *target->stack.back();
    if (!top.canStackOnTopOfThis)
        return false;
    // A draggable inside the top item, active or not, blocks the join. Searching from the top item
    // instead of the base keeps the pile's own members out of this test.
    if (top.sprites)
        for (const Ref<MWDraggableObject>& d : top.sprites->Owner().GetAllInChildren<MWDraggableObject>(true))
            if (d)
                return false;
    if (!CheckIfFitsIntoSocket(*target, socket))
        return false;
    if (!target->CheckStackLimit(static_cast<int>(stack.size())))
        return false;
    return !(target->draggable->IsMoving() || target->draggable->IsFalling());
}

bool MWEStackable::CheckStackLimit(int mystack) {
    if (!canStack)
        return false;
    if (stackLimit < 0)
        return true;
    // The 2 stands for the base and the joining item, which neither size includes. With a limit of
    // 5, a base carrying two and an item carrying one give 1 + 2 + 2 = 5 and may join; one more
    // item would be refused.
    return stackLimit >= mystack + static_cast<int>(stack.size()) + 2;
}

// Estimates the joined height from renderer bounds: boxes 2 and 1 high with an offset of 0.25 give
// 2.75. With the item itself as target nothing is added. Without a socket, with one that does not
// remove bigger items, or with a size that is not finite, the answer is yes.
bool MWEStackable::CheckIfFitsIntoSocket(MWEStackable& target, Ref<MWSocket> socket) {
    if (!socket && target.draggable)
        socket = target.draggable->CurrentSocketParent();
    if (!socket || !socket->RemoveIfDraggableIsBigger)
        return true;
    Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(target, nullptr);
    if (&target != this) {
        const Core::Rectangle mine = Core::MWUtilities::CalculateBoundsFromRenderers(*this, nullptr);
        r.height += mine.height - stackHeightOffset;
    }
    if (!std::isfinite(r.width) || !std::isfinite(r.height))
        return true;
    return socket->IsFitting(Engine::Bounds{{r.x, r.y, 0}, {r.width / 2, r.height / 2, 0}});
}

bool MWEStackable::ShouldIgnoreSocket(Ref<MWSocket> socket) {
    // An item that has chosen a pile, or lies in one, turns sockets down, so a release over both
    // goes to the pile.
    if (stackParent)
        return true;
    return !CheckIfFitsIntoSocket(*this, socket);
}

// --- Joining.

void MWEStackable::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Select(false);
}

void MWEStackable::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!Owner().ActiveInHierarchy())
        return;
    Engine::StartRoutine(RoutineHost(*this), [](Ref<MWEStackable> self) -> Engine::Routine {
        // The wait lets the rest of this frame's release handling run first. AddToStack still
        // refuses if the pile has begun to move by then.
        co_await Engine::NextFrame();
        if (self)
            self->AddToStack(true, true);
    }(Ref<MWEStackable>(this)));
}

void MWEStackable::OnAir(Ref<MWBehaviour>) {
    Ref<Core::MWPhysics> p = draggable->Physics();
    if (p && StackablesTouching(p->IsOverIInput(WorldPosition())))
        AddToStack(true, true);
}

// Needs stackParent set beforehand; returns null and moves nothing if there is none or if it is
// moving or falling. Matching, limit and fit are for the callers to test. With refresh false the
// caller must refresh the base afterwards, as WhenStarted does.
Ref<MWEStackable> MWEStackable::AddToStack(bool refresh, bool playSound) {
    Select(false);
    if (!stackParent || !stackParent->draggable || stackParent->draggable->IsMoving() ||
        stackParent->draggable->IsFalling())
        return nullptr;
    Ref<MWEStackable> parent = stackParent;
    GetTransform().SetParent(parent->stackHolder, true);
    draggable->FallingCorutine().Stop();
    draggable->SetFallingCorutine({});
    // A carried pile is merged: its members move to the new base's holder and point to that base,
    // so no pile nests in another. The item's own refresh then rebuilds its list from the holder
    // they have left.
    if (!stack.empty()) {
        const std::vector<Ref<MWEStackable>> mine = stack;
        for (const Ref<MWEStackable>& m : mine)
            if (m) {
                m->GetTransform().SetParent(parent->stackHolder, true);
                m->stackParent = parent;
            }
        Parent_RefreshStack();
    }
    if (refresh)
        parent->Parent_RefreshStack();
    // Both are raised on the base: OnStack passes the joined item, OnStackParent the base itself.
    // Positions are not final yet, since Layout waits for the end of the frame.
    parent->OnStack.Raise(Ref<MWBehaviour>(this));
    parent->OnStackParent.Raise(Ref<MWBehaviour>(parent));
    if (playSound) {
        if (stackingSound)
            Core::PlayOnce(*this, stackingSound, {.at = this});
        else
            Core::PlayOnce(*this, draggable->dropSound, {.volume = 1});
    }
    return parent;
}

Ref<MWEStackable> MWEStackable::AddToStackParent(Ref<MWEStackable> parent, Ref<MWSocket> socket) {
    if (!parent)
        return nullptr;
    if (parent->stackParent)
        parent = parent->stackParent;
    if (!CheckStackability(parent, socket))
        return nullptr;
    stackParent = parent;
    return AddToStack(true, false);
}

// Places the item one step above the members listed now: with two listed and a height offset of
// 0.5 it goes to y 1.5.
void MWEStackable::CustomMoveToPlace() {
    if (!stackParent)
        return;
    const float n = static_cast<float>(stackParent->stack.size());
    if (!precisePlacement) {
        GetTransform().SetLocalPosition({0, stackHeightOffset * (n + 1), stackDepthOffset * (n + 1)});
        return;
    }
    MWEStackable& top = stackParent->stack.empty() ? *stackParent : *stackParent->stack.back();
    Ref<Core::MWPhysics> topPhysics = top.draggable->Physics();
    Ref<Core::MWPhysics> own = draggable->Physics();
    if (!topPhysics || !own)
        return;
    const Engine::Vec3 low = GetTransform().Parent()
                                 ? GetTransform().Parent()->InverseTransformPoint(topPhysics->getLowestPoint())
                                 : topPhysics->getLowestPoint();
    // The distance from this item's lowest point up to its origin. Added to the lowest point and
    // collider height of the item below, it rests this item's bottom, not its origin, on that
    // item's upper edge.
    const float ownLift = WorldPositionY() - own->getLowestPoint().y;
    Ref<Engine::Collider2D> drag = topPhysics->DraggableCollider();
    const float height = drag ? drag->GetBounds().Size().y : 0;
    GetTransform().SetLocalPosition({low.x, low.y + ownLift + height + stackHeightOffset, 0});
}

// --- The pile.

void MWEStackable::Parent_RefreshStack() {
    // Inactive children and those without an MWEStackable are left out. The order of the children
    // becomes the order of the pile, the first one lowest.
    stack.clear();
    if (!stackHolder)
        return;
    for (Engine::Transform* child : stackHolder->Children())
        if (child->Owner().ActiveInHierarchy())
            if (Ref<MWEStackable> s = child->Owner().Get<MWEStackable>())
                stack.push_back(s);
    // Taking items off is blocked until Layout has placed the members and switches body and
    // collider on again; for an empty pile both stay off.
    if (unstackRigidBody)
        unstackRigidBody->SetSimulated(false);
    if (unstackCollider)
        unstackCollider->SetEnabled(false);
    draggable->ResetTransScaleAndRotationToDefault();
    stackHolder->SetParent(nullptr, true);
    stackHolder->SetParent(&sprites->GetTransform(), true);
    SetSubRigidBodies(stack.empty());
    if (!stack.empty() && Enabled())
        Engine::StartRoutine(RoutineHost(*this), Layout());
}

Engine::Routine MWEStackable::Layout() {
    Ref<MWEStackable> self(this);
    co_await Engine::EndOfFrame();
    if (!self || !self->stackHolder)
        co_return;
    // A pile on a surface or in a socket is made kinematic so that it does not fall. One that is
    // moving keeps the physics it has.
    const bool resting = static_cast<bool>(self->GetInParent<Core::MWPlacementCollider>(true)) ||
                         static_cast<bool>(self->GetInParent<MWSocket>(true));
    if (!self->draggable->IsMoving())
        SetPhysics(*self->draggable, true, resting);
    self->unstackCollider->SetEnabled(true);
    self->unstackRigidBody->SetSimulated(true);
    const std::vector<Ref<MWEStackable>> members = self->stack;
    // Runs from the bottom up, because precise placement measures the item below, which must
    // already be in place. k starts at 1, as the base itself takes step 0.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Ref<MWEStackable>& m = members[i];
        if (!m)
            continue;
        const float k = static_cast<float>(i + 1);
        m->stack.clear();
        if (!self->precisePlacement) {
            m->GetTransform().SetLocalPosition({0, self->stackHeightOffset * k, self->stackDepthOffset * k});
        } else {
            MWEStackable& below = i == 0 ? *self : *members[i - 1];
            Ref<Core::MWPhysics> bp = below.draggable->Physics(), mp = m->draggable->Physics();
            if (bp && mp) {
                const Engine::Vec3 low = self->stackHolder->InverseTransformPoint(bp->getLowestPoint());
                Ref<Engine::Collider2D> drag = bp->DraggableCollider();
                const float height = drag ? drag->GetBounds().Size().y : 0;
                const float lift = m->WorldPositionY() - mp->getLowestPoint().y;
                m->GetTransform().SetLocalPosition({0, low.y + lift + height + m->stackHeightOffset, 0});
            }
        }
        // A negative stackDepthOffset gives higher members a higher order: at -0.125 the third
        // member (i = 2) gets 250 + 1000 = 1250.
        const float depth = static_cast<float>(i) * self->stackDepthOffset * -1000.f;
        m->draggable->UpdateSorting(static_cast<int>(std::floor(depth)) + 1000, Core::SpriteLayer::S_INTERACTIVE);
        m->draggable->ResetTransScaleAndRotationToDefault();
        // Members have no simulated body while they lie in a pile. MWEDisableStackable reads this
        // state to turn objects away from a member's socket.
        SetPhysics(*m->draggable, false, false);
        if (m->unstackCollider)
            m->unstackCollider->SetEnabled(false);
        if (m->unstackRigidBody)
            m->unstackRigidBody->SetSimulated(false);
        // The last member wakes the socket bodies in its own disabledList; those below switch
        // theirs off.
        m->SetSubRigidBodies(i + 1 == members.size());
    }
    // The grab area is laid over the top member, so a drag that starts there takes off the
    // uppermost item. Extents are half sizes, hence the doubling. Without a collider the former
    // size stays and only the offset follows the member.
    if (!members.empty() && members.back()) {
        MWEStackable& top = *members.back();
        Ref<Core::MWPhysics> tp = top.draggable->Physics();
        Ref<Engine::Collider2D> drag = tp ? tp->DraggableCollider() : nullptr;
        const Engine::Vec3 at = top.GetTransform().LocalPosition();
        const Vec2 offset = drag ? drag->Offset() : Vec2{};
        self->unstackCollider->SetOffset({at.x + offset.x, at.y + offset.y});
        if (drag) {
            const Engine::Vec3 e = drag->GetBounds().extents;
            self->unstackCollider->SetSize({e.x * 2, e.y * 2});
        }
    }
}

void MWEStackable::MakeFree() {
    SetPhysics(*draggable, true, false);
    if (unstackCollider)
        unstackCollider->SetEnabled(false);
    if (unstackRigidBody)
        unstackRigidBody->SetSimulated(true);
}

// The drag began on the base's holder, so the camera manager is told to carry on with the top item
// instead. That item is made free and active before the handover. The refresh comes last because
// it reads the children the holder has by then.
void MWEStackable::OnUnstackDown(Vec2 position) {
    if (stack.empty())
        return;
    Ref<MWEStackable> top = stack.back();
    if (top) {
        top->MakeFree();
        top->SetSubRigidBodies(true);
        top->draggable->IgnoreThisTap();
        if (!top->Owner().ActiveSelf())
            top->Owner().SetActive(true);
        if (Ref<Core::MWCameraManager> camera = Core::MWCameraManager::Instance)
            camera->SetDraggable(static_cast<Core::IInput*>(unstacker.Get()), top->draggable.Get(), position);
    }
    Parent_RefreshStack();
}

// A member passes the call on to its base. A null stackable releases the whole pile. The result is
// the pile as it was before, released items included.
std::vector<Ref<MWEStackable>> MWEStackable::UnStack(Ref<MWEStackable> stackable) {
    if (stackParent)
        return stackParent->UnStack(stackable);
    return Parent_RemoveFromStack(stackable);
}

std::vector<Ref<MWEStackable>> MWEStackable::Parent_RemoveFromStack(Ref<MWEStackable> stackable) {
    Parent_RefreshStack();
    const std::vector<Ref<MWEStackable>> before = stack;
    Engine::Transform* parent = GetTransform().Parent();
    // Released items go to the base's own parent, and they must leave the holder before the base
    // is refreshed or they would be listed again. That refresh follows all releases, so listeners
    // to OnUnstack can still find the item in the base's list. A stackable given by the caller
    // must belong to this pile, as membership is not tested.
    auto release = [&](MWEStackable& item) {
        item.GetTransform().SetParent(parent, true);
        item.stackParent = nullptr;
        item.MakeFree();
        item.Parent_RefreshStack();
        item.SetSubRigidBodies(true);
        OnUnstack.Raise(Ref<MWBehaviour>(&item));
    };
    if (stackable) {
        release(*stackable);
        OnUnstackParent.Raise(Ref<MWBehaviour>(this));
    } else {
        for (const Ref<MWEStackable>& m : before)
            if (m)
                release(*m);
        OnUnstackParent.Raise(Ref<MWBehaviour>(this));
    }
    Parent_RefreshStack();
    return before;
}

void MWEStackable::RemoveMember() {
    if (stackParent)
        stackParent->UnStack(Ref<MWEStackable>(this));
}

void MWEStackable::DestroyPile() {
    if (!unstackWhenDestroyed || stackParent)
        return;
    // Copied, because a member being destroyed may leave through RemoveMember, which rebuilds
    // stack during the loop.
    const std::vector<Ref<MWEStackable>> members = stack;
    for (const Ref<MWEStackable>& m : members)
        if (m && m->draggable)
            m->draggable->DestroyMe();
}

// disabledList holds just the bodies switched off here, so enabling does not wake one that was off
// for another reason. Disabling twice adds no duplicates, because bodies already off are skipped.
// Only bodies on objects with an MWSocket are touched.
void MWEStackable::SetSubRigidBodies(bool enable) {
    if (enable) {
        for (const Ref<Engine::Rigidbody2D>& body : disabledList)
            if (body)
                body->SetSimulated(true);
        disabledList.clear();
        return;
    }
    for (const Ref<Engine::Rigidbody2D>& body : Owner().GetAllInChildren<Engine::Rigidbody2D>(true))
        if (body && body->Simulated() && body->Owner().Get<MWSocket>()) {
            body->SetSimulated(false);
            disabledList.push_back(body);
        }
}

// --- Tint.

void MWEStackable::Select(bool doit) {
    Tint(doit);
    for (const Ref<MWEStackable>& m : stack)
        if (m)
            m->Tint(doit);
}

void MWEStackable::Tint(bool doit) {
    selected = doit;
    for (std::size_t i = 0; i < spriteRenderers.size() && i < spriteColors.size(); ++i) {
        const Ref<Engine::SpriteRenderer>& r = spriteRenderers[i];
        if (!r)
            continue;
        const Engine::Color want = doit ? selectedColor : spriteColors[i];
        if (r->GetColor() == want)
            break;
        r->SetColor(want);
    }
}

// --- Socket side.

void MWEStackSocket::WhenCreated() {
    if (!Fill(socket))
        return;
    socket->draggableIgnoreInterogations.Add<&MWEStackSocket::Ignore>(this);
}

void MWEStackSocket::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWEStackSocket::Received>(this);
    socket->OnRemovedObject.Add<&MWEStackSocket::Removed>(this);
}

// The list leaves out the bottom item: with maxNumberOfStack 2, a base carrying two is let in and
// one carrying three is not. Objects without an MWEStackable are not refused here.
bool MWEStackSocket::Ignore(Ref<MWDraggableObject> draggable, Vec2) {
    Ref<MWEStackable> s = draggable ? draggable->Get<MWEStackable>() : nullptr;
    return s && static_cast<int>(s->stack.size()) > maxNumberOfStack;
}

// With canStack off the item neither looks for a pile nor lets others join it, because
// StackablesTouching and CheckStackLimit both test the flag.
void MWEStackSocket::Received(Ref<MWDraggableObject> draggable) {
    if (Ref<MWEStackable> s = draggable ? draggable->Get<MWEStackable>() : nullptr)
        s->canStack = false;
}

void MWEStackSocket::Removed(Ref<MWDraggableObject> draggable) {
    if (Ref<MWEStackable> s = draggable ? draggable->Get<MWEStackable>() : nullptr)
        s->canStack = true;
}

MW_REGISTER(MWEStackable, Core::MWInteractive) {
    using S = MWEStackable;
    type.Event<&S::OnStack>("OnStack");
    type.Event<&S::OnStackParent>("OnStackParent");
    type.Event<&S::OnUnstack>("OnUnstack");
    type.Event<&S::OnUnstackParent>("OnUnstackParent");
    MW_FIELDS(S, ID, canStack, canStackOnTopOfThis, unstackWhenDestroyed, stackLimit, stackingSound, precisePlacement)
    MW_FIELDS(S, stackHeightOffset, stackDepthOffset, stackCheckDistance, selectedColor, stack, stackParent)
}
MW_REGISTER(MWEStackSocket, Core::MWBehaviour) {
    MW_FIELDS(MWEStackSocket, maxNumberOfStack, socket)
}

} // namespace Mirrowen::Extensions
