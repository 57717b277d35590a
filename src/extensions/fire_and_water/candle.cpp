#include "extensions/fire_and_water/candle.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

void MWECandle::WhenStarted() {
    candleDraggable = GetObject<Core::MWDraggableObject>();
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

void MWECandle::WhenDestroyed() {
    if (candleDraggable)
        candleDraggable->OnDestroyEvent.Remove<&MWECandle::HandleDestroy>(this);
    MWInteractive::WhenDestroyed();
}

void MWECandle::HandleTapped(Ref<MWBehaviour>, Engine::Vec2) {
    isLit = !isLit;
    Show(true);
}

void MWECandle::HandleDestroy(Ref<MWBehaviour>) {
    isLit = false;
    Show(false);
}

void MWECandle::SetHeight(float y) {
    if (candleSprite)
        candleSprite->GetTransform().SetLocalScale({1, y, 1});
}

void MWECandle::Show(bool withSound) {
    Ref<Core::MWSoundManager> sounds = Core::MWSoundManager::Instance;
    if (isLit) {
        if (onSound && sounds && withSound)
            sounds->Play(onSound);
        SetHeight(0.005f);
        if (candleSprite)
            candleSprite->Owner().SetActive(true);
        Engine::StopAllRoutines(*this);
        Engine::StartRoutine(*this, LitCandle(), "LitCandle");
    } else {
        if (offSound && sounds && withSound)
            sounds->Play(offSound);
        Engine::StopAllRoutines(*this);
        if (candleSprite)
            candleSprite->Owner().SetActive(false);
    }
}

Engine::Routine MWECandle::LitCandle() {
    float count = 0;
    while (count < 1) {
        count = Engine::Clamp01(count + lightUpSpeed * Engine::DeltaTime());
        SetHeight(count);
        co_await Engine::NextFrame();
    }
    SetHeight(1);
    if (animated)
        co_await AnimateCandle();
}

Engine::Routine MWECandle::AnimateCandle() {
    float direction = 1;
    while (candleSprite) {
        const float y = candleSprite->GetTransform().LocalScale().y;
        if (y > 1.1f)
            direction = -1;
        if (y < 0.92f)
            direction = 1;
        SetHeight(y + animSpeed * Engine::DeltaTime() * direction);
        co_await Engine::NextFrame();
    }
}

MW_COMPONENT(MWECandle, Core::MWInteractive, candleSprite, animated, onSound, offSound, animSpeed, lightUpSpeed, isLit,
             time);

} // namespace Mirrowen::Extensions
