// The whack-a-mole game. While a round runs, a mole that is in pops out of a random hole every spawn interval, stays up
// a moment and goes down again; a tap on a mole that is out scores, shows its hit picture and sends it down, and a
// hammer swings onto it. About one mole in five carries a clock, which adds seconds to the round when hit, or a bomb,
// which takes as many away. Every few seconds the moles get faster and come more often; the starting pace comes
// back when the round ends. Nothing of it is saved.
#pragma once

#include <vector>

#include "engine/tween/ease.hpp"
#include "locations/park/arcade/arcade_game.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1Mole;

// The settings the game and every mole share, one value for the whole process: the game writes its own into them when
// it is made, and the pace ramp writes through to them.
class MWCBrisko1WhackAMoleSettings : public MWCBrisko1Game {
public:
    using OnHitMoleEvent = Engine::Event<Ref<MWCBrisko1Mole>>;

    static inline OnHitMoleEvent onHitMole;
    static inline Vec2 popupFrom{0, -0.4f};
    static inline Vec2 popupTo{0, 1};
    static inline float popupSpeed = 1;
    static inline float hideSpeed = 1;
    static inline float afkTime = 1;
    static inline float spawnIntervall = 1;
    static inline float hideDelay = 0.1f;
    static inline Ref<Engine::Sprite> moleNormalSprite, moleHitSprite;
    static inline float timeBonusChance = 20; // percent of pop-ups that carry a clock or a bomb
};

class MWCBrisko1WhacAMole : public MWCBrisko1WhackAMoleSettings {
public:
    int pointPerHit = 1;
    Vec2 popupFromm{0, -0.4f};
    Vec2 popupToo{0, 0.2f};
    float popupSpeedd = 1, hideSpeedd = 1, afkTimee = 1, spawnIntervalll = 1;
    float hideDelayy = 0.1f;
    Ref<Engine::Sprite> moleNormalSpritee, moleHitSpritee;
    int timeBonusSecondss = 5;

    float PopupSpeed() const { return popupSpeedd; }
    void SetPopupSpeed(float value) { popupSpeed = popupSpeedd = value; }
    float HideSpeed() const { return hideSpeedd; }
    void SetHideSpeed(float value) { hideSpeed = hideSpeedd = value; }
    float AfkTime() const { return afkTimee; }
    void SetAfkTime(float value) { afkTime = afkTimee = value; }
    float SpawnIntervall() const { return spawnIntervalll; }
    void SetSpawnIntervall(float value) { spawnIntervall = spawnIntervalll = value; }

    void StartGame() override;
    void StopGame() override;
    void SpawnMole();
    void HandleOnHitMoleEvent(Ref<MWCBrisko1Mole> mole);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Routine Spawning();
    RoutineSlot spawning;
};

class MWCBrisko1Mole : public MWCBrisko1WhackAMoleSettings {
public:
    bool isActive = true;
    Ref<Engine::SpriteRenderer> timeBonusSpriteRenderer; // the clock
    Ref<Engine::SpriteRenderer> bombSpriteRenderer;
    Ref<Engine::AudioClip> baseHitSound, baseClockHitSound, baseBombHitSound;
    std::vector<Ref<Engine::AudioClip>> miscHitSounds, hideSounds;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    bool canBeHit = false;

    // Where the clock shows, or the mole itself without a clock.
    Vec3 TimeBonusSpriteRendererPosition() const;

    void Spawn();
    void Popup();
    void Hide();
    void Hit(float delay);
    void Reset();
    void Enable();
    void Disable();
    void SetActiveEnabled(bool value);
    void SetActiveEnabled();
    void EnableHit() { canBeHit = true; }
    void DisableHit() { canBeHit = false; }
    void SetSprite(Ref<Engine::Sprite> sprite);
    void SetPosition(Vec2 local);
    void SetTimeBonusEnabled(bool value);
    void AttendEnableTimeBonus();
    // Whether the mole carries a bonus, and its sign: +1 a clock, -1 a bomb.
    bool HasTimeBonus(int& multiplier) const;
    void Stop();
    void PlayBaseHitSound();
    void PlayMiscHitSound();
    void PlayHideSound();
    void SendEvent_HitMole();
    void RecalculateColliders2D();
    std::string ToString() const;

protected:
    void WhenStarted() override;

private:
    void HandleTap() { Hit(hideDelay); }
    void PlayAny(const std::vector<Ref<Engine::AudioClip>>& clips);
};

// Every mole that started, and those of them that are in.
class MWCBrisko1MoleFactory {
public:
    static inline std::vector<Ref<MWCBrisko1Mole>> moles, inactiveMoles;

    static void AddMole(Ref<MWCBrisko1Mole> mole) { moles.push_back(mole); }
    static void RemoveMole(const Ref<MWCBrisko1Mole>& mole);
    static void AddInactiveMole(Ref<MWCBrisko1Mole> mole) { inactiveMoles.push_back(mole); }
    static void RemoveInactiveMole(const Ref<MWCBrisko1Mole>& mole);
    // A mole that is in, drawn at random; none when every mole is out.
    static Ref<MWCBrisko1Mole> GetRandomInactiveMole();
    static Ref<MWCBrisko1Mole> GetRandomMole();
    static void SetMolePositions(Vec2 local);
    static std::string ToStringInactiveMoles();
};

// The hammer that swings onto a hit mole.
class MWCBrisko1WhacAMoleHammer : public MWBehaviour {
public:
    static constexpr const char* SWING_TWEEN = "Animation";

    bool isAnimating = false;
    Vec3 defaultRotateFrom{0, 0, 0}, defaultRotateTo{0, 0, 0};
    Vec3 defaultOffset{0, 0, 0};
    float defaultTime = 1;
    float defaultDelay = 0.1f;
    Engine::Ease easeType = Engine::Ease::Linear;
    Ref<Engine::SpriteRenderer> spriteRenderer;

    void StartAnimation(Vec3 moveTo, Vec3 rotateFrom, Vec3 rotateTo, float time);
    void StopAnimation();
    void SetHammerEnabled(bool value);
    void SetHitMoleListener(bool value);

protected:
    void WhenStarted() override;

private:
    void OnHitMole(Ref<MWCBrisko1Mole> mole);
    Routine SwingAfterDelay(Vec3 moveTo);
    RoutineSlot swing;
};

// The pace ramp: every changeDelay seconds of a round, changeCount times, the moles rise and fall faster, wait less and
// come more often; the starting pace is restored when the round ends.
class MWCBrisko1WhacAMoleLevels : public MWBehaviour {
public:
    Ref<MWCBrisko1WhacAMole> game;
    float changeValue = 0.1f;
    int changeCount = 5;
    float changeDelay = 10;
    float popupSpeed = 1, hideSpeed = 1, afkTime = 1, spawnIntervall = 1;

    void SaveValues();
    void ResetValues();
    void SetListeners(bool value);

protected:
    void WhenStarted() override;

private:
    void OnStartGame();
    void OnStopGame();
    Routine StartLevels();
    RoutineSlot startLevels;
    bool everStarted = false;
};

} // namespace Mirrowen::Locations
