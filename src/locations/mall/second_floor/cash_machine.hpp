// The toy cash machine: taps on the keypad light the stars of a pretend PIN; once it is in, the screen shows an
// amount, taps on the screen step through the amounts, and one more keypad tap pays out: a banknote comes out of the
// slot while the screen plays its pay-out pictures, and the machine locks again. Left alone, it locks after a while.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCMallAtm : public MWBehaviour {
public:
    enum class State { locked = 0, unlocked = 1, finish = 2 };

    struct Buttons {
        Ref<MWClickableObject> clickable; // the keypad
        int clickToUnlock = 4;            // keypad taps that let the PIN in
        float resetDelay = 6;             // seconds without a tap before the machine locks again
        int clickCount = 0;
        std::vector<Ref<Engine::SpriteRenderer>> asterisk; // the PIN's stars, in order

        // Lights the next star and counts the tap; true when the PIN is in (the stars go out again).
        bool Click();
        void ResetClickCount();
        bool DisableLockScreen() const { return !asterisk.empty(); }
    };
    struct Screen {
        Ref<MWClickableObject> clickable; // the screen
        Ref<Engine::Sprite> locked;
        std::vector<Ref<Engine::Sprite>> sum;    // the amounts
        std::vector<Ref<Engine::Sprite>> finish; // the pay-out pictures
        int counter = 0;                         // the amount shown

        // The next amount, after the last the first again.
        Ref<Engine::Sprite> Click();
    };
    struct Sounds {
        Ref<Engine::AudioClip> pin, finish;
        static void Play(MWBehaviour& host, const Ref<Engine::AudioClip>& clip);
    };

    Ref<Core::MWClickSpawner> spawner; // the banknotes
    Ref<Engine::SpriteRenderer> atm;   // the screen's picture
    State state = State::locked;
    float animDelay = 1;
    Buttons buttons;
    Screen screen;
    Sounds sounds;

    // Pays out.
    void Finish();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallAtm);
    void KeypadTapped();
    void ScreenTapped();
    void Show(const Ref<Engine::Sprite>& picture);
    void StartRelock();
    Routine Relock();
    Routine PayOut();

    RoutineSlot resetClickCount;
    RoutineSlot payOut;
};

} // namespace Mirrowen::Locations
