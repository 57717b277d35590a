/*
 * Decides what may be put on the stand and sorts out what lands there.
 * Handle_DraggableInterogation answers first, with true meaning refused. What is let in reaches
 * the stand's own socket, and OnReceivedObject sends it on: the first cake stays there as the
 * base, a later one is pulled out again and handed to the base, and a decoration moves into a
 * socket of a tier. The base's accepted count gives the room left and the height and size of the
 * next layer. Two small components at the end refuse cakes that carry layers.
 */
#include "locations/bakery/selling_room/cake_stand.hpp"

#include <array>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/bakery/selling_room/cake_layer.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"

namespace Mirrowen::Locations {

using namespace CakeParts;

namespace {

// Where the searches for the nearest socket start: a socket this far away or farther is not
// chosen.
constexpr float FarAway = 10000;
constexpr float ColliderBackAfter = 0.5f;
constexpr int StackedSortingOrder = 32001;
constexpr const char* SideDecoration = "SIDEDECORATION";

enum class DecorationKind { Top, Side, Other };

// Both sides are put in upper case, so a label may be written in any case. A top decoration is
// labelled with the name of the top socket itself: by default "Decor_Socket_Top" gives Top and
// "sideDecoration" gives Side.
DecorationKind KindOf(const Extensions::MWEDataHolder& data, const std::string& topName) {
    const std::string s = Upper(data.strings);
    if (s == Upper(topName))
        return DecorationKind::Top;
    return s == SideDecoration ? DecorationKind::Side : DecorationKind::Other;
}

bool IsDecoration(const MWDraggableObject& draggable) {
    return draggable.Get<Extensions::MWEDataHolder>() &&
           Upper(draggable.Owner().Name()).find("DECORATION") != std::string::npos;
}

float DistanceBetween(Vec2 a, Vec2 b) {
    return (a - b).Magnitude();
}

// Asks the stacked layers; the caller tests the base's own top socket separately.
bool AnyTopTaken(const std::vector<Ref<MWCBakeryCakeHandlerv2>>& layers) {
    for (const Ref<MWCBakeryCakeHandlerv2>& layer : layers)
        if (Holds(layer->Socket(layer->topDecoration)))
            return true;
    return false;
}

} // namespace

void MWCBakeryCakeSocket::WhenCreated() {
    sock->draggableIgnoreInterogations.Add<&MWCBakeryCakeSocket::Handle_DraggableInterogation>(this);
}

Ref<MWCBakeryCakeHandlerv2> MWCBakeryCakeSocket::Base() const {
    return Owner().GetInChildren<MWCBakeryCakeHandlerv2>();
}

// True refuses the thing. A cake must be whole with no layer slice out; an empty stand then takes
// it, even if it already carries layers.
bool MWCBakeryCakeSocket::Handle_DraggableInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    if (Ref<MWCBakeryCakeHandlerv2> cake = draggable->Get<MWCBakeryCakeHandlerv2>()) {
        if (!cake->Whole() || cake->LayerSliceOut())
            return true;
        if (sock->Count() > 0) {
            // Stacking needs room on the base, a free top place on every tier, and a newcomer
            // without layers of its own. With maxCakeLevel 2, a base with accepted 0 or 1 can take
            // one more.
            Ref<MWCBakeryCakeHandlerv2> base = Base();
            if (base && base->accepted < maxCakeLevel && !Holds(base->Socket(base->topDecoration)) &&
                cake->accepted == 0)
                return AnyTopTaken(base->Layers());
            // A cake that cannot be stacked gets the decoration test, which refuses it unless it
            // has a data holder and "decoration" in its name.
            return RefusesDecoration(*draggable);
        }
        return false;
    }
    return RefusesDecoration(*draggable);
}

// Looks for the target much as ReceiveDecoration does later, so the two have to be changed
// together; otherwise a decoration let in here could find no place there.
bool MWCBakeryCakeSocket::RefusesDecoration(MWDraggableObject& draggable) {
    Ref<MWCBakeryCakeHandlerv2> base = Base();
    Ref<Extensions::MWEDataHolder> data = draggable.Get<Extensions::MWEDataHolder>();
    if (sock->Count() == 0 || !base || !data || !IsDecoration(draggable))
        return true;
    Ref<MWSocket> target;
    switch (KindOf(*data, topDecoration)) {
    case DecorationKind::Top:
        target = base->TopTier().Socket(topDecoration);
        break;
    case DecorationKind::Side:
        target = ClosestFreeSideSocket(*base, draggable.WorldPosition());
        break;
    case DecorationKind::Other:
        return true;
    }
    return !target || Holds(target);
}

