/*
 * Packs things into a two-sided suitcase: the real thing sits shrunk in the socket while a content
 * shape is shown in its place. An active shape means a taken place, and modules records which
 * shape belongs to which thing in packing order, so Pack and TakeOut must change both together.
 * Taps open the lid, then take out the last packed thing, one per tap, and close the lid once
 * nothing is left. The trigger collider is on only from landing on the ground until the next
 * press. After a load WhenLoaded rebuilds the packing from the socket's content.
 */
#include "extensions/bags/suitcase.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/time/clock.hpp"
#include "extensions/bags/container_refusal.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float SuitcaseTapGap = 0.3f;        // seconds between two accepted taps
constexpr float SuitcaseCloseDistance = 0.3f; // a carry this far from the press closes an open suitcase
constexpr float SuitcasePackedScale = 0.08f;
constexpr float SuitcaseFallPast = 0.61f;
constexpr float SuitcaseLandBeside =
    1.5f; // to the left of the suitcase // half the suitcase's height, which a thing taken out falls past

// A missing shape counts as hidden, so it never blocks the other places of its half.
bool ShapeHidden(const std::vector<Ref<SceneObject>>& shapes, std::size_t i) {
    return i >= shapes.size() || !shapes[i] || !shapes[i]->ActiveSelf();
}

void SetShapeShown(const Ref<SceneObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

std::string SuitcaseLower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void SetSuitcaseCollider(const Ref<Engine::Collider2D>& c, bool on) {
    if (c)
        c->SetEnabled(on);
}

} // namespace

void MWEScannedSuitcase::WhenCreated() {
    SetTrigger(false);
    draggable = Get<MWDraggableObject>();
    socket = GetInChildren<MWSocket>(true);
    // Subscribe skips whatever is null, so draggable and socket must be looked up first.
    Subscribe();
    if (socket)
        if (const Ref<Engine::SortingGroup> g = socket->Get<Engine::SortingGroup>())
            g->SetSortingLayerName("Default");
}

void MWEScannedSuitcase::Subscribe() {
    using S = MWEScannedSuitcase;
    if (draggable) {
        draggable->OnTapped.Add<&S::Tapped>(this);
        draggable->OnPointerDown.Add<&S::PointerDown>(this);
        draggable->OnPointerDrag.Add<&S::PointerDrag>(this);
        draggable->OnOverSocketRecieve.Add<&S::Received>(this);
        draggable->OnGroundDroped.Add<&S::Dropped>(this);
        draggable->OnGroundPlaced.Add<&S::Placed>(this);
        draggable->OnDestroyEvent.Add<&S::Pooled>(this);
    }
    if (lidClickable)
        lidClickable->OnPointerDown.Add<&S::LidDown>(this);
    if (socket) {
        socket->draggableIgnoreInterogations.Add<&S::Refuses>(this);
        socket->OnReceivedObject.Add<&S::Pack>(this);
        socket->OnRemovedObject.Add<&S::Unpacked>(this);
    }
}

// --- Lid.

void MWEScannedSuitcase::Open() {
    SetShapeShown(topClosed, false);
    SetShapeShown(topOpen, true);
    PlayOnce(*this, soundOpen, {.at = this});
    isOpen = true;
}

void MWEScannedSuitcase::Close() {
    SetShapeShown(topClosed, true);
    SetShapeShown(topOpen, false);
    PlayOnce(*this, soundClose, {.at = this});
    isOpen = false;
}

void MWEScannedSuitcase::Tapped() {
    // While the suitcase itself sits in a socket, a tap can only close it; nothing opens or comes
    // out there.
    if (GetInParent<MWSocket>(true)) {
        if (isOpen)
            Close();
        return;
    }
    if (Engine::Time() - lastTap < SuitcaseTapGap)
        return;
    // Only accepted taps move lastTap. With taps at 0, 0.2 and 0.35 s the second is ignored and
    // the third counts, as it is measured from the first.
    lastTap = Engine::Time();
    if (!isOpen) {
        // A suitcase lying tilted stays shut until it is picked up.
        if (draggable && draggable->LocalRotation() == 0)
            Open();
    } else if (!modules.empty()) {
        // Copied before pop_back, because TakeOut takes a reference and the element itself is gone
        // by then.
        const Module last = modules.back();
        modules.pop_back();
        TakeOut(last);
    } else {
        Close();
    }
}

void MWEScannedSuitcase::LidDown() {
    if (isOpen)
        Close();
}

// --- Carrying.

