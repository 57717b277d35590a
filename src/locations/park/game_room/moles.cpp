/*
 * Runs a round of moles popping out of holes, with the hits, the hammer and the rising pace. The
 * game's routine waits an interval, draws a hidden mole from the factory's list and spawns it;
 * from there the mole drives itself through tween callbacks, up, down and back onto that list. A
 * tap raises the static onHitMole event, through which the game adds points and seconds and the
 * hammer swings, neither knowing the other. Pace lives twice, in the game's own fields and in
 * statics the moles read, so it has to be changed through the game's setters. The ramp saves its
 * starting values before it listens for rounds, and puts them back at each stop.
 */
#include "locations/park/game_room/moles.hpp"

#include <algorithm>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

// --- The game.

void MWCBrisko1WhacAMole::WhenCreated() {
    // The moles read the shared statics and not these fields, so the copy has to be made before
    // the first mole starts or pops up. Later changes of pace go through the setters, which write
    // both.
    popupFrom = popupFromm;
    popupTo = popupToo;
    popupSpeed = popupSpeedd;
    hideSpeed = hideSpeedd;
    afkTime = afkTimee;
    spawnIntervall = spawnIntervalll;
    moleNormalSprite = moleNormalSpritee;
    moleHitSprite = moleHitSpritee;
    hideDelay = hideDelayy;
}

void MWCBrisko1WhacAMole::StartGame() {
    MWCBrisko1WhackAMoleSettings::StartGame();
    // Removing first keeps a single subscription when StartGame is called twice, so one hit is not
    // scored twice.
    onHitMole.Remove<&MWCBrisko1WhacAMole::HandleOnHitMoleEvent>(this);
    onHitMole.Add<&MWCBrisko1WhacAMole::HandleOnHitMoleEvent>(this);
    // A routine still waiting for its next mole is left alone, so a repeated start does not push
    // that mole back.
    if (!spawning.IsRunning())
        spawning.Restart(this, Spawning());
}

// Ends spawning and scoring but leaves the moles that are out to finish their tweens. A late tap
// on one still raises the event, which this game no longer hears.
void MWCBrisko1WhacAMole::StopGame() {
    MWCBrisko1WhackAMoleSettings::StopGame();
    onHitMole.Remove<&MWCBrisko1WhacAMole::HandleOnHitMoleEvent>(this);
    spawning.Stop();
}

void MWCBrisko1WhacAMole::WhenDestroyed() {
    // The hit event is static and outlives the game, so the listener has to come off before the
    // object goes.
    StopGame();
}

// The first mole comes one interval after the start, at the pace of the moment.
Routine MWCBrisko1WhacAMole::Spawning() {
    while (IsPlaying()) {
        // The interval is read anew on each pass, so a step of the pace ramp takes effect from the
        // next wait on.
        co_await Seconds(spawnIntervalll);
        // The round may have ended during the wait.
        if (!IsPlaying())
            break;
        SpawnMole();
    }
}

// When every mole is out the draw gives none, and this interval passes without a new one.
void MWCBrisko1WhacAMole::SpawnMole() {
    if (Ref<MWCBrisko1Mole> mole = MWCBrisko1MoleFactory::GetRandomInactiveMole())
        mole->Spawn();
}

// The points fly from the mole, the seconds of a clock or a bomb from its icon.
void MWCBrisko1WhacAMole::HandleOnHitMoleEvent(Ref<MWCBrisko1Mole> mole) {
    // Without a mole there is no place for the points to fly from and no bonus to look up.
    if (!mole) {
        AddPoint(pointPerHit);
        return;
    }
    AddPoint(pointPerHit, mole->WorldPosition3());
    int multiplier = 0;
    // With timeBonusSecondss at 5, a clock gives 1 * 5 = 5 seconds and a bomb -1 * 5 = -5.
    if (mole->HasTimeBonus(multiplier))
        AddTime(multiplier * timeBonusSecondss, mole->TimeBonusSpriteRendererPosition());
}

// --- A mole.

