// The seven-day calendar of gifts, one a calendar day. Entering a room on a day with no gift collected yet opens a
// panel of seven day circles; the collect button pays today's gift, hearts counted in step by step or a hidden object
// that shows up in its room while the camera slides there. After the seventh gift the calendar stays closed for good.
// Its progress is two observable values that the save keeps as the daily state; one preference lets an interrupted
// count of hearts go on without paying twice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "core/values/scriptable_value.hpp"
#include "core/visibility/visibility_controller.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Features {

class DayRewardPanelAnimation;

class DayRewardGiftBase : public Engine::Behaviour {
public:
    Ref<Engine::Text> currentDayText; // the day's label; today's reads the translated today label
    Ref<Engine::SceneObject> checkedObject, coverObject, prize;

private:
    MW_REFLECTED(DayRewardGiftBase);
};

class DayRewardGiftHeart : public DayRewardGiftBase {
public:
    int heartsCount = 0;

private:
    MW_REFLECTED(DayRewardGiftHeart);
};

class DayRewardGiftItem : public DayRewardGiftBase {
public:
    Core::MWIdentifierHolder item; // the object the day reveals; it carries an MWDayGiftItem

private:
    MW_REFLECTED(DayRewardGiftItem);
};

class DayRewardPanel : public Engine::Behaviour, public IChangeCurrency {
public:
    static constexpr float showDelay = 60;                 // the first day waits this long after the game started
    static constexpr const char* HeartsKey = "cDayHearts"; // hearts of the day being counted in, already paid

    std::vector<Ref<DayRewardGiftBase>> gifts; // the seven days in order
    Ref<Engine::Button> collectButton;
    Ref<Engine::Button> closeButton;
    std::string todayTextKey;
    Core::ObjectInterogation<> shouldNotShow; // any predicate that answers true keeps the panel closed
    static inline Engine::Event<> OnGiftRecived;
    Ref<CurrencyType> heartCurrency;
    std::vector<std::string> ignoredScenes;
    Engine::Event<const std::string&> OnDailyGiftCollected; // the day number, 1 to 7
    std::vector<std::string> specialRoomsToIgnore{"Aquarium", "HamsterTank", "MainMenu"};
    Ref<Core::ScriptableIntValue> _currentDayValue; // the next day to pay, 0 to 6; 7 once all are paid
    Ref<Core::ScriptableIntValue> _yearDay;         // the day of the year of the last payment; -1 for none
    Ref<Core::RefCountedVisibilityControl> _visibilityControl;
    Ref<DayRewardPanelAnimation> panelAnimation;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }
    // Whether the gift-choice screen is open; room changes then leave the calendar closed. Unset: never.
    static inline std::function<bool()> GiftChoiceIsOpen;

    // Today's day of the year, 1 to 366, from the device's clock.
    static int Today();
    int CurrentDay() const;
    bool IsVisible() const { return _visibilityControl && _visibilityControl->IsVisible(); }
    bool IsNewDay() const;
    void BeginDailyGift();
    void GetDayReward();
    void CloseDailyRewardPopup();
    void UnlockUpTo(int days);
    void SelectCurrentDay(int day);
    void SetVisibleState(bool visible);
    bool MoreScenesLoaded() const;
    bool Collecting() const { return getDay.IsRunning(); }
    bool Beginning() const { return dayBegin.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DayRewardPanel);
    Routine StartUp();
    Routine Begin(int day);
    Routine Collect(int day);
    void HandleRoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    void HidePanelAnimation();
    bool GiftChoiceOpen() const;
    void StopEverything();

    Core::RefCounter::Handle _visibleHandle;
    RoutineSlot dayBegin, getDay;
    std::vector<std::pair<Ref<Engine::Text>, std::string>> restoreText;
};

// A hidden object that a calendar day places in its room.
class MWDayGiftItem : public MWBehaviour {
public:
    bool hideGiftOnStart = true;
    Ref<Engine::SceneObject> particleSystemPrefab;
    Vec3 startPositon{0, 0, 0}; // zero: where the object stands when made
    Core::MWGeneralGameManager::RoomInformations RoomTag;
    // Raised once the item was revealed: its object, and whether it came back without a show (a restore).
    Engine::Event<Ref<Engine::SceneObject>, bool> onGiftAllocated;

    void AllocateGift(bool silent);

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWDayGiftItem);
};

} // namespace Mirrowen::Features
