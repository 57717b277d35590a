// The safe behind the grandparents' portrait. The portrait swings open at a tap, and shows a keypad over the safe's
// door: the first tap on the keypad beeps, the second beeps it away. Then the safe's door opens in front of the
// portrait, which cannot be closed while the safe is open. Closing the safe brings the keypad back.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsSafe : public MWInteractive {
public:
    Ref<Extensions::MWEClickObjectAnimation> portraitAnimation, safeAnimation;
    Ref<MWClickableObject> fakeDoor;
    Ref<Engine::AudioClip> beepSound;

    bool PortraitOpen() const { return portraitState; }
    bool SafeOpen() const { return safeState; }
    int KeypadTaps() const { return clickCounter; }

protected:
    void WhenStarted() override;

private:
    enum class Wait { None, Open, Close };

    void PortraitReleased();
    void SafeReleased();
    void KeypadReleased();
    void PortraitAtStart();
    void PortraitAtEnd();
    void SafeAtStart();
    void SafeAtEnd();
    void SetSafeOrder(int offset);
    void PortraitLock(bool locked);

    Ref<MWClickableObject> portraitDoor, safeDoor;
    bool portraitState = false, safeState = false;
    int clickCounter = 0;
    Wait portraitWait = Wait::None, safeWait = Wait::None;
};

} // namespace Mirrowen::Locations