void MWEScannedSuitcase::PointerDown(Vec2 position) {
    // Tapped opens the suitcase only at rotation 0, so a press straightens it.
    if (draggable)
        draggable->SetLocalRotation(0);
    pointerDownPosition = position;
    SetTrigger(false);
}

void MWEScannedSuitcase::PointerDrag(Vec2 position) {
    // Measured from the press, not from the previous drag event, so a slow carry closes the lid
    // too. From (1, 1) a move to (1.2, 1.2) is about 0.28 and leaves it open; (1.4, 1) is 0.4 and
    // closes it.
    if (isOpen && (position - pointerDownPosition).Magnitude() >= SuitcaseCloseDistance)
        Close();
}

void MWEScannedSuitcase::Dropped() {
    SetTrigger(true);
}

void MWEScannedSuitcase::Placed() {
    SetTrigger(true);
}

void MWEScannedSuitcase::Received() {
    if (isOpen)
        Close();
}

void MWEScannedSuitcase::Pooled() {
    Engine::StopAllRoutines(*this);
}

void MWEScannedSuitcase::SetTrigger(bool on) {
    SetSuitcaseCollider(triggerCollider, on);
}

void MWEScannedSuitcase::WhenTriggerEnter(Engine::Collider2D& other) {
    // Lower case makes the match independent of how the name is written; both words must occur, in
    // either order.
    const std::string name = SuitcaseLower(other.Owner().Name());
    if (name.find("trigger") != std::string::npos && name.find("suitcase") != std::string::npos)
        isStuck = true;
}

void MWEScannedSuitcase::WhenTriggerExit(Engine::Collider2D& other) {
    const std::string name = SuitcaseLower(other.Owner().Name());
    if (name.find("trigger") != std::string::npos && name.find("suitcase") != std::string::npos)
        isStuck = false;
}

// --- Packing.

int MWEScannedSuitcase::SizeOf(MWDraggableObject& thing) const {
    const Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(thing.Owner(), nullptr, {});
    // Bounds that are not finite count as area 0 instead of spoiling the comparison. An area equal
    // to maxSmallSurface is already large.
    const float area = std::isfinite(r.width) && std::isfinite(r.height) ? r.width * r.height : 0.f;
    return area < maxSmallSurface ? 1 : 2;
}

// Returns the shape to show for size 1 (small) or 2 (large), or null when there is no room. Half 0
// holds small places 0 and 1 or large place 0; half 1 holds small 2 and 3 or large 1. With small 0
// shown, the next small thing gets small 1, and a large one needs half 1 entirely empty. A place
// whose shape is missing from the list also gives null.
Ref<SceneObject> MWEScannedSuitcase::FreeShape(int size) const {
    const auto& s = smallContent;
    const auto& l = largeContent;
    if (size == 1) {
        // Each small place also needs the large shape of its half hidden.
        for (std::size_t i = 0; i < 4; ++i)
            if (ShapeHidden(s, i) && ShapeHidden(l, i / 2))
                return i < s.size() ? s[i] : Ref<SceneObject>();
        return {};
    }
    for (std::size_t half = 0; half < 2; ++half)
        if (ShapeHidden(s, half * 2) && ShapeHidden(s, half * 2 + 1) && ShapeHidden(l, half))
            return half < l.size() ? l[half] : Ref<SceneObject>();
    return {};
}

// A closed suitcase takes nothing. The room test uses the same SizeOf and FreeShape as Pack, so a
// thing let in normally finds its place there.
bool MWEScannedSuitcase::Refuses(Ref<MWDraggableObject> thing, Vec2) {
    if (!isOpen || !thing)
        return true;
    if (!FreeShape(SizeOf(*thing)))
        return true;
    return ContainerRefuses(*thing);
}

void MWEScannedSuitcase::Pack(Ref<MWDraggableObject> thing) {
    // A thing already packed must not take a second shape.
    for (const Module& m : modules)
        if (m.draggable == thing)
            return;
    const int size = SizeOf(*thing);
    const Ref<SceneObject> shape = FreeShape(size);
    // With no room left the thing is put out of the socket instead of staying there without a
    // shape or a module.
    if (!shape) {
        if (socket)
            socket->Discard(*thing);
        return;
    }
    modules.push_back({shape, thing, size});
    // Stops what still runs on the thing and below it, so no routine goes on changing it once it
    // is packed.
    for (const Ref<Engine::Behaviour>& b : thing->Owner().GetAllInChildren<Engine::Behaviour>(true))
        Engine::StopAllRoutines(*b);
    // Showing the shape is also what reserves the place for later FreeShape calls.
    shape->SetActive(true);
    thing->SetLocalPosition({0, 0});
    if (const Ref<Core::MWPhysics> physics = thing->Physics()) {
        SetSuitcaseCollider(physics->DraggableCollider(), false);
        SetSuitcaseCollider(physics->SupportCollider(), false);
    }
    thing->SetScale({SuitcasePackedScale, SuitcasePackedScale});
}

