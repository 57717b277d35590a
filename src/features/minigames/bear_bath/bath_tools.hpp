// The tools of the bear bath that the child carries to the teddy: the soap, the shower head, the hair dryer, the
// towel, the fur brush and the toothbrush; and the mud lever and the candle, which are tapped.
#pragma once

#include <array>
#include <vector>

#include "features/minigames/bear_bath/bath_tool.hpp"

namespace Mirrowen::Engine {
class Animator;
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class MinigameController_BathTub;

// A pull dirties the bear at once and plays the splash beside it. Each object is checked before
// use, so a lever without some of its pieces still does the rest.
class DirtLever : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> leverUpPosition, leverDwonPosition;
    Ref<BearController> bearController, controller_Bear;
    Ref<MWClickableObject> clickable;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> mud_1, mud_2;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DirtLever);
    void Pull();
    Routine Pulling();
    Routine Splash();
    // Two slots, so that the splash and the lever's one-second wait run side by side; in a shared
    // slot, starting the splash would replace the pull that started it.
    RoutineSlot pulling, splash;
};

// Works by hover alone and never asks NearBear, so sensitivity has no effect on it. The collider
// is small only while the soap is held.
class SoapController : public BathTool {
public:
    std::vector<Ref<Engine::SceneObject>> foamObjects;
    Ref<Engine::BoxCollider2D> collider;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) override;

private:
    MW_REFLECTED(SoapController);
    // Holds the collider's size from press to release.
    Vec2 originalSize{1, 1};
};

// The pose follows the shower's x position on every drag, while water, sound and washing depend on
// hovering over a region. Washing goes on while the shower is held still, as it hangs on the hold
// event.
class ShowerController : public BathTool {
public:
    std::vector<float> flipPosition{2, -2}; // right of the first: side pose; left of the second: mirrored
    Ref<Engine::ParticleSystem> waterParticleSystem;
    Ref<MinigameController_BathTub> bathTub;
    Ref<Engine::Sprite> backSprite, frontSprite;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::SceneObject> particleGO;
    Vec3 particlePosition{-1.07f, 0.43f, 0};

    // Called by the timer that OnOverHoverExit starts, 0.1 s after the shower has left.
    void StopSound() { audio.Stop(); }

protected:
    void WhenStarted() override;
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(ShowerController);
    void SidePose();
    void MiddlePose();
    // The pending stop of the sound; entering and leaving both cancel it, so at most one is
    // waiting.
    TimedCall stopSound;
};

// Sound and air run from press to release, near the teddy or not.
class HairdryerController : public BathTool {
public:
    Ref<MWSocket> socketTransform; // where it rests
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::ParticleSystem> airParticleSystem;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(HairdryerController);
};

// Entering a region wipes the teddy once, and each drag event nearby dries it a little more. The
// first goes by hover, the second by distance, so either can happen without the other.
class TowelController : public BathTool {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Animator> animation;

    void StopSound() { audio.Stop(); }

protected:
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) override;

private:
    MW_REFLECTED(TowelController);
    TimedCall stopSound;
};

// Turns to face the teddy while dragged; each region entered is one tuft smoothed, so sweeping
// across several tufts handles them one by one.
class BrushController : public BathTool {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    // One stroke, one sound: it is started for each tuft entered and ends by itself.
    bool LoopingSound() const override { return false; }
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;
    void OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(BrushController);
};

// Needs both a hover and nearness: the drag must be over a region and within sensitivity of the
// bear. On release it goes back to targetSocket, if it has one.
class ToothBrushController : public BathTool {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    bool toothPastaTrigger = true; // a blob at most every half second
    Ref<Engine::Animator> animation;
    Ref<MWSocket> targetSocket;

protected:
    void OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(ToothBrushController);
};

// Keeps no state of its own; whether it burns is read from flameSprite.
class CandleBehaviour : public Engine::Behaviour {
public:
    Ref<MWClickableObject> clickable;
    Ref<Engine::SceneObject> flameSprite;
    Ref<Engine::AudioClip> onSound, offSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CandleBehaviour);
    void Toggle();
};

} // namespace Mirrowen::Features
