// Something fragile: a glass, a cup, a bowl. Let go high enough above the floor (breakPoint world units) it breaks
// when it lands: its picture gives way to pieces and a spill in the colour of what was in it, and a moment later it
// fades and goes back to its pool, whole again. The broom and the vacuum cleaner sweep a broken one away at once.
#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEStackable;

class MWEBreaker : public MWInteractive {
public:
    enum class BreakStatus : std::uint8_t { None = 0, WillBreak = 1, Broken = 2 };

    Ref<Engine::Transform> breakObj;          // the pieces, hidden until the break
    Ref<Engine::SpriteRenderer> liquidSprite; // the spill
    Ref<Engine::AudioClip> breakSound;
    bool spawnEmpty = true;            // a plate's soup goes with the break
    bool destroySocketContent = false; // what it holds goes back to its pools
    bool discardSocketContent = false; // what it holds falls out
    Delegate OnBreak;
    float breakPoint = 5;
    float destroyTime = 2;                // seconds from the break to the fade
    Engine::Color breakColor{0, 0, 0, 0}; // tint of the pieces; clear means white
    BreakStatus status = BreakStatus::None;

    BreakStatus Status() const { return status; }
    void SetStatus(BreakStatus s) { status = s; }
    void Break();
    // Whole again: its picture back, the pieces hidden, a pending fade cancelled. A pooled one comes back so.
    void Unbreak();

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;

private:
    void DestroyItem();
    void HandleDestroy() { Unbreak(); }
    Routine Fade();

    Ref<MWEStackable> stackable;
    Ref<MWDraggableObject> draggableObject;
    RoutineSlot fading;
    TimedCall destroying; // the fade, destroyTime after the break
    float rememberedLevel = 0;
};

} // namespace Mirrowen::Extensions