void MWCBrisko1Mole::WhenStarted() {
    MWCBrisko1Game::WhenStarted();
    spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>()) {
        clickable->actAsBackground = false;
        clickable->OnPointerDown.Add<&MWCBrisko1Mole::HandleTap>(this);
    }
    MWCBrisko1MoleFactory::AddMole(Ref<MWCBrisko1Mole>(this));
    // Comes last: it needs spriteRenderer to show the normal picture, and it puts the mole,
    // hidden, on the list that spawning draws from.
    Reset();
}

Vec3 MWCBrisko1Mole::TimeBonusSpriteRendererPosition() const {
    return timeBonusSpriteRenderer ? timeBonusSpriteRenderer->GetTransform().Position() : WorldPosition3();
}

void MWCBrisko1Mole::Spawn() {
    if (!isActive)
        SetActiveEnabled(true);
    Popup();
}

// Starts the rise from popupFrom and hands over to Hide when it completes. The tween is given a
// speed and not a duration, so a higher popupSpeed shortens the rise.
void MWCBrisko1Mole::Popup() {
    SetPosition(popupFrom);
    AttendEnableTimeBonus();
    Ref<MWCBrisko1Mole> self(this);
    Tween::Move(*this, {popupTo.x, popupTo.y, 0})
        .Local()
        .Speed(popupSpeed)
        .OnStart([self] {
            // The callbacks hold a Ref and test it, since the mole may be gone by the time they
            // run.
            if (self)
                self->EnableHit();
        })
        .OnComplete([self] {
            if (self)
                self->Hide();
        });
}

// Called when the rise is complete: the sound plays at once, while the way down waits afkTime
// first.
void MWCBrisko1Mole::Hide() {
    PlayHideSound();
    Ref<MWCBrisko1Mole> self(this);
    Tween::Move(*this, {popupFrom.x, popupFrom.y, 0})
        .Local()
        .Delay(afkTime)
        .Speed(hideSpeed)
        .OnStart([self] {
            if (self)
                self->DisableHit();
        })
        .OnComplete([self] {
            if (self)
                self->Disable();
        });
}

// Takes effect once per pop-up: canBeHit drops here and comes back with the next rise. The mole
// then sinks to popupFrom after the delay and is reset.
void MWCBrisko1Mole::Hit(float delay) {
    if (!canBeHit)
        return;
    // Sounds and event come while the icons are still set, because both ask HasTimeBonus which
    // bonus the mole carries; Reset switches the icons off.
    PlayBaseHitSound();
    PlayMiscHitSound();
    SendEvent_HitMole();
    // Ends the running rise or descent, so that it does not compete with the tween started below.
    Stop();
    SetSprite(moleHitSprite);
    canBeHit = false;
    Ref<MWCBrisko1Mole> self(this);
    Tween::Move(*this, {popupFrom.x, popupFrom.y, 0}).Local().Delay(delay).Speed(hideSpeed).OnComplete([self] {
        if (self)
            self->Reset();
    });
}

void MWCBrisko1Mole::Reset() {
    SetSprite(moleNormalSprite);
    isActive = false;
    // The overload without a value applies the state even if isActive was already false, as it may
    // be at the start; the other would return early and leave the mole off the inactive list.
    SetActiveEnabled();
    if (timeBonusSpriteRenderer)
        timeBonusSpriteRenderer->SetEnabled(false);
    if (bombSpriteRenderer)
        bombSpriteRenderer->SetEnabled(false);
}

void MWCBrisko1Mole::Enable() {
    SetActiveEnabled(true);
}

// Enough for a mole that went down unhit: its picture was not changed, and the next Popup sets the
// icons again.
void MWCBrisko1Mole::Disable() {
    SetActiveEnabled(false);
}

void MWCBrisko1Mole::SetActiveEnabled(bool value) {
    // An unchanged state is skipped, so a mole already in is not listed twice, which would double
    // its chance of being drawn.
    if (isActive == value)
        return;
    isActive = value;
    SetActiveEnabled();
}

// A mole that is out stands on the list of neither; one that is in waits, hidden, on the factory's list.
void MWCBrisko1Mole::SetActiveEnabled() {
    const Ref<MWCBrisko1Mole> self(this);
    if (isActive) {
        MWCBrisko1MoleFactory::RemoveInactiveMole(self);
        Owner().SetActive(true);
    } else {
        MWCBrisko1MoleFactory::AddInactiveMole(self);
        Owner().SetActive(false);
    }
}