// Undoes Pack: frees the place, then restores scale and colliders before the thing leaves the
// socket. The caller has already removed the module from the list. The place is freed even when
// the thing no longer exists.
void MWEScannedSuitcase::TakeOut(const Module& module) {
    SetShapeShown(module.visual, false);
    const Ref<MWDraggableObject> thing = module.draggable;
    if (!thing)
        return;
    thing->SetScale({1, 1});
    const Ref<Core::MWPhysics> physics = thing->Physics();
    if (physics) {
        SetSuitcaseCollider(physics->SupportCollider(), true);
        SetSuitcaseCollider(physics->DraggableCollider(), true);
    }
    if (const Ref<MWSocket> in = thing->CurrentSocketParent()) {
        // It comes out beside the suitcase, where a finger can take it, not behind it.
        if (draggable)
            thing->SetWorldPosition(
                {draggable->WorldPositionX() - SuitcaseLandBeside, draggable->WorldPositionY() + 0.3f});
        in->Discard(*thing);
    }
    const auto on = [](const Ref<Engine::Collider2D>& c) { return c && c->Enabled() ? "True" : "False"; };
    Engine::LogInfo("dropped {} {} {}", thing->Owner().Name(), on(physics ? physics->DraggableCollider() : nullptr),
                    on(physics ? physics->SupportCollider() : nullptr));
    // Sent last, when the thing has its size, colliders and place back.
    if (const Ref<Engine::StateMachine> machine = Engine::StateMachine::Find(thing->Owner()))
        machine->SendEvent("OnPointerUp");
}

void MWEScannedSuitcase::Unpacked(Ref<MWDraggableObject> thing) {
    if (!draggable)
        return;
    const float y = draggable->LocalPositionY();
    // The interval lies evenly around the suitcase's height: at y = 1 it runs from 1.61 down to
    // 0.39.
    thing->IgnoreHeightInterval(y + SuitcaseFallPast, y - SuitcaseFallPast, *draggable);
}

// --- Saving.

void MWEScannedSuitcase::WhenLoaded() {
    if (socket && socket->GetTransform().Parent())
        socket->GetTransform().Parent()->Owner().SetActive(true);
    // The shapes are saved but the packing is not: every thing in the socket is packed again, in order.
    for (const auto* shapes : {&smallContent, &largeContent})
        for (const Ref<SceneObject>& shape : *shapes)
            SetShapeShown(shape, false);
    // Stale entries would make Pack skip their things and leave the shapes hidden. The shapes were
    // hidden first for a like reason: FreeShape would take saved visible ones for occupied places,
    // and Pack would discard the things.
    modules.clear();
    if (socket) {
        // A copy, since Pack can discard a thing from the socket during the loop.
        const std::vector<Ref<MWDraggableObject>> inside = socket->DraggablesList();
        for (const Ref<MWDraggableObject>& thing : inside)
            if (thing)
                Pack(thing);
    }
    Engine::StartRoutine(*this, CloseAtEndOfFrame());
}

Routine MWEScannedSuitcase::CloseAtEndOfFrame() {
    // Waits until the rest of the frame has run before the inside, switched on for repacking, is
    // hidden again.
    co_await Engine::EndOfFrame();
    if (socket && socket->GetTransform().Parent())
        socket->GetTransform().Parent()->Owner().SetActive(false);
    if (const Ref<Core::MWSprites> sprites = GetInChildren<Core::MWSprites>(true))
        if (sprites->GetTransform().ChildCount() > 0)
            sprites->GetTransform().Child(0)->Owner().SetActive(true);
    // Set directly instead of through Close, so loading plays no closing sound. A saved open state
    // ends here.
    isOpen = false;
}

MW_REGISTER(MWEScannedSuitcase, Engine::Behaviour) {
    // modules is not listed, as WhenLoaded builds it again.
    MW_FIELDS(MWEScannedSuitcase, topClosed, topOpen, soundClose, soundOpen, triggerCollider, lidClickable,
              smallContent, largeContent, maxSmallSurface, isOpen, isStuck, isOk);
}

} // namespace Mirrowen::Extensions
