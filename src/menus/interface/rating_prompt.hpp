// Asks the store to show its rating window, at most once a run: only on another day than the first launch, and only
// once the player has stayed ten seconds in a play room (the start room never counts, and each change of room starts
// the ten seconds again). Days are the day of the month, kept in the preferences.
#pragma once

#include <functional>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Menus {

class MWReview : public Engine::Behaviour {
public:
    static constexpr const char* PlayerPrefsKey = "ReviewDay";
    static constexpr float Wait = 10; // seconds in a play room before asking

    // Today's day of the month, 1 to 31; the device's calendar unless replaced (tests set it).
    static inline std::function<int()> today;

    // Stores the first launch's day when it is missing (and answers false); otherwise whether today is another day.
    static bool DayVerification();
    bool Armed() const { return subscribed; }

protected:
    void WhenStarted() override;
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(MWReview);
    void OnRoomChanged(const Core::RoomInformations& room);
    Engine::Routine WaitThenAsk();
    void Show();
    void Unsubscribe();

    Engine::RoutineSlot waiting;
    bool subscribed = false;
};

} // namespace Mirrowen::Menus
