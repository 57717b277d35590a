// The daily gift panel: shows the calendar's day counter, starts today's gift again, and sets the calendar back to
// its first day with its gift items hidden again.
#pragma once

#include <string>
#include <vector>

#include "core/values/scriptable_value.hpp"
#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {
class DayRewardPanel;
}

namespace Mirrowen::Diagnostics {

class AutoTest_Gifts : public Engine::Behaviour {
public:
    std::string giftsNamePrefix;
    // 0 starts today's gift again, 1 resets the calendar; every button then saves and shows the counter.
    std::vector<Ref<Engine::Button>> _buttons;
    Ref<Engine::Image> _progress;
    Ref<Engine::Text> _gifts;
    Ref<Core::ScriptableIntValue> _currentDay;     // the calendar's next day to pay
    Ref<Core::ScriptableIntValue> _currentYearDay; // the day of the year of its last payment

    void Press(int index);
    void Reset();
    void Refresh();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<Features::DayRewardPanel> dreward;
};

} // namespace Mirrowen::Diagnostics
