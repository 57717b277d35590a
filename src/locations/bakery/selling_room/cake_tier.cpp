/*
 * Runs a cake tier from pick-up to the last slice. WhenStarted hooks the handlers to the
 * decoration sockets, the slice spawner and the draggable, and the rest happens in answer to their
 * events. AddDecoration fills the sockets, and SliceCut empties them again onto the slices
 * according to how many slices are left. Picking the tier up makes pale copies at the free builder
 * places that suit it, which are cleared on release or when the tier is destroyed. The slice count
 * taken at the first pick-up decides later whether the tier is still whole.
 */
#include "locations/bakery/selling_room/cake_tier.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/bakery/selling_room/cake_builder.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"

namespace Mirrowen::Locations {

using namespace CakeParts;

namespace {

constexpr float PreviewAlpha = 0.25f;
constexpr int SliceDecorationOrder = 50;
constexpr const char* BuilderTag = "Kitchen\\CakeDecorationPlace";

void SetColliderOn(const Ref<MWBehaviour>& of, bool on) {
    if (of)
        if (Ref<Engine::BoxCollider2D> box = of->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

} // namespace

// Has a meaning only once OnPointerDown has filled totalSlices, which starts at -1. A tier without
// a spawner is never full.
bool MWCCakeDecorHandler::IsFull() const {
    return spawner && spawner->AvailItemsCount() == totalSlices;
}

int MWCCakeDecorHandler::Kind() const {
    Ref<Extensions::MWEDataHolder> data = Get<Extensions::MWEDataHolder>();
    return data ? data->ints : -1;
}

void MWCCakeDecorHandler::WhenStarted() {
    for (const Ref<MWSocket>* socket : {&topDecoration, &leftDecoration, &centerDecoration, &rightDecoration})
        if (*socket) {
            (*socket)->OnReceivedObject.Add<&MWCCakeDecorHandler::DecorationReceived>(this);
            (*socket)->OnRemovedObject.Add<&MWCCakeDecorHandler::DecorationLeft>(this);
        }
    if (spawner) {
        spawner->OnDraggableSpawned.Add<&MWCCakeDecorHandler::SliceCut>(this);
        spawner->OnDraggableAdded.Add<&MWCCakeDecorHandler::SliceBack>(this);
    }
    if (Ref<MWDraggableObject> draggable = Get<MWDraggableObject>())
        draggable->socketIgnoreInterogations.Add<&MWCCakeDecorHandler::IgnorePaperBagsInterogations>(this);
    // The decoration places start with their colliders off, and so does the clickable.
    DisableDecorationSockets();
    SetColliderOn(clickable, false);
}

void MWCCakeDecorHandler::WhenEnabled() {
    TogglePlate(true);
}

// The copies hang under the builders' markers and not under the tier, so they would outlive it.
void MWCCakeDecorHandler::WhenDestroyed() {
    ClearPreviews();
}

// True makes the tier ignore the socket. The test is on the name of the draggable the socket
// belongs to, and "Paper bag" must match in case.
bool MWCCakeDecorHandler::IgnorePaperBagsInterogations(Ref<MWSocket> socket) {
    Ref<MWDraggableObject> owner = socket->Owner().GetInParent<MWDraggableObject>(true);
    return owner && owner->Owner().Name().find("Paper bag") != std::string::npos;
}

void MWCCakeDecorHandler::DisableDecorationSockets() {
    for (const Ref<MWSocket>* socket : {&topDecoration, &leftDecoration, &centerDecoration, &rightDecoration})
        if (*socket)
            SetColliderOn(*socket, false);
}

void MWCCakeDecorHandler::TogglePlate(bool show) {
    Engine::SceneObject* plate = nullptr;
    // The first object named exactly "Plate" is kept; the test for an empty plate stops a later
    // one from replacing it.
    Owner().VisitTree([&](const Engine::SceneObject& o) {
        if (!plate && o.Name() == "Plate")
            plate = const_cast<Engine::SceneObject*>(&o);
        return !plate;
    });
    if (plate)
        plate->SetActive(show);
}

// The place follows from the label and not from where the decoration was let go: sides fill left,
// then centre, then right, so with left taken the next goes to the centre. Labels must match in
// case. False means no data holder, no free place, a locked top or a refusal by the socket.
bool MWCCakeDecorHandler::AddDecoration(MWDraggableObject& decoration) {
    Ref<Extensions::MWEDataHolder> data = decoration.Get<Extensions::MWEDataHolder>();
    if (!data)
        return false;
    Ref<MWSocket> place;
    if (data->strings == SideDecoration) {
        for (const Ref<MWSocket>* socket : {&leftDecoration, &centerDecoration, &rightDecoration})
            if (*socket && !Holds(*socket)) {
                place = *socket;
                break;
            }
    } else if (data->strings == TopDecoration && topDecoration && !Holds(topDecoration) && !topDecorationLocked) {
        place = topDecoration;
    }
    return place && place->Receive(decoration);
}

void MWCCakeDecorHandler::DecorationReceived(Ref<MWDraggableObject> decoration) {
    decoration->GetTransform().SetLocalScale({minDecorationScale, minDecorationScale, minDecorationScale});
    // With its colliders off a placed decoration can't be grabbed by itself.
    SetBoxColliders(decoration->Owner(), false);
}

// A tier that sits in a socket of a carried container (a box of cakes) goes with the container when its decorations
// have left it; a tier in the builder, or lying alone, stays where it is.
void MWCCakeDecorHandler::DecorationLeft() {
    Engine::Transform* parent = GetTransform().Parent();
    Ref<MWDraggableObject> container = parent ? parent->Owner().GetInParent<MWDraggableObject>(true) : nullptr;
    Ref<MWSocket> holder = Owner().GetInParent<MWSocket>(true);
    // The tier is itself a child of the holder, so a count above 1 means that something else is
    // still in there and the container is kept.
    if (!container || !holder || holder->GetTransform().ChildCount() > 1)
        return;
    // The order matters: the socket lets go of the tier before the container is destroyed, because
    // the steps below go on working with the tier.
    holder->DiscardAll();
    container->DestroyMe();
    // Unlike TogglePlate, this takes the name in any case and walks the whole tree, so the last
    // match counts.
    Engine::SceneObject* plate = nullptr;
    Owner().VisitTree([&](const Engine::SceneObject& o) {
        if (Upper(o.Name()) == "PLATE")
            plate = const_cast<Engine::SceneObject*>(&o);
        return true;
    });
    if (!plate) {
        Engine::LogError("Plate is null.");
        return;
    }
    plate->SetActive(true);
    SetBoxColliders(Owner(), true);
}

void MWCCakeDecorHandler::SetDecorationParent(MWDraggableObject& slice, MWDraggableObject& decoration, Vec3 local) {
    // The parent is set first, because the local position is measured from it.
    decoration.GetTransform().SetParent(&slice.GetTransform(), true);
    decoration.GetTransform().SetLocalPosition(local);
    if (Ref<Engine::SortingGroup> group = decoration.Get<Engine::SortingGroup>())
        group->SetSortingOrder(SliceDecorationOrder);
}

Ref<MWDraggableObject> MWCCakeDecorHandler::MoveOnto(MWSocket& socket, MWDraggableObject& slice, Vec3 local) {
    // A copy of the list, since Remove takes things out of the socket while the loop runs.
    const std::vector<Ref<MWDraggableObject>> held = socket.DraggablesList();
    Ref<MWDraggableObject> last;
    for (const Ref<MWDraggableObject>& decoration : held) {
        if (!decoration)
            continue;
        socket.Remove(*decoration);
        SetDecorationParent(slice, *decoration, local);
        last = decoration;
    }
    return last;
}

// Here n is the number of slices left after the cut. With five slices, the first cut leaves 4 and
// takes the top and centre decorations, the next leaves 3 and takes the right one, those leaving 2
// and 1 take none, and the last leaves 0, takes the left one and hides the plate. The numbers are
// fixed, so a tier with another slice count would part with its decorations at other cuts.
void MWCCakeDecorHandler::SliceCut(Ref<MWDraggableObject> slice) {
    const int n = spawner->AvailItemsCount();
    Ref<MWDraggableObject> last;
    if (Holds(topDecoration)) {
        last = MoveOnto(*topDecoration, *slice, {0, 0.25f, 0});
        // Scaled here already, because the centre decoration may take its place in last and the
        // scaling further down would then miss it.
        if (last)
            last->GetTransform().SetLocalScale({1, 1, 1});
        if (Holds(centerDecoration) && n == 4)
            last = MoveOnto(*centerDecoration, *slice, {0, 0, 0});
    } else if (Holds(centerDecoration) && n == 4) {
        last = MoveOnto(*centerDecoration, *slice, {0, 0, 0});
    } else if (Holds(rightDecoration) && n == 3) {
        last = MoveOnto(*rightDecoration, *slice, {0, 0, 0});
    } else if (Holds(leftDecoration) && n == 0) {
        last = MoveOnto(*leftDecoration, *slice, {0, 0, 0});
    }
    slice->GetTransform().SetPosition({0, 0, 0});
    slice->GetTransform().SetLocalScale({1, 1, 1});
    if (last) {
        last->GetTransform().SetPosition({0, 0, 0});
        last->GetTransform().SetLocalScale({1, 1, 1});
    }
    DisableDecorationSockets();
    if (n == 0)
        TogglePlate(false);
}

void MWCCakeDecorHandler::SliceBack() {
    TogglePlate(true);
    // In a builder the plate stays hidden; the socket's tag tells that the tier sits in one.
    if (Ref<MWSocket> holder = Owner().GetInParent<MWSocket>(true); holder && holder->socketTag.name == BuilderTag)
        TogglePlate(false);
}

void MWCCakeDecorHandler::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Counted once, at the first pick-up, and kept. If the spawner then has 5 and one slice is cut
    // later, 4 no longer equals 5 and no previews are shown.
    if (totalSlices == -1 && spawner)
        totalSlices = spawner->AvailItemsCount();
    if (!IsFull())
        return;
    for (const Ref<MWCBakeryCakeSocketDummy>& marker :
         Core::MWUtilities::FindAllComponentsOfType<MWCBakeryCakeSocketDummy>()) {
        if (!marker->Owner().ActiveInHierarchy())
            continue;
        Ref<MWCCakeBuilderUpdated> builder = marker->Owner().GetInParent<MWCCakeBuilderUpdated>(true);
        // A builder of type -1 takes any kind; otherwise the kinds must be equal, so a tier of
        // kind 1 gets no preview in a builder of type 2. A marker with no builder above it passes.
        if (builder && builder->type != -1 && builder->type != Kind())
            continue;
        Ref<MWSocket> place = marker->Owner().GetInChildren<MWSocket>(true);
        if (!place || Holds(place))
            continue;
        // The copy hangs under the marker but stands where the socket is.
        Engine::SceneObject& copy =
            PaleCopy(Owner(), marker->GetTransform(), place->GetTransform().Position(), PreviewAlpha);
        if (Engine::Transform* plate = copy.GetTransform().Find("Sprites/Plate"))
            plate->Owner().SetActive(false);
        const std::string& name = place->Owner().Name();
        // The two named preview sockets show the tier smaller, at 0.8 and 0.6. For any other name
        // 0 means that the copy keeps its scale.
        const float scale = name == "preview_socket" ? 0.8f : name == "preview_socket (1)" ? 0.6f : 0;
        if (scale > 0)
            copy.GetTransform().SetLocalScale({scale, scale, scale});
        _generatedPreviews.emplace_back(&copy);
    }
}

void MWCCakeDecorHandler::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    ClearPreviews();
}

void MWCCakeDecorHandler::ClearPreviews() {
    // A copy may already be gone, for instance with its marker, so each is tested before it is
    // destroyed.
    for (const Ref<Engine::SceneObject>& copy : _generatedPreviews)
        if (copy)
            Engine::DestroyImmediate(*copy);
    _generatedPreviews.clear();
}

// The counts start again from the scene at every start; the places, spawner and clickable are the tier's own objects.
MW_REGISTER(MWCCakeDecorHandler, MWInteractive) {
    using H = MWCCakeDecorHandler;
    type.Fields<&H::topDecoration, &H::leftDecoration, &H::centerDecoration, &H::rightDecoration, &H::spawner,
                &H::clickable>("topDecoration", "leftDecoration", "centerDecoration", "rightDecoration", "spawner",
                               "clickable");
    type.Field<&H::totalSlices>("totalSlices").NotStored();
    type.Field<&H::topDecorationLocked>("topDecorationLocked").NotStored();
}

} // namespace Mirrowen::Locations
