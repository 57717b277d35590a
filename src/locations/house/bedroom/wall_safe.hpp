// The safe behind the bedroom portrait. The portrait opens like a door onto a safe whose keypad cover beeps at a
// tap and gives way at the second; then the safe door beeps and swings open. While the safe is open it is drawn over
// the portrait, and the open portrait takes no taps, so the portrait cannot shut on an open safe. Closing either
// resets the cover's count. Both doors are tap animations whose first frame is shut and last frame open.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHomeSafe : public Core::MWInteractive {
public:
    Ref<Extensions::MWEClickObjectAnimation> portraitAnimation;
    Ref<Extensions::MWEClickObjectAnimation> safeAnimation;
    Ref<Core::MWClickableObject> fakeDoor; // the keypad cover, shown while the safe is shut
    Ref<Engine::AudioClip> beepSound;

    bool PortraitOpen() const { return portraitState; }
    bool SafeOpen() const { return safeState; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeSafe);
    static bool IsDoorOpen(const Extensions::MWEClickObjectAnimation* door);
    void Beep();
    void HandlePortraitUp(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleSafeUp(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleCoverUp(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void SetOpenState(Ref<MWBehaviour> sender);
    void SetCloseState(Ref<MWBehaviour> sender);
    void SetPortraitTouchable(bool on);

    Ref<Core::MWClickableObject> safeDoor, portraitDoor;
    bool portraitState = false, safeState = false;
    int clickCounter = 0;
};

} // namespace Mirrowen::Locations
