// The high striker: pick up its hammer and the aim runs up and down the column with a hum; bring the hammer down on
// the striker pad and at the end of the swing the aim stops, the button flashes and the score bar grows to the
// aim's height (none at the lower mark, all at the upper), waits and shrinks again. Lamps along the column light up,
// spark and ring under a rising aim or a growing bar, and go dark under a falling one. A hammer let go anywhere else,
// and before every save, goes back to its hook. Nothing else is saved.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/tween/ease.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWCMallButton;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1HammerGameHammer;

// Something that runs along the column: the lamps light up for one that is going up.
class MWCBrisko1HammerGameIndicator : public Engine::Behaviour {
public:
    bool isMovingUp = false;
};

// The aim that runs between the two marks while the hammer is held.
class MWCBrisko1HammerGameAim : public MWCBrisko1HammerGameIndicator {
public:
    static constexpr const char* MOVE_TWEEN = "move";

    Ref<Engine::Transform> limit_lower, limit_upper;
    float speed = 1; // world units a second
    Engine::Ease easetype = Engine::Ease::Linear;
    Ref<Engine::AudioClip> aimLoopSound;
    Ref<MWAudioController> aimLoopSoundController;
    float moveDistance = 0;

    // How high the aim stands: 0 at the lower mark, 1 at the upper.
    float Power() const;
    void SetEnabled(bool value);
    void StartMove();
    void StopMove();
    void PauseMove();
    void MoveUp();
    void MoveDown();
    void UpdateMoveDistance();

protected:
    void WhenStarted() override;
};

// The score bar, shown by its x scale.
class MWCBrisko1HammerGameScore : public MWCBrisko1HammerGameIndicator {
public:
    using HammerScoreEvent = Engine::Event<>;

    float animationTime = 1;
    Engine::Ease easetype = Engine::Ease::Linear;
    float afkTime = 3;
    Ref<Engine::AudioClip> startScoreSound;
    bool isHit = false;
    HammerScoreEvent onReset, onFinish;
    std::string swoopName = "ScoreAnimation";

    bool IsHit() const { return isHit; }
    void PlayAnimation(float power);
    void Reset();
    void ResetImmediate();
    void Finish();
};

// A lamp of the column.
class MWCBrisko1HammerGameLight : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> spriterendererComponents;
    Ref<Engine::ParticleSystem> particleSys;
    Ref<Engine::AudioSource> sound;

    void SetLightsEnabled(bool value);
    void SetLightsEnabled();
    bool IsIndicator(const Engine::Collider2D& other) const;

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    static Ref<MWCBrisko1HammerGameIndicator> IndicatorOf(const Engine::Collider2D& other);
};

class MWCBrisko1HammerGameMachine : public MWBehaviour {
public:
    Ref<MWCBrisko1HammerGameAim> aim;
    Ref<MWCBrisko1HammerGameHammer> hammer;
    Ref<MWCBrisko1HammerGameScore> score;
    Ref<MWSocket> hitArea;
    Ref<Extensions::MWCMallButton> button;

    void SetHammerListeners(bool value);
    void SetScoreListeners(bool value);
    void SetHitAreaEnabled(bool value);
    void SetAimEnabled(bool value);
    void PauseAimAnimation();
    void PlayButtonAnimation();
    void PlayScoreAnimation();
    float GetHitPower() const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Hammer_OnTake();
    void Hammer_OnReset();
    void Hammer_OnHit();
    void Score_onFinish();
};

} // namespace Mirrowen::Locations
