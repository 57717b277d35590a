// Small reporters that turn album, wheel and play events into analytics events. Each sits in a scene, is given its
// source and its pipe, and listens from its start. Three have fixed names and keys; the others take the event name
// and keys from their fields.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/analytics/time_spent.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class CardPickerBehaviour;
class RouletteManager;
class RouletteSpinBehaviour;
class StickerPackAdButton;

// "interacted_draggables" when a draggable is let go more than two seconds after it was pressed.
class InteractedDragableEvent : public MWBehaviour {
public:
    static constexpr double HoldSeconds = 2;
    Ref<Core::AnalyticEventPipe> _eventPipe;

    void PopulateDraggableList();
    void SendCustomeEvent(const std::string& involvedObject, const std::string& roomName);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(InteractedDragableEvent);
    void Watch(MWDraggableObject& draggable);
    void Pressed(Ref<MWBehaviour> sender);
    void Released(Ref<MWBehaviour> sender);
    std::vector<Ref<MWDraggableObject>> _totalDraggableObject;
    std::map<const MWBehaviour*, double> pressedAt_;
};

// "interacted_ui" at every click of its button.
class InteractiveUiEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> _eventPipe;
    Ref<Engine::Button> _button;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(InteractiveUiEvent);
    void ButtonOnClicked();
};

// "scene_time_tracked" when its scene closes.
class TimeSpentInSceneEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> _eventPipe;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(TimeSpentInSceneEvent);
    Core::TimeSpent _timeSpent{Engine::DateTime::Now()};
    bool started_ = false;
};

// The duplicates of each pack opened.
class StickerPackOpenedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<CardPickerBehaviour> cardPickerBehaviour;
    std::string eventName, parameterName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(StickerPackOpenedEvent);
    void OnStickerPackOpened(int duplicates);
};

// The album's wheel button was used to go to the wheel.
class StickerPackAdWatchedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<StickerPackAdButton> adButton;
    std::string eventName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(StickerPackAdWatchedEvent);
    void OnStickerAdWatched();
};

// Every pocket won on a wheel, with where the pack came from.
class OnPackRecivedRouletteEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<RouletteManager> rouletteManager;
    std::string eventName, packSourceParameterName, packSource;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(OnPackRecivedRouletteEvent);
    void OnReward();
};

// A rewarded advert watched for a wheel spin.
class RouletteAdWatchedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<RouletteSpinBehaviour> spinBehaviour;
    std::string eventName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteAdWatchedEvent);
    void OnStickerAdWatched();
};

// A wheel spin; bound by the scene to the wheel.
class RouletteSpinedEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string eventName;

    void OnRouletteSpined();

private:
    MW_REFLECTED(RouletteSpinedEvent);
};

} // namespace Mirrowen::Features
