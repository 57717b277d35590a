/*
 * Keeps the flame in step with isLit: a tap flips the flag, the draggable's destroy event clears
 * it, and Show turns the flag into sound, visible sprite and routine. LitCandle grows the flame
 * and, for an animated candle, passes on to AnimateCandle. Both write the sprite's height, so Show
 * stops the running routines before it starts or hides a flame.
 */
#include "extensions/fire_and_water/candle.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWECandle::WhenStarted() {
    candleDraggable = GetObject<MWDraggableObject>();
    if (candleDraggable) {
        candleDraggable->OnTapped.Add<&MWECandle::HandleTapped>(this);
        candleDraggable->OnDestroyEvent.Add<&MWECandle::HandleDestroy>(this);
    }
    // A lit candle brought back by a save lights again, quietly.
    if (isLit)
        Show(false);
    else if (candleSprite)
        candleSprite->Owner().SetActive(false);
}

void MWECandle::HandleTapped() {
    isLit = !isLit;
    Show(true);
}

void MWECandle::HandleDestroy() {
    isLit = false;
    Show(false);
}

void MWECandle::SetHeight(float y) {
    if (candleSprite)
        candleSprite->GetTransform().SetLocalScale({1, y, 1});
}

void MWECandle::Show(bool withSound) {
    if (isLit) {
        if (withSound)
            PlayOnce(*this, onSound);
        // Shrunk before it is switched on, or the flame would appear at the height it had when it
        // went out.
        SetHeight(0.005f);
        if (candleSprite)
            candleSprite->Owner().SetActive(true);
        Engine::StopAllRoutines(*this);
        Engine::StartRoutine(*this, LitCandle(), "LitCandle");
    } else {
        if (withSound)
            PlayOnce(*this, offSound);
        Engine::StopAllRoutines(*this);
        if (candleSprite)
            candleSprite->Owner().SetActive(false);
    }
}

Routine MWECandle::LitCandle() {
    float count = 0;
    while (count < 1) {
        // At the default speed of 6 the flame is full grown after about a sixth of a second; the
        // clamp keeps a long frame from overshooting 1.
        count = Engine::Clamp01(count + lightUpSpeed * Engine::DeltaTime());
        SetHeight(count);
        co_await NextFrame();
    }
    SetHeight(1);
    if (animated)
        co_await AnimateCandle();
}

Routine MWECandle::AnimateCandle() {
    float direction = 1;
    while (candleSprite) {
        const float y = candleSprite->GetTransform().LocalScale().y;
        // Between the two bounds the direction stays as it was, so the height swings: from 1 up
        // past 1.1, down below 0.92, and up again.
        if (y > 1.1f)
            direction = -1;
        if (y < 0.92f)
            direction = 1;
        SetHeight(y + animSpeed * Engine::DeltaTime() * direction);
        co_await NextFrame();
    }
}

MW_COMPONENT(MWECandle, MWInteractive, candleSprite, animated, onSound, offSound, animSpeed, lightUpSpeed, isLit, time);

} // namespace Mirrowen::Extensions
