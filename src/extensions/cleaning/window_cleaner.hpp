// A window-cleaner bottle: held over a window it pumps its lever and sprays, again and again, each stroke speeding
// up to its end; it turns to face the window. Moved away, pressed or let go it stops, its lever where it was.
#pragma once

#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWindowCleaner : public MWInteractive {
public:
    Ref<Engine::Transform> handle; // the pump lever
    Ref<Engine::AudioClip> spraySound;
    bool leftSide = false; // the bottle is drawn facing left: it mirrors over a left window
    float speed = 0.15f;

    bool IsSpraying() const { return canSpray; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override { NoSpray(); }
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { NoSpray(); }
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) override { NoSpray(); }
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) override;

private:
    MW_REFLECTED(MWEWindowCleaner);
    void Spray(bool mirror);
    void NoSpray();
    void Mirror(bool mirror);
    Routine YSpray();

    Ref<Engine::ParticleSystem> part;
    bool canSpray = false;
};

} // namespace Mirrowen::Extensions