void MWCBrisko1Mole::SetSprite(Ref<Engine::Sprite> sprite) {
    if (spriteRenderer)
        spriteRenderer->SetSprite(sprite);
}

void MWCBrisko1Mole::SetPosition(Vec2 local) {
    GetTransform().SetLocalPosition({local.x, local.y, 0});
}

// Each pop-up sets both icons afresh: a bonus is a clock or a bomb, as likely one as the other.
void MWCBrisko1Mole::SetTimeBonusEnabled(bool value) {
    if (!timeBonusSpriteRenderer)
        return;
    // Range leaves out its upper end, so the draw is 0 for the clock or 1 for the bomb.
    if (value && Engine::GameRandom().Range(0, 2) == 1) {
        timeBonusSpriteRenderer->SetEnabled(false);
        if (bombSpriteRenderer)
            bombSpriteRenderer->SetEnabled(true);
    } else {
        timeBonusSpriteRenderer->SetEnabled(value);
        if (bombSpriteRenderer)
            bombSpriteRenderer->SetEnabled(false);
    }
}

void MWCBrisko1Mole::AttendEnableTimeBonus() {
    const int draw = Engine::GameRandom().Range(0, 100);
    // The draw runs from 0 to 99. A chance of 20 beats the draws 0 to 19, 20 in 100; a chance of 0
    // beats none and 100 beats all.
    SetTimeBonusEnabled(timeBonusChance > static_cast<float>(draw));
}

// A mole lacking either icon reports no bonus. With both icons dark the multiplier is 1 but the
// result false, so callers must test the result before using the multiplier.
bool MWCBrisko1Mole::HasTimeBonus(int& multiplier) const {
    if (!timeBonusSpriteRenderer || !bombSpriteRenderer) {
        multiplier = 0;
        return false;
    }
    if (timeBonusSpriteRenderer->Enabled()) {
        multiplier = 1;
        return true;
    }
    multiplier = bombSpriteRenderer->Enabled() ? -1 : 1;
    return bombSpriteRenderer->Enabled();
}

void MWCBrisko1Mole::Stop() {
    Tween::Stop(*this);
}

void MWCBrisko1Mole::PlayBaseHitSound() {
    int multiplier = 0;
    const bool bonus = HasTimeBonus(multiplier);
    PlayOnce(*this, bonus && multiplier > 0 ? baseClockHitSound : bonus ? baseBombHitSound : baseHitSound);
}

// An empty list plays nothing; otherwise each clip is as likely as the next.
void MWCBrisko1Mole::PlayAny(const std::vector<Ref<Engine::AudioClip>>& clips) {
    if (!clips.empty())
        PlayOnce(*this, clips[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(clips.size())))]);
}

void MWCBrisko1Mole::PlayMiscHitSound() {
    PlayAny(miscHitSounds);
}

void MWCBrisko1Mole::PlayHideSound() {
    PlayAny(hideSounds);
}

void MWCBrisko1Mole::SendEvent_HitMole() {
    onHitMole.Raise(Ref<MWCBrisko1Mole>(this));
}

// Each collider on or below the mole takes the bounds of its picture.
void MWCBrisko1Mole::RecalculateColliders2D() {
    if (!spriteRenderer)
        return;
    const Engine::Bounds bounds = spriteRenderer->WorldBounds();
    for (const Ref<Engine::BoxCollider2D>& box : Owner().GetAllInChildren<Engine::BoxCollider2D>(true)) {
        // The bounds are in world space while an offset is relative to its own collider's
        // transform, so the centre is converted for each box separately.
        const Vec3 centre = box->GetTransform().InverseTransformPoint(bounds.center);
        box->SetOffset({centre.x, centre.y});
        box->SetSize({bounds.extents.x * 2, bounds.extents.y * 2});
    }
}

std::string MWCBrisko1Mole::ToString() const {
    return Owner().Name() + (isActive ? " active" : " inactive");
}

// --- The factory.

void MWCBrisko1MoleFactory::RemoveMole(const Ref<MWCBrisko1Mole>& mole) {
    std::erase(moles, mole);
}

