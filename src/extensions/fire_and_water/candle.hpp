// A candle: a tap lights its flame, which grows quickly from nothing and then, when animated, flickers between
// 0.92 and 1.1 of its height; another tap blows it out. A candle that goes back to its box comes back unlit.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECandle : public MWInteractive {
public:
    Ref<Engine::SpriteRenderer> candleSprite; // the flame
    bool animated = false;
    Ref<Engine::AudioClip> onSound, offSound;
    float animSpeed = 0.5f; // flicker, height per second
    float lightUpSpeed = 6; // growth, height per second
    bool isLit = false;
    float time = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWECandle);
    void HandleTapped();
    void HandleDestroy();
    void Show(bool withSound);
    void SetHeight(float y);
    Routine LitCandle();
    Routine AnimateCandle();
    Ref<MWDraggableObject> candleDraggable;
};

} // namespace Mirrowen::Extensions
