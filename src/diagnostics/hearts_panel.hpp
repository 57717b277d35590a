// The hearts panel: moves the shared heart counter up and down and shows it with a bar of seven hearts, shows or
// hides every collectible heart and every hidden gift of the loaded scenes, and hides the revealed gifts again.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Button;
class Image;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Diagnostics {

// The bar's share of seven: the count over 7, within 0 and 1.
float SeventhsFilled(int count);

class AutoTest_Hearts : public Engine::Behaviour {
public:
    static constexpr const char* PREFS_KEY = "Gifts";

    std::vector<Ref<Engine::Button>> buttons; // button i runs step i of the counter
    Ref<Engine::Button> showButton, hideButton;
    Ref<Engine::Button> showGiftsButton, hideGiftsButton, resetGiftsButton;
    Ref<Engine::Image> progress;
    Ref<Engine::Text> hearts;
    Ref<Features::CurrencyType> sharedHeartCurrency;
    std::string giftsNamePrefix;

    // 0: one more; 1: one fewer (below 0 too); 2: none; 3: seven more; any other: as it is. Then the settings
    // are saved and the panel shows the count.
    void Step(int index);
    void ShowHearts() { SetHearts(true); }
    void HideHearts() { SetHearts(false); }
    void ShowGifts() { SetGifts(true); }
    void HideGifts() { SetGifts(false); }
    void ResetGifts();
    void Refresh();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    static void SetHearts(bool shown);
    static void SetGifts(bool shown);
};

} // namespace Mirrowen::Diagnostics