void MWCBrisko1MoleFactory::RemoveInactiveMole(const Ref<MWCBrisko1Mole>& mole) {
    std::erase(inactiveMoles, mole);
}

Ref<MWCBrisko1Mole> MWCBrisko1MoleFactory::GetRandomInactiveMole() {
    // References to destroyed moles are dropped first, so the draw cannot land on one. The chosen
    // mole stays on the list until Spawn activates it.
    std::erase_if(inactiveMoles, [](const Ref<MWCBrisko1Mole>& m) { return !m; });
    if (inactiveMoles.empty())
        return {};
    return inactiveMoles[static_cast<std::size_t>(
        Engine::GameRandom().Range(0, static_cast<int>(inactiveMoles.size())))];
}

Ref<MWCBrisko1Mole> MWCBrisko1MoleFactory::GetRandomMole() {
    if (moles.empty())
        return {};
    return moles[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(moles.size())))];
}

void MWCBrisko1MoleFactory::SetMolePositions(Vec2 local) {
    for (const Ref<MWCBrisko1Mole>& mole : moles)
        if (mole)
            mole->SetPosition(local);
}

// The count on the first line includes references to destroyed moles, which have no name line
// below it.
std::string MWCBrisko1MoleFactory::ToStringInactiveMoles() {
    std::string text = std::to_string(inactiveMoles.size()) + "\n";
    for (const Ref<MWCBrisko1Mole>& mole : inactiveMoles)
        if (mole)
            text += mole->Owner().Name() + "\n";
    return text;
}

// --- The hammer.

void MWCBrisko1WhacAMoleHammer::WhenStarted() {
    spriteRenderer = GetInChildren<Engine::SpriteRenderer>(true);
    SetHitMoleListener(true);
    SetHammerEnabled(false);
}

void MWCBrisko1WhacAMoleHammer::SetHitMoleListener(bool value) {
    MWCBrisko1WhackAMoleSettings::onHitMole.Remove<&MWCBrisko1WhacAMoleHammer::OnHitMole>(this);
    if (value)
        MWCBrisko1WhackAMoleSettings::onHitMole.Add<&MWCBrisko1WhacAMoleHammer::OnHitMole>(this);
}

void MWCBrisko1WhacAMoleHammer::SetHammerEnabled(bool value) {
    if (spriteRenderer)
        spriteRenderer->SetEnabled(value);
}

// The target is worked out at the moment of the hit, before the mole sinks, so the hammer lands
// where it was tapped.
void MWCBrisko1WhacAMoleHammer::OnHitMole(Ref<MWCBrisko1Mole> mole) {
    if (!mole)
        return;
    if (isAnimating)
        StopAnimation();
    // Restart also replaces a swing still in its delay, which StopAnimation does not touch; of two
    // quick hits the hammer goes to the later one.
    swing.Restart(this, SwingAfterDelay(mole->WorldPosition3() + defaultOffset));
}

Routine MWCBrisko1WhacAMoleHammer::SwingAfterDelay(Vec3 moveTo) {
    co_await Seconds(defaultDelay);
    StartAnimation(moveTo, defaultRotateFrom, defaultRotateTo, defaultTime);
}

void MWCBrisko1WhacAMoleHammer::StartAnimation(Vec3 moveTo, Vec3 rotateFrom, Vec3 rotateTo, float time) {
    isAnimating = true;
    GetTransform().SetPosition(moveTo);
    // Turns back to the starting angle, since the previous swing left the hammer at its end angle
    // or part of the way there.
    GetTransform().SetEulerAngles(rotateFrom);
    SetHammerEnabled(true);
    Ref<MWCBrisko1WhacAMoleHammer> self(this);
    Tween::Turn(*this, rotateTo, time).Ease(easeType).Name(SWING_TWEEN).OnComplete([self] {
        if (self)
            self->StopAnimation();
    });
}

void MWCBrisko1WhacAMoleHammer::StopAnimation() {
    isAnimating = false;
    // Stops the swing by its name, leaving other tweens on the hammer alone.
    Tween::Stop(*this, SWING_TWEEN);
    SetHammerEnabled(false);
}