Ref<MWSocket> MWCBakeryCakeSocket::ClosestSocket(MWCBakeryCakeHandlerv2& tier, Vec2 to) const {
    Ref<MWSocket> choice;
    float bound = FarAway;
    for (const std::string* name : std::array{&leftDecoration, &rightDecoration, &centerDecoration}) {
        Ref<MWSocket> socket = tier.Socket(*name);
        if (!socket)
            continue;
        const float d = DistanceBetween(socket->WorldPosition(), to);
        if (d < bound) {
            choice = socket;
            bound = d;
        }
    }
    return choice;
}

// Each tier offers just its nearest side socket, and a taken one drops out without its tier
// offering another. If the upper tier's nearest is 0.4 away but taken and the base's is 0.9 away
// and free, the base's is the answer.
Ref<MWSocket> MWCBakeryCakeSocket::ClosestFreeSideSocket(MWCBakeryCakeHandlerv2& base, Vec2 to) const {
    std::vector<Ref<MWSocket>> candidates;
    for (const Ref<MWCBakeryCakeHandlerv2>& layer : base.Layers())
        candidates.push_back(ClosestSocket(*layer, to));
    // The base comes last, and a later candidate must be strictly nearer, so a stacked layer wins
    // a tie with it.
    candidates.push_back(ClosestSocket(base, to));
    Ref<MWSocket> answer;
    float bound = FarAway;
    for (const Ref<MWSocket>& candidate : candidates) {
        if (!candidate)
            continue;
        const float d = DistanceBetween(candidate->WorldPosition(), to);
        if (d < bound && !Holds(candidate)) {
            answer = candidate;
            bound = d;
        }
    }
    return answer;
}

void MWCBakeryCakeSocket::SwitchOffCollider() {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(false);
    // Called both before and after an object is received, so the earlier timer is dropped and the
    // delay counts from the latest call.
    colliderBack.Cancel();
    colliderBack = After(*this, ColliderBackAfter, &MWCBakeryCakeSocket::EnableCollider);
}

void MWCBakeryCakeSocket::EnableCollider() {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
}

void MWCBakeryCakeSocket::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    SwitchOffCollider();
    SetSortingGroup(draggable->Owner(), false);
}

void MWCBakeryCakeSocket::OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) {
    SwitchOffCollider();
    // Objects received by other sockets are left alone here, though the collider has been switched
    // off for them too.
    if (sender.Get() != static_cast<MWBehaviour*>(&*sock))
        return;
    if (Ref<MWCBakeryCakeHandlerv2> layer = draggable->Get<MWCBakeryCakeHandlerv2>())
        ReceiveLayer(*layer);
    else if (draggable->Get<Extensions::MWEDataHolder>())
        ReceiveDecoration(*draggable);
}

void MWCBakeryCakeSocket::ReceiveLayer(MWCBakeryCakeHandlerv2& layer) {
    OnCakeReceive.Raise(Ref<MWBehaviour>(this));
    // Nothing on the stand can be cut.
    for (const Ref<Core::MWClickSpawner>& spawner : Owner().GetAllInChildren<Core::MWClickSpawner>(true))
        if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
    if (Ref<Core::MWClickSpawner> own = layer.SliceSpawner())
        if (Ref<Engine::BoxCollider2D> box = own->Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
    layer.SetLocalPosition({0, 0});
    Ref<MWCBakeryCakeHandlerv2> base = Base();
    // The newcomer is already counted in the socket: a count of 1 means it has itself become the
    // base and stays there.
    if (!base || sock->Count() <= 1)
        return;
    base->accepted += 1;
    Ref<MWDraggableObject> draggable = layer.Get<MWDraggableObject>();
    // Taken out so that the stand's socket holds the base alone again; the new layer is placed
    // through the base below.
    sock->ForceRemove(*draggable);
    // Holds the limit even when maxCakeLevel is set higher. With maxCakeLevel 3 and two layers
    // stacked, a third is let in, makes the count 3, and is counted out again and dropped.
    if (base->accepted > MostLayers) {
        base->accepted -= 1; // it never joined
        SetSortingGroup(layer.Owner(), true);
        draggable->BeginDrop();
        return;
    }
    SetBoxColliders(layer.Owner(), false);
    // With the default values the first layer rises 0.5 at scale 0.7 and the second 1.0 at scale
    // 0.4. The sorting order starts at 32001 and grows with the number of children under the
    // anchor.
    const int a = base->accepted;
    const int c = base->Anchor() ? base->Anchor()->ChildCount() : 0;
    layer.SetCakeCorrectly(*base, distance * static_cast<float>(a), scaling - scaleDiff * static_cast<float>(a),
                           c + StackedSortingOrder);
}

// The colliders go off at once, so each way out that fails to place the decoration has to switch
// them on again, or no finger could pick it up.
void MWCBakeryCakeSocket::ReceiveDecoration(MWDraggableObject& decoration) {
    SetBoxColliders(decoration.Owner(), false);
    Ref<MWCBakeryCakeHandlerv2> base = Base();
    Ref<Extensions::MWEDataHolder> data = decoration.Get<Extensions::MWEDataHolder>();
    Ref<MWSocket> target;
    if (base) {
        // OnReceivedObject has already checked that there is a data holder, so data is used
        // without a test.
        const DecorationKind kind = KindOf(*data, topDecoration);
        if (kind == DecorationKind::Top)
            target = base->TopTier().Socket(topDecoration);
        else if (kind == DecorationKind::Side)
            target = base->accepted != 0 ? ClosestFreeSideSocket(*base, decoration.WorldPosition())
                                         : ClosestSocket(*base, decoration.WorldPosition());
    }
    // A decoration with nowhere to go is not left on the stand out of reach: it falls, and can be carried again.
    if (!target) {
        SetBoxColliders(decoration.Owner(), true);
        sock->Discard(decoration);
        return;
    }
    // It leaves the stand's socket before the tier's socket receives it, so that two sockets never
    // hold it at once.
    sock->Remove(decoration);
    if (!target->Receive(decoration)) {
        SetBoxColliders(decoration.Owner(), true);
        decoration.BeginDrop();
        return;
    }
    // The picture is mirrored for a left socket, which is known by "left" in its name in any case.
    // The scale is set outright, so any earlier size of the decoration is replaced.
    const bool left = Upper(target->Owner().Name()).find("LEFT") != std::string::npos;
    decoration.GetTransform().SetLocalScale({left ? -1.f : 1.f, 1, 1});
}

void MWCBakeryCakeSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Undoes the switch made in OnBeforeReceivedObject, for decorations as well as cakes.
    SetSortingGroup(draggable->Owner(), true);
    Ref<MWCBakeryCakeHandlerv2> cake = draggable->Get<MWCBakeryCakeHandlerv2>();
    if (!cake)
        return;
    std::vector<Ref<MWCBakeryCakeHandlerv2>> layers = cake->Layers();
    // A cake with layers is cut from the last one in its list, so just that spawner gets its
    // collider back; a cake without layers gets its own.
    MWCBakeryCakeHandlerv2& top = cake->accepted != 0 && !layers.empty() ? *layers.back() : *cake;
    if (Ref<Core::MWClickSpawner> spawner = top.SliceSpawner())
        if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
            box->SetEnabled(true);
}

