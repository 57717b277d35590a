// Something a child can break by tapping it a few times, a vase or a piggy bank: each tap clicks, the last one bursts
// it with a sound and particles, and it is whole again 15 seconds later, counting from zero.
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallBreak : public Core::MWInteractive {
public:
    static constexpr float mendTime = 15; // seconds

    Ref<Engine::SpriteRenderer> breakThis;
    int clickCount = 0;
    bool isActive = true; // whole, and taking taps
    int requiredClicks = 3;
    Ref<Engine::AudioClip> clickSound, psSound;
    Ref<Engine::ParticleSystem> ps;

private:
    MW_REFLECTED(MWCMallBreak);

    void WhenStarted() override { Engine::StartRoutine(*this, Begin()); }

    Engine::Routine Begin() {
        co_await Engine::NextFrame();
        if (!isActive)
            mending.Restart(this, Mend());
    }

    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {
        if (!isActive)
            return;
        if (++clickCount == requiredClicks)
            Break();
        else
            PlayOnce(*this, clickSound);
    }

    void Break() {
        PlayOnce(*this, psSound);
        if (ps)
            ps->Play();
        clickCount = 0;
        isActive = false;
        if (breakThis)
            breakThis->SetEnabled(false);
        mending.Restart(this, Mend());
        Show(false);
    }

    Engine::Routine Mend() {
        co_await Engine::Seconds(mendTime);
        isActive = true;
        if (breakThis)
            breakThis->SetEnabled(true);
        Show(true);
    }

    // The box colliders on the broken thing, and every picture on it and below it.
    void Show(bool whole) {
        if (!breakThis)
            return;
        for (const Ref<Engine::BoxCollider2D>& b : breakThis->Owner().GetAll<Engine::BoxCollider2D>())
            b->SetEnabled(whole);
        for (const Ref<Engine::SpriteRenderer>& r : breakThis->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetEnabled(whole);
    }

    Engine::RoutineSlot mending;
};
MW_COMPONENT(MWCMallBreak, Core::MWInteractive, breakThis, clickCount, isActive, requiredClicks, clickSound, psSound,
             ps);

} // namespace Mirrowen::Extensions