// --- The pace ramp.

void MWCBrisko1WhacAMoleLevels::WhenStarted() {
    // Saved before the listeners are set, so that no ramp step can get into the values restored
    // later.
    SaveValues();
    SetListeners(true);
}

void MWCBrisko1WhacAMoleLevels::SetListeners(bool value) {
    if (!game)
        return;
    game->OnStartGame.Remove<&MWCBrisko1WhacAMoleLevels::OnStartGame>(this);
    game->OnStopGame.Remove<&MWCBrisko1WhacAMoleLevels::OnStopGame>(this);
    if (value) {
        game->OnStartGame.Add<&MWCBrisko1WhacAMoleLevels::OnStartGame>(this);
        game->OnStopGame.Add<&MWCBrisko1WhacAMoleLevels::OnStopGame>(this);
    }
}

void MWCBrisko1WhacAMoleLevels::SaveValues() {
    if (!game)
        return;
    popupSpeed = game->PopupSpeed();
    hideSpeed = game->HideSpeed();
    afkTime = game->AfkTime();
    spawnIntervall = game->SpawnIntervall();
}

void MWCBrisko1WhacAMoleLevels::ResetValues() {
    if (!game)
        return;
    game->SetPopupSpeed(popupSpeed);
    game->SetHideSpeed(hideSpeed);
    game->SetAfkTime(afkTime);
    game->SetSpawnIntervall(spawnIntervall);
}

void MWCBrisko1WhacAMoleLevels::OnStartGame() {
    everStarted = true;
    startLevels.Restart(this, StartLevels());
}

void MWCBrisko1WhacAMoleLevels::OnStopGame() {
    // A stop that comes before any round has started leaves the game's pace as it is.
    if (!everStarted)
        return;
    startLevels.Stop();
    ResetValues();
}

Routine MWCBrisko1WhacAMoleLevels::StartLevels() {
    for (int step = 0; step < changeCount; ++step) {
        co_await Seconds(changeDelay);
        if (!game)
            co_return;
        game->SetPopupSpeed(game->PopupSpeed() + changeValue);
        game->SetHideSpeed(game->HideSpeed() + changeValue);
        game->SetAfkTime(game->AfkTime() - changeValue);
        game->SetSpawnIntervall(game->SpawnIntervall() - changeValue);
    }
}

// Registers no fields: the settings are static and belong to no single object. The game's own
// copies are listed below instead.
MW_REGISTER(MWCBrisko1WhackAMoleSettings, MWCBrisko1Game) {}
MW_COMPONENT(MWCBrisko1WhacAMole, MWCBrisko1WhackAMoleSettings, pointPerHit, popupFromm, popupToo, popupSpeedd,
             hideSpeedd, afkTimee, spawnIntervalll, hideDelayy, moleNormalSpritee, moleHitSpritee, timeBonusSecondss);
MW_REGISTER(MWCBrisko1Mole, MWCBrisko1WhackAMoleSettings) {
    using M = MWCBrisko1Mole;
    MW_FIELDS(M, isActive, timeBonusSpriteRenderer, bombSpriteRenderer, baseHitSound, baseClockHitSound,
              baseBombHitSound, miscHitSounds, hideSounds, spriteRenderer, canBeHit);
    type.Operation<&M::EnableHit>("EnableHit");
    type.Operation<&M::DisableHit>("DisableHit");
    type.Operation<&M::Hide>("Hide");
    type.Operation<&M::Disable>("Disable");
    type.Operation<&M::Reset>("Reset");
}
MW_COMPONENT(MWCBrisko1WhacAMoleHammer, MWBehaviour, isAnimating, defaultRotateFrom, defaultRotateTo, defaultOffset,
             defaultTime, defaultDelay, easeType, spriteRenderer);
MW_REGISTER(MWCBrisko1WhacAMoleLevels, MWBehaviour) {
    using L = MWCBrisko1WhacAMoleLevels;
    MW_FIELDS(L, game, changeValue, changeCount, changeDelay, popupSpeed, hideSpeed, afkTime, spawnIntervall);
    type.Operation<&L::SaveValues>("SaveValues");
}

} // namespace Mirrowen::Locations
