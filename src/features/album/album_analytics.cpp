/*
 * Forwards scene happenings to an analytics pipe, some as simple events and some with parameters.
 * Most reporters subscribe to their source in WhenStarted and send from the handler.
 * RouletteSpinedEvent is instead reached through its registered operation, and
 * TimeSpentInSceneEvent starts its clock at the start and sends at destruction. The draggable
 * reporter alone keeps state between callbacks: the press times and the list of objects it already
 * watches. Sources and pipes are tested before use, so a reporter with an empty field stays
 * silent.
 */
#include "features/album/album_analytics.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/device/date_time.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "features/album/pack_holder.hpp"
#include "features/rewards/prize_wheel.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(InteractedDragableEvent, MWBehaviour, _eventPipe);
MW_COMPONENT(InteractiveUiEvent, MWBehaviour, _eventPipe, _button);
MW_COMPONENT(TimeSpentInSceneEvent, MWBehaviour, _eventPipe);
MW_COMPONENT(StickerPackOpenedEvent, MWBehaviour, eventPipe, cardPickerBehaviour, eventName, parameterName);
MW_COMPONENT(StickerPackAdWatchedEvent, MWBehaviour, eventPipe, adButton, eventName);
MW_COMPONENT(OnPackRecivedRouletteEvent, MWBehaviour, eventPipe, rouletteManager, eventName, packSourceParameterName,
             packSource);
MW_COMPONENT(RouletteAdWatchedEvent, MWBehaviour, eventPipe, spinBehaviour, eventName);
// The wheel's spin button calls OnRouletteSpined by name.
MW_REGISTER(RouletteSpinedEvent, MWBehaviour) {
    MW_FIELDS(RouletteSpinedEvent, eventPipe, eventName)
    type.Operation<&RouletteSpinedEvent::OnRouletteSpined>("OnRouletteSpined");
}

namespace {
double WallSeconds() {
    return static_cast<double>(Engine::DateTime::UtcNow().Ticks()) / Engine::DateTime::TicksPerSecond;
}
} // namespace

// ------------------------------------------------------------------------------------------------ draggables

void InteractedDragableEvent::WhenStarted() {
    // Draggables can arrive with a later load, so the list is built again after each one. The
    // direct call below covers those present already.
    Core::MWSharingHooks::onAfterLoad.Add<&InteractedDragableEvent::PopulateDraggableList>(this);
    PopulateDraggableList();
}

void InteractedDragableEvent::PopulateDraggableList() {
    std::vector<Ref<MWDraggableObject>> all;
    Core::MWUtilities::FindComponent<MWDraggableObject>([&](MWDraggableObject& d) {
        all.emplace_back(&d);
        return false;
    });
    // The fresh list is compared with the previous one, so a draggable that is in both is not
    // subscribed a second time, which would report each release twice. The old list must therefore
    // stay untouched until this loop ends.
    for (const Ref<MWDraggableObject>& draggable : all)
        if (std::find(_totalDraggableObject.begin(), _totalDraggableObject.end(), draggable) ==
            _totalDraggableObject.end())
            Watch(*draggable);
    _totalDraggableObject = std::move(all);
}

void InteractedDragableEvent::Watch(MWDraggableObject& draggable) {
    draggable.OnPointerDown.Add<&InteractedDragableEvent::Pressed>(this);
    draggable.OnPointerUp.Add<&InteractedDragableEvent::Released>(this);
}

void InteractedDragableEvent::Pressed(Ref<MWBehaviour> sender) {
    // A new press overwrites the object's earlier time, so the hold is measured from the latest
    // press.
    pressedAt_[sender.Get()] = WallSeconds();
}

void InteractedDragableEvent::Released(Ref<MWBehaviour> sender) {
    // A release with no recorded press is ignored, and the hold must be longer than HoldSeconds:
    // pressed at 100, a release at 102 sends nothing and one at 102.5 sends the event.
    const auto at = pressedAt_.find(sender.Get());
    if (at == pressedAt_.end() || WallSeconds() - at->second <= HoldSeconds)
        return;
    // With no camera manager or no current room the event still goes out, with an empty room name.
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    SendCustomeEvent(sender->Owner().Name(), room ? room->RoomName : "");
}

void InteractedDragableEvent::SendCustomeEvent(const std::string& involvedObject, const std::string& roomName) {
    if (_eventPipe)
        _eventPipe->InvokeCustomEvent("interacted_draggables",
                                      {{"involved_object", involvedObject}, {"room_name", roomName}});
}

// ------------------------------------------------------------------------------------------------ buttons, time

void InteractiveUiEvent::WhenStarted() {
    if (_button)
        _button->OnClick.Add<&InteractiveUiEvent::ButtonOnClicked>(this);
}

void InteractiveUiEvent::ButtonOnClicked() {
    // The button is tested again at the click because the event takes its name from the button's
    // owner.
    if (_eventPipe && _button)
        _eventPipe->InvokeCustomEvent("interacted_ui", {{"involved_object", _button->Owner().Name()}});
}

void TimeSpentInSceneEvent::WhenStarted() {
    // Replaces the time taken when the component was constructed, so the count runs from the
    // start.
    _timeSpent = Core::TimeSpent(Engine::DateTime::Now());
    started_ = true;
}

void TimeSpentInSceneEvent::WhenDestroyed() {
    // A component destroyed before it ever started has no meaningful time and sends nothing.
    if (!started_ || !_eventPipe)
        return;
    const Engine::Scene* scene = GetScene();
    _eventPipe->InvokeCustomEvent("scene_time_tracked", {{"time_spent", _timeSpent.RoundedTimeSpent()},
                                                         {"scene_name", scene ? scene->Name() : std::string()}});
}

// ------------------------------------------------------------------------------------------------ the album's

void StickerPackOpenedEvent::WhenStarted() {
    if (cardPickerBehaviour)
        cardPickerBehaviour->PackOpenEvent.Add<&StickerPackOpenedEvent::OnStickerPackOpened>(this);
}

// The count arrives from the card picker and is sent under the key held in parameterName.
void StickerPackOpenedEvent::OnStickerPackOpened(int duplicates) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(eventName, {{parameterName, duplicates}});
}

void StickerPackAdWatchedEvent::WhenStarted() {
    if (adButton)
        adButton->OnStickerRouletteAdWatched.Add<&StickerPackAdWatchedEvent::OnStickerAdWatched>(this);
}

void StickerPackAdWatchedEvent::OnStickerAdWatched() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

void OnPackRecivedRouletteEvent::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&OnPackRecivedRouletteEvent::OnReward>(this);
}

// The reward signal carries no value, so the pack's source is the fixed text in packSource.
void OnPackRecivedRouletteEvent::OnReward() {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(eventName, {{packSourceParameterName, packSource}});
}

void RouletteAdWatchedEvent::WhenStarted() {
    if (spinBehaviour)
        spinBehaviour->OnRouletteAdWatched.Add<&RouletteAdWatchedEvent::OnStickerAdWatched>(this);
}

void RouletteAdWatchedEvent::OnStickerAdWatched() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

// Nothing here subscribes to a wheel; the call comes through the operation registered above, so
// that name must stay in step with its callers.
void RouletteSpinedEvent::OnRouletteSpined() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

} // namespace Mirrowen::Features
