#include "locations/bakery/selling_room/cake_layer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"
#include "locations/bakery/selling_room/cake_stand.hpp"

namespace Mirrowen::Locations {

using namespace CakeParts;

namespace {

constexpr int SlicesOfAWholeLayer = 5;
constexpr float FingerSlip = 0.5f; // a finger that moved further is not resting
constexpr Color Ghost{1, 1, 1, 0.5f};

void SetSpawnerCollider(const Ref<Core::MWClickSpawner>& spawner, bool on) {
    if (spawner)
        if (Ref<Engine::BoxCollider2D> box = spawner->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

} // namespace

Engine::Transform* MWCBakeryCakeHandlerv2::Anchor() const {
    return GetTransform().ChildCount() > 0 ? GetTransform().Child(0) : nullptr;
}

std::vector<Ref<MWCBakeryCakeHandlerv2>> MWCBakeryCakeHandlerv2::Layers(bool includeInactive) const {
    Engine::Transform* anchor = Anchor();
    if (!anchor)
        return {};
    return anchor->Owner().GetAllInChildren<MWCBakeryCakeHandlerv2>(includeInactive);
}

MWCBakeryCakeHandlerv2& MWCBakeryCakeHandlerv2::TopTier() {
    std::vector<Ref<MWCBakeryCakeHandlerv2>> layers = Layers();
    return layers.empty() ? *this : *layers.back();
}

Ref<MWSocket> MWCBakeryCakeHandlerv2::Socket(const std::string& name) const {
    return SocketBelow(Owner(), name);
}

Ref<Core::MWClickSpawner> MWCBakeryCakeHandlerv2::SliceSpawner() const {
    return Owner().GetInChildren<Core::MWClickSpawner>(true);
}

bool MWCBakeryCakeHandlerv2::Whole() const {
    Ref<Core::MWClickSpawner> spawner = SliceSpawner();
    return spawner && spawner->itemsLeft >= SlicesOfAWholeLayer;
}

bool MWCBakeryCakeHandlerv2::LayerSliceOut() const {
    for (const Ref<MWCBakeryCakeHandlerv2>& layer : Layers()) {
        Ref<Core::MWClickSpawner> spawner = layer->SliceSpawner();
        if (spawner && spawner->poolTransform &&
            spawner->poolTransform->ChildCount() < static_cast<int>(spawner->PoolChildrens().size()))
            return true;
    }
    return false;
}

void MWCBakeryCakeHandlerv2::SetCakeCorrectly(MWCBakeryCakeHandlerv2& base, float height, float scale,
                                              int sortingOrder) {
    GetTransform().SetParent(base.Anchor(), true);
    GetTransform().SetLocalPosition({0, height, 0});
    GetTransform().SetLocalScale({scale, scale, scale});
    if (Ref<Engine::SortingGroup> group = Get<Engine::SortingGroup>())
        group->SetSortingOrder(sortingOrder);
    DisablePlate();
}

void MWCBakeryCakeHandlerv2::DisablePlate() {
    if (Engine::SceneObject* plate = NamedBelow(Owner(), "PLATE", false))
        plate->SetActive(false);
}

void MWCBakeryCakeHandlerv2::EnablePlate() {
    if (Engine::SceneObject* plate = NamedBelow(Owner(), "PLATE", true))
        plate->SetActive(true);
}

// A layer handed out by a spawner straight into a finger is picked up before its first frame: it listens from its
// creation.
void MWCBakeryCakeHandlerv2::WhenCreated() {
    cakeDho = Get<MWDraggableObject>();
    if (Ref<Core::MWClickSpawner> spawner = SliceSpawner())
        spawner->OnDraggableSpawned.Add<&MWCBakeryCakeHandlerv2::SliceSpawned>(this);
    if (cakeDho) {
        cakeDho->OnPointerDown.Add<&MWCBakeryCakeHandlerv2::PickedUp>(this);
        cakeDho->OnPointerUp.Add<&MWCBakeryCakeHandlerv2::Released>(this);
        cakeDho->OnDestroyEvent.Add<&MWCBakeryCakeHandlerv2::ResetWhenDestroyed>(this);
    }
}

void MWCBakeryCakeHandlerv2::WhenStarted() {
    arming.Restart(this, Arm());
}

void MWCBakeryCakeHandlerv2::WhenEnabled() {
    if (HasStarted())
        arming.Restart(this, Arm());
}

// The layer's content display switches its spawner's canSpawn on a frame after its own start: the arming clears it
// at the end of that frame, so that only a finger resting on the layer cuts and the spawner's own tap never does.
Routine MWCBakeryCakeHandlerv2::Arm() {
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    Ref<Core::MWClickSpawner> spawner = SliceSpawner();
    if (!spawner)
        co_return;
    spawner->canSpawn = false;
    if (spawnerClickableObject) {
        spawnerClickableObject->OnPointerHold.Remove<&MWCBakeryCakeHandlerv2::Held>(this);
        spawnerClickableObject->OnPointerUp.Remove<&MWCBakeryCakeHandlerv2::Lifted>(this);
    }
    spawnerClickableObject = spawner->Get<MWClickableObject>();
    if (spawnerClickableObject) {
        spawnerClickableObject->OnPointerHold.Add<&MWCBakeryCakeHandlerv2::Held>(this);
        spawnerClickableObject->OnPointerUp.Add<&MWCBakeryCakeHandlerv2::Lifted>(this);
    }
}

void MWCBakeryCakeHandlerv2::Held(Ref<MWBehaviour> sender, Vec2 position) {
    globalMousePosition = position;
    if (cutSinceRelease)
        return;
    Ref<MWClickableObject> clickable = sender->Get<MWClickableObject>();
    if (!clickable || clickable.Get() != static_cast<MWBehaviour*>(sender.Get()))
        return;
    Ref<Core::MWClickSpawner> spawner = clickable->Get<Core::MWClickSpawner>();
    if (!spawner)
        return;
    cutSinceRelease = true;
    generating.Restart(this, Cut(spawner, position));
}

Routine MWCBakeryCakeHandlerv2::Cut(Ref<Core::MWClickSpawner> spawner, Vec2 from) {
    co_await Seconds(delayTime);
    if (Engine::Distance(globalMousePosition, from) > FingerSlip)
        co_return;
    spawner->canSpawn = true;
    spawner->GenerateNewItem();
    // Cleared again at once: left on, the next press would cut through the spawner's own tap, without the rest.
    spawner->canSpawn = false;
}

void MWCBakeryCakeHandlerv2::Lifted() {
    generating.Stop();
    cutSinceRelease = false;
}

void MWCBakeryCakeHandlerv2::SliceSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> slice) {
    slice->GetTransform().SetLocalScale({1, 1, 1});
    MoveDecorationOnto(topDecoration, *slice);
    Ref<Core::MWClickSpawner> spawner = sender->Get<Core::MWClickSpawner>();
    if (!spawner || spawner.Get() != static_cast<MWBehaviour*>(sender.Get()))
        return;
    switch (spawner->itemsLeft) {
    case 4:
        MoveDecorationOnto(centerDecoration, *slice);
        break;
    case 3:
        MoveDecorationOnto(rightDecoration, *slice);
        break;
    case 0:
        MoveDecorationOnto(leftDecoration, *slice);
        break;
    default:
        break;
    }
    if (spawner->itemsLeft != 0)
        return;
    SetSpawnerCollider(spawner, false);
    SwitchOnNextSpawner();
    if (cakeDho)
        cakeDho->DestroyMe();
}

void MWCBakeryCakeHandlerv2::MoveDecorationOnto(const std::string& socketName, MWDraggableObject& slice) {
    Ref<MWSocket> socket = Socket(socketName);
    if (!socket)
        return;
    Ref<MWDraggableObject> decoration = socket->Owner().GetInChildren<MWDraggableObject>();
    if (!decoration)
        return;
    socket->Remove(*decoration);
    Ref<MWSprites> sprites = slice.Sprites();
    decoration->GetTransform().SetParent(sprites ? &sprites->GetTransform() : &slice.GetTransform(), true);
    decoration->GetTransform().SetLocalPosition({0, 0, 0});
}

void MWCBakeryCakeHandlerv2::SwitchOnNextSpawner() {
    Engine::Transform* parent = GetTransform().Parent();
    Engine::Transform* grand = parent ? parent->Parent() : nullptr;
    if (!grand)
        return;
    if (Ref<MWCBakeryCakeHandlerv2> base = grand->Owner().Get<MWCBakeryCakeHandlerv2>())
        base->accepted -= 1;
    bool switched = false;
    if (Ref<MWCBakeryCakeHandlerv2> next = parent->Owner().GetInChildren<MWCBakeryCakeHandlerv2>();
        next && next.Get() != this)
        if (Ref<Core::MWClickSpawner> spawner = next->SliceSpawner()) {
            SetSpawnerCollider(spawner, true);
            switched = true;
        }
    if (!switched)
        SetSpawnerCollider(grand->Owner().GetInChildren<Core::MWClickSpawner>(true), true);
}

void MWCBakeryCakeHandlerv2::ResetWhenDestroyed() {
    EnablePlate();
    accepted = 0;
    GetTransform().SetLocalScale({1, 1, 1});
    SetSortingGroup(Owner(), true);
    SetBoxColliders(Owner(), true);
    // It comes back a whole cake: a used-up layer that kept its count could never be cut again.
    if (Ref<Core::MWClickSpawner> spawner = SliceSpawner()) {
        SetSpawnerCollider(spawner, true);
        if (spawner->itemsLeft != -1)
            spawner->itemsLeft = SlicesOfAWholeLayer;
    }
    for (const std::string* name : {&topDecoration, &leftDecoration, &rightDecoration, &centerDecoration})
        if (Ref<MWSocket> socket = Socket(*name))
            if (Ref<MWDraggableObject> decoration = socket->Owner().GetInChildren<MWDraggableObject>())
                decoration->DestroyMe();
    // The layers go with their base.
    for (const Ref<MWCBakeryCakeHandlerv2>& layer : Layers(true))
        if (Ref<MWDraggableObject> draggable = layer->Get<MWDraggableObject>())
            draggable->DestroyMe();
}

Ref<MWCBakeryCakeSocket> MWCBakeryCakeHandlerv2::Stand() {
    if (!socketToEnter)
        for (MWSocket* socket : MWSocket::sockets)
            if (socket->Owner().ActiveInHierarchy() && socket->socketTag.name == ghostSocketEffect) {
                socketToEnter = Ref<MWSocket>(socket);
                break;
            }
    return socketToEnter ? socketToEnter->Get<MWCBakeryCakeSocket>() : Ref<MWCBakeryCakeSocket>();
}

void MWCBakeryCakeHandlerv2::PickedUp() {
    if (accepted > 0 || !Whole() || Holds(Socket(topDecoration)))
        return;
    Ref<MWCBakeryCakeSocket> stand = Stand();
    if (!stand)
        return;
    if (stand->Sock().Count() > 0) {
        Ref<MWCBakeryCakeHandlerv2> base = stand->Base();
        if (!base || Holds(base->Socket(base->topDecoration)) || base->accepted > 1)
            return;
        for (const Ref<MWCBakeryCakeHandlerv2>& layer : base->Layers())
            if (Holds(layer->Socket(layer->topDecoration)))
                return;
        stand->SetCakeSpriteCorrectly(base->accepted);
    } else {
        stand->ResetCakeSprite();
        if (stand->plate) {
            stand->plate->SetColor(Ghost);
            stand->plate->Owner().SetActive(true);
        }
    }
    Ref<Extensions::MWESpawnerContentDisplay> display =
        Owner().GetInChildren<Extensions::MWESpawnerContentDisplay>(true);
    if (stand->cake1 && display && display->stateObjectsParent && display->stateObjectsParent->ChildCount() > 0) {
        Engine::Transform* whole = display->stateObjectsParent->Child(display->stateObjectsParent->ChildCount() - 1);
        if (Ref<Engine::SpriteRenderer> picture = whole->Owner().Get<Engine::SpriteRenderer>())
            stand->cake1->SetSprite(picture->GetSprite());
        stand->cake1->SetColor(Ghost);
        stand->cake1->Owner().SetActive(true);
    }
}

void MWCBakeryCakeHandlerv2::Released() {
    Ref<MWCBakeryCakeSocket> stand = socketToEnter ? socketToEnter->Get<MWCBakeryCakeSocket>() : nullptr;
    if (!stand)
        return;
    if (stand->plate)
        stand->plate->Owner().SetActive(false);
    if (stand->cake1)
        stand->cake1->Owner().SetActive(false);
}

MW_COMPONENT(MWCBakeryCakeHandlerv2, MWBehaviour, accepted, topDecoration, centerDecoration, leftDecoration,
             rightDecoration, ghostSocketEffect, delayTime);

} // namespace Mirrowen::Locations
