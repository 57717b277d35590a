/*
 * One routine slot plays the current effect on the row of lamps. The routine receives its effect
 * number as `cur` and gives up once `curNum` differs, while a tap moves `curNum` on and restarts
 * the slot.
 */
#include "locations/hotel/street/front_lights.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCHotelLights::WhenStarted() {
    animation.Restart(this, YLightAnimation(curNum));
}

void MWCHotelLights::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Also keeps the remainder below from dividing by zero. With 4 effects, effect 3 is followed
    // by (3 + 1) % 4 = 0.
    if (effectNum == 0)
        return;
    curNum = (curNum + 1) % effectNum;
    animation.Restart(this, YLightAnimation(curNum));
}

void MWCHotelLights::SetAll(bool on) {
    for (const Ref<Engine::SpriteRenderer>& lamp : sprites)
        if (lamp)
            lamp->SetEnabled(on);
}

Routine MWCHotelLights::YLightAnimation(int cur) {
    switch (cur) {
    case 0:
    case 1:
        SetAll(cur == 1);
        co_await NextFrame();
        break;
    case 2:
        // Of five lamps, 0, 2 and 4 start lit. Each later step flips them all, so neighbours stay
        // opposite.
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i])
                sprites[i]->SetEnabled(i % 2 == 0);
        for (;;) {
            co_await Seconds(blinkTime);
            if (curNum != cur)
                break;
            for (const Ref<Engine::SpriteRenderer>& lamp : sprites)
                if (lamp)
                    lamp->SetEnabled(!lamp->Enabled());
        }
        break;
    case 3:
        SetAll(false);
        // The first pass lights the dark row and the second darkens it. `any` stays false when the
        // row holds no lamp, which ends a loop that would otherwise spin without ever waiting.
        for (bool any = true; any;) {
            any = false;
            for (const Ref<Engine::SpriteRenderer>& lamp : sprites) {
                if (!lamp)
                    continue;
                any = true;
                lamp->SetEnabled(!lamp->Enabled());
                co_await Seconds(chaseTime);
                if (curNum != cur)
                    co_return;
            }
        }
        break;
    default:
        break;
    }
}

MW_COMPONENT(MWCHotelLights, Core::MWInteractive, sprites, effectNum);

} // namespace Mirrowen::Locations
