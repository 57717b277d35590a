#include "locations/bakery/selling_room/cake_builder.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/bakery/selling_room/cake_parts.hpp"
#include "locations/bakery/selling_room/cake_tier.hpp"

namespace Mirrowen::Locations {

void MWCCakeBuilderUpdated::WhenCreated() {
    if (socket)
        socket->draggableIgnoreInterogations.Add<&MWCCakeBuilderUpdated::Refuses>(this);
}

void MWCCakeBuilderUpdated::WhenStarted() {
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCCakeBuilderUpdated::Received>(this);
    recount.Restart(this, RecountSoon());
}

void MWCCakeBuilderUpdated::WhenLoaded() {
    if (socket && HasStarted())
        recount.Restart(this, RecountSoon());
}

// Once the tiers have started: a tier's own start switches off its cut and shows its plate.
Routine MWCCakeBuilderUpdated::RecountSoon() {
    co_await NextFrame();
    Recount();
}

bool MWCCakeBuilderUpdated::Refuses(Ref<MWDraggableObject>, Vec2) {
    if (!_cakeHandlers.empty() && CakeParts::Holds(_cakeHandlers.back()->topDecoration))
        return true;
    return _locked;
}

bool MWCCakeBuilderUpdated::CheckTopDecoration() const {
    return !_cakeHandlers.empty() && _cakeHandlers.front()->topDecoration &&
           _cakeHandlers.front()->topDecoration->Count() == 1;
}

void MWCCakeBuilderUpdated::SetScale(MWDraggableObject& tier) const {
    const float scale = _state == 0 ? 1.f : _state == 1 ? 0.8f : 0.6f;
    tier.GetTransform().SetLocalScale({scale, scale, scale});
}

void MWCCakeBuilderUpdated::Received(Ref<MWDraggableObject> draggable) {
    if (Ref<MWCCakeDecorHandler> tier = draggable->Get<MWCCakeDecorHandler>()) {
        if (!TakeTier(*tier))
            socket->Discard(*draggable);
        return;
    }
    if (_locked || _state == 0) {
        socket->Discard(*draggable);
        return;
    }
    TakeDecoration(*draggable);
}

bool MWCCakeBuilderUpdated::TakeTier(MWCCakeDecorHandler& tier) {
    const int kind = tier.Kind();
    if (_state >= MostTiers || _locked || (type != -1 && kind != type) || CheckTopDecoration() || !tier.IsFull())
        return false;
    MWDraggableObject& draggable = *tier.Get<MWDraggableObject>();
    draggable.SetLocalPosition({0, _cakeYValues[static_cast<std::size_t>(_state)]});
    SetScale(draggable);
    CakeParts::SetBoxColliders(tier.Owner(), false);
    Take(tier);
    return true;
}

// What taking a tier and counting one again after a load share: its slices, its place on top, its plate and its cut.
void MWCCakeBuilderUpdated::Take(MWCCakeDecorHandler& tier) {
    Ref<Core::MWClickSpawner> slices = tier.Owner().GetInChildren<Core::MWClickSpawner>(true);
    if (slices) {
        slices->OnDraggableAdded.Add<&MWCCakeBuilderUpdated::SliceBack>(this);
        slices->canSpawn = false;
    }
    _sliceSpawners.push_back(slices);
    ++_state;
    if (tier.Get<Extensions::MWEDataHolder>())
        type = tier.Kind();
    for (const Ref<MWCCakeDecorHandler>& below : _cakeHandlers)
        below->topDecorationLocked = true;
    tier.topDecorationLocked = false;
    _cakeHandlers.emplace_back(&tier);
    tier.TogglePlate(false);
    if (tier.clickable) {
        if (Ref<Engine::BoxCollider2D> box = tier.clickable->Get<Engine::BoxCollider2D>())
            box->SetEnabled(true);
        tier.clickable->OnPointerUp.Add<&MWCCakeBuilderUpdated::Cut>(this);
    }
}

void MWCCakeBuilderUpdated::TakeDecoration(MWDraggableObject& decoration) {
    Ref<Extensions::MWEDataHolder> data = decoration.Get<Extensions::MWEDataHolder>();
    const std::string kind = data ? data->strings : std::string();
    if (kind == MWCCakeDecorHandler::SideDecoration) {
        socket->Remove(decoration);
        for (const Ref<MWCCakeDecorHandler>& tier : _cakeHandlers)
            if (tier->AddDecoration(decoration))
                return;
    } else if (kind == MWCCakeDecorHandler::TopDecoration && !CakeParts::Holds(_cakeHandlers.back()->topDecoration)) {
        socket->Remove(decoration);
        if (_cakeHandlers.back()->AddDecoration(decoration))
            return;
    }
    socket->Discard(decoration);
}

void MWCCakeBuilderUpdated::Cut() {
    if (_sliceSpawners.empty())
        return;
    Ref<Core::MWClickSpawner> slices = _sliceSpawners.back();
    Ref<MWCCakeDecorHandler> tier = _cakeHandlers.back();
    if (!slices || !tier)
        return;
    slices->canSpawn = true;
    Ref<MWDraggableObject> slice;
    // Put where the top tier stands before it is let fall (one dropped first would stay hanging there), and given
    // its own size once the drop has taken it from under the tier, whose smaller scale it would keep otherwise.
    if (slices->GenerateNewItem(slice)) {
        slice->GetTransform().SetPosition({tier->WorldPositionX(), tier->WorldPositionY(), 0});
        slice->BeginDrop();
        slice->GetTransform().SetLocalScale({1, 1, 1});
    }
    slices->canSpawn = false;
    _locked = true;
    if (slices->AvailItemsCount() > 0)
        return;
    // The top tier is used up: it goes, and the one below is the top.
    Forget(*tier);
    if (Ref<MWDraggableObject> draggable = tier->Get<MWDraggableObject>()) {
        socket->Remove(*draggable);
        draggable->DestroyMe();
    }
    if (!_cakeHandlers.empty())
        _cakeHandlers.back()->topDecorationLocked = false;
    _locked = false;
    if (--_state == 0)
        type = -1;
}

void MWCCakeBuilderUpdated::Forget(MWCCakeDecorHandler& tier) {
    if (!_sliceSpawners.empty()) {
        if (_sliceSpawners.back())
            _sliceSpawners.back()->OnDraggableAdded.Remove<&MWCCakeBuilderUpdated::SliceBack>(this);
        _sliceSpawners.pop_back();
    }
    if (tier.clickable)
        tier.clickable->OnPointerUp.Remove<&MWCCakeBuilderUpdated::Cut>(this);
    if (!_cakeHandlers.empty())
        _cakeHandlers.pop_back();
}

void MWCCakeBuilderUpdated::SliceBack(Ref<MWBehaviour> sender, Ref<MWBehaviour>) {
    Ref<Core::MWClickSpawner> slices = sender->Get<Core::MWClickSpawner>();
    if (slices && !_cakeHandlers.empty() && _cakeHandlers.back()->totalSlices == slices->AvailItemsCount())
        _locked = false;
}

// The tiers a load put back into the socket are counted as if they had been taken one by one; the builder is
// locked while a slice of the top one is out.
void MWCCakeBuilderUpdated::Recount() {
    while (!_cakeHandlers.empty())
        Forget(*_cakeHandlers.back());
    _sliceSpawners.clear();
    _state = 0;
    _locked = false;
    type = -1;
    for (const Ref<MWDraggableObject>& draggable : socket->DraggablesList()) {
        Ref<MWCCakeDecorHandler> tier = draggable ? draggable->Get<MWCCakeDecorHandler>() : nullptr;
        if (!tier || _state >= MostTiers)
            continue;
        if (tier->totalSlices == -1 && tier->spawner)
            tier->totalSlices = static_cast<int>(tier->spawner->PoolChildrens().size());
        Take(*tier);
    }
    if (!_cakeHandlers.empty() && !_cakeHandlers.back()->IsFull())
        _locked = true;
}

MW_COMPONENT(MWCCakeBuilderUpdated, MWBehaviour, socket, type);
MW_COMPONENT(MWCBakeryCakeSocketDummy, Engine::Behaviour);

} // namespace Mirrowen::Locations
