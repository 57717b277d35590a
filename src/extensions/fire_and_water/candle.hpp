// A candle: a tap lights its flame, which grows quickly from nothing and then, when animated, flickers between
// 0.92 and 1.1 of its height; another tap blows it out. A candle that goes back to its box comes back unlit.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWECandle : public Core::MWInteractive {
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
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWECandle);
    void HandleTapped(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleDestroy(Ref<MWBehaviour> sender);
    void Show(bool withSound);
    void SetHeight(float y);
    Engine::Routine LitCandle();
    Engine::Routine AnimateCandle();
    Ref<Core::MWDraggableObject> candleDraggable;
};

} // namespace Mirrowen::Extensions