// Takes the number of layers already stacked and shows the next one, hence the 1 added: 0 gives
// height 0.5 and scale 0.7, the same as ReceiveLayer gives the first layer. The two formulas must
// stay alike, or the ghost would show a wrong landing place.
void MWCBakeryCakeSocket::SetCakeSpriteCorrectly(int n) {
    if (!cake1)
        return;
    const float step = static_cast<float>(n + 1);
    cake1->GetTransform().SetLocalPosition({0, distance * step, 0});
    const float s = scaling - scaleDiff * step;
    cake1->GetTransform().SetLocalScale({s, s, s});
}

void MWCBakeryCakeSocket::ResetCakeSprite() {
    if (!cake1)
        return;
    cake1->GetTransform().SetLocalPosition({0, 0, 0});
    cake1->GetTransform().SetLocalScale({1, 1, 1});
}

MW_COMPONENT(MWCBakeryCakeSocket, MWResponse, distance, scaling, scaleDiff, maxCakeLevel, plate, cake1, topDecoration,
             centerDecoration, leftDecoration, rightDecoration);

namespace {

// A cake without layers, or a thing that is no cake, gives false and so is not refused by the two
// components below.
bool CarriesLayers(const Ref<MWDraggableObject>& draggable) {
    Ref<MWCBakeryCakeHandlerv2> cake = draggable->Get<MWCBakeryCakeHandlerv2>();
    return cake && cake->accepted > 0;
}

} // namespace

void MWCBakeryDontAcceptDecoratedCakes::WhenCreated() {
    sock = Get<MWSocket>();
    // Without a socket on the same object there is nothing to guard, and the component stays idle.
    if (sock)
        sock->draggableIgnoreInterogations.Add<&MWCBakeryDontAcceptDecoratedCakes::Refuses>(this);
}

bool MWCBakeryDontAcceptDecoratedCakes::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return CarriesLayers(draggable);
}

// It has no fields: nothing of it is stored.
MW_COMPONENT(MWCBakeryDontAcceptDecoratedCakes, Engine::Behaviour);

void MWCBakeryLifeMachineIgnoreCakes::WhenCreated() {
    sock = Get<MWSocket>();
    if (sock)
        sock->draggableIgnoreInterogations.Add<&MWCBakeryLifeMachineIgnoreCakes::Refuses>(this);
}

bool MWCBakeryLifeMachineIgnoreCakes::Refuses(Ref<MWDraggableObject> draggable, Vec2) {
    return CarriesLayers(draggable);
}

MW_COMPONENT(MWCBakeryLifeMachineIgnoreCakes, MWBehaviour);

} // namespace Mirrowen::Locations
