// The high striker's hammer, tied to the machine by a hose. Held, it stays inside its box; over the striker pad it
// tilts ready and, let go there, it is put on the pad and swings, and the hit lands at the end of the swing. Let go
// anywhere else, and before every save, it is dropped and goes back to its hook a moment later.
#pragma once

#include "engine/tween/ease.hpp"
#include "extensions/fire_and_water/garden_hose.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1HammerGameHammer : public MWInteractive {
public:
    using OnTakeHammerEvent = Engine::Event<>;
    using OnResetHammerEvent = Engine::Event<>;
    using OnHitHammerEvent = Engine::Event<>;
    static constexpr const char* HIT_TWEEN = "hit";
    static constexpr float BACK_TO_PLACE_AFTER = 0.1f;

    Ref<MWSocket> defaultPlace;
    Ref<Engine::Transform> limit_left, limit_right; // lower-left and upper-right corners of its box
    float defaultRotation = 0;
    float overHitareaRotation = 45;
    Vec3 hitRotateFrom{0, 0, 0}, hitRotateTo{0, 0, 0};
    float hitTime = 1;
    Engine::Ease easetype = Engine::Ease::Linear;
    float hitTriggerDelay = 1; // the share of hitTime after which the hit lands
    Ref<Engine::AudioClip> prepareSound, hitSound;
    Vec2 limit_left_position{0, 0}, limit_right_position{0, 0};
    Ref<MWSocket> hitSocket;
    Ref<MWDraggableObject> draggable;
    OnTakeHammerEvent onTakeHammer;
    OnResetHammerEvent onResetHammer;
    OnHitHammerEvent onHitHammer;

    Ref<MWDraggableObject> Draggable() const { return draggable; }
    bool Hit();
    void Reset();
    void AddToPlace();
    void StartHitAnimation();
    void StopHitAnimation();
    void TriggerHitEvent();
    void SetDraggableRotation(float degrees);
    bool IsOutOfLimits() const;

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    TimedCall hitLands, backToPlace;
};

// The hose from the machine to the hammer, its end kept inside the hammer's box.
class MWCBrisko1HammerGameHose : public Extensions::MWEHose {
public:
    Vec2 endOffset{0, 0};
    int counter = 0;
    Vec3 oldPos{0, 0, 0};
    float posX = 0, posY = 0;

    Ref<MWCBrisko1HammerGameHammer> hammer();
    void MoveRope(Vec2 endpos) override;

protected:
    void WhenStarted() override {}
    void WhenEnabled() override;
    void EachFrame() override;

private:
    void FollowEnd();
    Ref<MWCBrisko1HammerGameHammer> _hammer;
};

} // namespace Mirrowen::Locations
