/*
 * Works the daily gift calendar through two shared day values: a press changes them, saves the
 * settings and redraws the counter. While enabled, the panel also listens to the current day, so
 * changes made elsewhere redraw it too.
 */
#include "diagnostics/daily_gift_panel.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "diagnostics/gift_reset.hpp"
#include "diagnostics/hearts_panel.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/daily_calendar.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Diagnostics {

MW_COMPONENT(AutoTest_Gifts, Engine::Behaviour, giftsNamePrefix, _buttons, _progress, _gifts, _currentDay,
             _currentYearDay);

void AutoTest_Gifts::WhenStarted() {
    dreward = Core::MWUtilities::FindComponent<Features::DayRewardPanel>();
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i])
            _buttons[i]->OnClick.Add(this, [this, i] { Press(static_cast<int>(i)); });
}

void AutoTest_Gifts::WhenEnabled() {
    if (_currentDay)
        _currentDay->ValueChanged().Add<&AutoTest_Gifts::Refresh>(this);
    // Changes made while the panel was disabled were not heard, so it redraws at once.
    Refresh();
}

void AutoTest_Gifts::WhenDisabled() {
    if (_currentDay)
        _currentDay->ValueChanged().Remove<&AutoTest_Gifts::Refresh>(this);
}

void AutoTest_Gifts::Refresh() {
    // The stored day counts from 0 and the shown one from 1: a stored 2 shows as 3, and a missing
    // value shows as 1.
    const int day = (_currentDay ? _currentDay->Value() : 0) + 1;
    if (_progress)
        _progress->SetFillAmount(SeventhsFilled(day));
    if (_gifts)
        _gifts->text = std::to_string(day);
}

void AutoTest_Gifts::Press(int index) {
    if (index == 0) {
        // The calendar takes today for a new day.
        if (_currentYearDay)
            _currentYearDay->SetValue(-1);
        // Comes after the year day was set to -1, which is no day of a year, so the gift begins
        // with that value in place.
        if (dreward)
            dreward->BeginDailyGift();
    } else if (index == 1) {
        Reset();
    }
    if (Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get())
        settings->Save();
    Refresh();
}

void AutoTest_Gifts::Reset() {
    if (_currentDay)
        _currentDay->SetValue(0);
    HideRevealedGifts<Features::MWDayGiftItem>(giftsNamePrefix);
}

} // namespace Mirrowen::Diagnostics
