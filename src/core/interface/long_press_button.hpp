// A button that must be held: it reports the press, the release, and a long press once the finger has stayed on
// it longer than triggerTime. Sliding off the button ends the press like a release. Driven by the interface's
// pointer events; times are game seconds.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Core {

class LongPressButton : public MWBehaviour,
                        public Engine::PointerDownHandler,
                        public Engine::PointerUpHandler,
                        public Engine::PointerExitHandler {
public:
    Delegate onLongPress; // at most once per press, in the first frame after triggerTime has passed
    Delegate onPointerDown;
    Delegate onPointerUp; // also after a long press, and when the finger slides off

    float triggerTime = 1;

    // Seconds since the last press began, whether it still goes on or not.
    float GetHoldTime() const;
    // The hold time over triggerTime; above 1 once it has passed.
    float GetProgress() const;
    // A press in progress that has not yet fired onLongPress.
    bool Pressed() const { return pressed; }

    void WhenPointerDown(const Engine::PointerEventData& e) override;
    void WhenPointerUp(const Engine::PointerEventData& e) override;
    void WhenPointerExit(const Engine::PointerEventData& e) override;

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(LongPressButton);
    void Release();

    bool pressed = false;
    float time = 0;     // game time at which the press began
    bool down_ = false; // the finger is on the button, long press or not
};

} // namespace Mirrowen::Core
