/*
 * Waters whatever lies under the spout while the can is held. Each hold call looks for seed holes
 * and plants, gives every one found a growth step, and starts or ends the pour as targets come and
 * go. The pour runs as a routine that tips the sprites, then drains the liquid in steps; a second
 * routine tilts them back. Both turn the same sprites and write the same `pouring` flag, so they
 * are started and stopped by tag to keep one from working against the other. `scale` is the fill
 * level, from 0 to 1, and also sets the tilt.
 */
#include "extensions/garden/watering_can.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/garden/sprout.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float CanSpoutRadius = 0.35f;
constexpr float CanSideMargin = 0.15f;
constexpr float CanTiltRate = 5;     // a tilt takes a fifth of a second
constexpr float CanPourPause = 0.2f; // between pour steps

// Along the shorter way round, t clamped to 0..1.
float CanLerp(float a, float b, float t) {
    // From 350 to 10 the difference is 20, so halfway gives 360 and not 180. The result is not
    // wrapped back into one turn.
    return a + Engine::DeltaAngle(a, b) * std::clamp(t, 0.f, 1.f);
}

// One buffer shared by both searches, so a search sees at most 32 colliders. Entries are moved out
// as they are read, which keeps the buffer from holding on to colliders afterwards.
std::array<Ref<Engine::Collider2D>, 32>& CanHits() {
    static std::array<Ref<Engine::Collider2D>, 32> hits;
    return hits;
}

} // namespace

std::string MWEWateringCan::PourTag() const {
    return "wateringcanpour" + std::to_string(Id());
}
std::string MWEWateringCan::TiltBackTag() const {
    return "bottlepour" + std::to_string(Id());
}

Vec2 MWEWateringCan::WateringPoint() const {
    // The marker's height depends on the level: the factor is 1 for a full can and 3 for an empty
    // one. With an offset of (0.4, 0.2) the shift is (-0.2, 0.2) when full and (-0.2, 0.6) when
    // empty; with no offset the level makes no difference.
    return wateringPoint + WorldPosition() + Vec2{-0.5f * offset.x, (3 - 2 * scale) * offset.y};
}

Vec2 MWEWateringCan::RotatePoint() const {
    return rotatePoint + WorldPosition() - offset;
}

void MWEWateringCan::WhenCreated() {
    MWELiquidItem::WhenCreated();
    if (psInstatiate)
        waterParticle = psInstatiate->ParticleSystem();
}

void MWEWateringCan::WhenStarted() {
    if (fillSound) {
        fillSoundController = BorrowSound(*this, fillSound, {.keep = true});
        if (fillSoundController)
            fillSoundController->SetLoop(true);
    }
    if (targetPoint) {
        const Engine::Transform& t = targetPoint->GetTransform();
        // A marker, where there is one, overrides the registered wateringPoint and rotatePoint. It
        // is read here because a press later moves it.
        wateringPoint = {t.LocalPosition().x, t.LocalPosition().y};
        // The pivot is authored as the marker's angles, not its place.
        const Vec3 angles = t.LocalEulerAngles();
        rotatePoint = {angles.x, angles.y};
    }
    draggable = Get<MWDraggableObject>();
    if (Ref<MWECharacterController> doll = GetInParent<MWECharacterController>(true))
        character = doll->Get<MWDraggableObject>();
    LiquidSetup();
}

// A room is saved with the can upright and dry, whatever it was doing.
void MWEWateringCan::StandUp() {
    pouring = false;
    Engine::StopRoutine(*this, PourTag());
    Engine::StopRoutine(*this, TiltBackTag());
    StopWater();
    if (isPlayingFillSound && fillSoundController)
        fillSoundController->Stop();
    isPlayingFillSound = false;
    // Turning around a pivot can shift the sprites as well as rotate them, so both are reset.
    if (Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr) {
        sprites->SetLocalRotation(0);
        sprites->SetLocalPosition({0, 0});
    }
    if (targetPoint)
        targetPoint->Owner().SetActive(false);
}

void MWEWateringCan::WhenDestroyed() {
    MWELiquidItem::WhenDestroyed();
    ClearCharacter();
}

bool MWEWateringCan::OnSpoutSide(float x) const {
    const float can = WorldPositionX();
    // The margin lets targets slightly behind the can's middle count: with the can at x = 2, a
    // left-hand spout takes anything up to 2.15 and a right-hand one anything from 1.85.
    return isLeft ? x <= can + CanSideMargin : x >= can - CanSideMargin;
}

std::vector<Ref<MWESeedHole>> MWEWateringCan::HolesBelow() const {
    std::vector<Ref<MWESeedHole>> holes;
    auto& hits = CanHits();
    const int n = Engine::Physics2D::OverlapCircle(WorldPosition() + wateringPoint, CanSpoutRadius, hits,
                                                   Engine::LayerMaskOf({"L_SOCKET"}));
    for (int i = n; i-- > 0;) {
        Ref<Engine::Collider2D> c = std::exchange(hits[static_cast<std::size_t>(i)], {});
        if (!c)
            continue;
        if (Ref<MWESeedHole> hole = c->Owner().GetInParent<MWESeedHole>(true);
            hole && OnSpoutSide(hole->WorldPositionX()))
            holes.push_back(hole);
    }
    return holes;
}

std::vector<Ref<MWESprout>> MWEWateringCan::SproutsBelow() const {
    std::vector<Ref<MWESprout>> sprouts;
    auto& hits = CanHits();
    const int n = Engine::Physics2D::OverlapCircle(WorldPosition() + wateringPoint, CanSpoutRadius, hits,
                                                   Engine::LayerMaskOf({"L_SOCKET", "L_INTERACTIVE"}));
    for (int i = n; i-- > 0;) {
        Ref<Engine::Collider2D> c = std::exchange(hits[static_cast<std::size_t>(i)], {});
        // Plants are found through their pot: from any collider hit up to its socket, then among
        // that socket's direct children. Several colliders can lead to the same pot, so a plant
        // already listed is skipped; otherwise it would grow twice in one call.
        Ref<MWSocket> pot = c ? c->Owner().GetInParent<MWSocket>(true) : nullptr;
        if (!pot)
            continue;
        for (const Engine::Transform* child : pot->GetTransform().Children())
            if (Ref<MWESprout> s = child->Owner().Get<MWESprout>();
                s && s->Enabled() && OnSpoutSide(s->WorldPositionX()) &&
                std::find(sprouts.begin(), sprouts.end(), s) == sprouts.end())
                sprouts.push_back(s);
    }
    return sprouts;
}

void MWEWateringCan::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWELiquidItem::OnPointerDown(sender, position);
    if (targetPoint) {
        const Vec2 p = WateringPoint();
        targetPoint->GetTransform().SetPosition({p.x, p.y, 0});
        targetPoint->Owner().SetActive(true);
    }
}

void MWEWateringCan::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    std::vector<Ref<MWESeedHole>> holes = HolesBelow();
    std::vector<Ref<MWESprout>> sprouts = SproutsBelow();
    // A can that may not pour is treated as having nothing below it, so a pour already under way
    // ends through the same branch as when the target is lost.
    if (!canPour) {
        holes.clear();
        sprouts.clear();
    }
    if (!holes.empty() || !sprouts.empty()) {
        if (!pouring) {
            if (!isPlayingFillSound && fillSoundController) {
                isPlayingFillSound = true;
                Engine::StartRoutine(*this, FillSoundLater(fillSoundDelay));
            }
            pouring = true;
            // A tilt back still running would turn the sprites against the pour and clear
            // `pouring` when it finished.
            Engine::StopRoutine(*this, TiltBackTag());
            Engine::StartRoutine(*this, PourRoutine(pourSpeed), PourTag());
        }
        // An empty can still tips but grows nothing. Growth goes by hold calls, not by liquid
        // used: it starts during the tilt, before the first drop is taken, and does not depend on
        // pourSpeed.
        if (scale > 0) {
            for (Ref<MWESeedHole>& h : holes)
                if (h)
                    h->Grow();
            for (Ref<MWESprout>& s : sprouts)
                if (s)
                    s->Grow();
        }
    } else if (pouring) {
        // Cleared at once, so the tilt back is started a single time and a target met during it
        // can start a new pour.
        pouring = false;
        Engine::StopRoutine(*this, PourTag());
        StartTiltBack();
    }
}

void MWEWateringCan::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    pouring = false;
    Engine::StopRoutine(*this, PourTag());
    StartTiltBack();
    if (targetPoint)
        targetPoint->Owner().SetActive(false);
}

void MWEWateringCan::StartTiltBack() {
    Engine::StopRoutine(*this, TiltBackTag());
    // No routine is started on an inactive can; its sprites then keep their present angle.
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, TiltBack(), TiltBackTag());
}

void MWEWateringCan::TurnSprites(float angle) {
    Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    if (sprites)
        sprites->RotateAround(RotatePoint(), angle);
}

Routine MWEWateringCan::PourRoutine(float speed) {
    pouring = true;
    // The emptier the can, the further it tips: with a startTilt of 30 and an endTilt of 90, a
    // full can tips to 30 and a half-full one to 60.
    const float tilt = CanLerp(endTilt, startTilt, scale);
    for (float progress = 0; !IsEmpty() && progress < 1;) {
        progress = std::clamp(progress + Engine::DeltaTime() * CanTiltRate, 0.f, 1.f);
        TurnSprites(CanLerp(0, tilt, progress));
        co_await NextFrame();
    }
    for (;;) {
        // Tested before each step, so the water of the last step still runs for its full pause.
        // With a speed of 0.2 a full can pours five times and begins to tilt back about a second
        // after the first.
        if (IsEmpty()) {
            StartTiltBack();
            co_return;
        }
        Pour(speed);
        StartWater();
        // The can leans further as it drains: started full with the angles 30 and 90, it stands at
        // 42 once the level is 0.8.
        TurnSprites(CanLerp(endTilt, tilt, scale));
        co_await Seconds(CanPourPause);
    }
}

Routine MWEWateringCan::TiltBack() {
    // Clearing the flag also silences a FillSoundLater that is still waiting out its delay.
    if (isPlayingFillSound) {
        isPlayingFillSound = false;
        if (fillSoundController)
            fillSoundController->Stop();
    }
    StopWater();
    Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    const float from = sprites ? sprites->LocalRotation() : 0;
    for (float c = 0; c < 1;) {
        c = std::clamp(c + Engine::DeltaTime() * CanTiltRate, 0.f, 1.f);
        if (sprites)
            sprites->SetLocalRotation(CanLerp(from, 0, c));
        co_await NextFrame();
    }
    pouring = false;
}

Routine MWEWateringCan::FillSoundLater(float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    if (isPlayingFillSound && fillSoundController)
        fillSoundController->Play();
}

void MWEWateringCan::StartWater() {
    // Asked for again because the effect may have had no particle system yet when the can was
    // created.
    if (!waterParticle && psInstatiate)
        waterParticle = psInstatiate->ParticleSystem();
    // This runs on every pour step, so a stream already playing is left alone instead of being
    // restarted.
    if (!waterParticle || waterParticle->IsPlaying())
        return;
    waterParticle->startColor = color.WithAlpha(1);
    waterParticle->Play();
}

void MWEWateringCan::StopWater() {
    if (waterParticle)
        waterParticle->Stop();
}

bool MWEWateringCan::Pour(float speed) {
    if (scale <= 0)
        return false;
    // What is left below a rounding error of the steps is nothing: five steps of a fifth empty a full can.
    constexpr float Crumb = 1e-5f;
    // Worked out before the level changes: it tells whether a whole step was left. From 0.3 at a
    // speed of 0.2 the level drops to 0.1 and the answer is true; the next call empties the can
    // and answers false.
    const bool whole = scale - speed >= -Crumb;
    scale = scale - speed > Crumb ? scale - speed : 0;
    ShowLevel();
    return whole;
}

bool MWEWateringCan::Fill(float speed, Color target) {
    // A fully zero color means no color was given and leaves the mix as it is. Otherwise the blend
    // follows frame time, so the color shifts gradually while filling goes on.
    if (target != Color{0, 0, 0, 0}) {
        color = CombineColors(color, target, Engine::DeltaTime());
        if (controller)
            controller->SetColor(color);
    }
    // True while the step still fits: 0.9 plus 0.2 is cut to 1 and answers false.
    const bool below = scale + speed <= 1;
    scale = std::min(scale + speed, 1.f);
    ShowLevel();
    return below;
}

void MWEWateringCan::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWELiquidItem::OnOverSocketRecieve(sender, socket);
    if (Ref<MWECharacterController> doll = GetInParent<MWECharacterController>(true)) {
        character = doll->Get<MWDraggableObject>();
        // The held can's offset comes from the socket it was put in; WateringPoint and RotatePoint
        // both use it.
        if (draggable && draggable->CurrentSocketTag())
            offset = draggable->CurrentSocketTag()->offset;
    }
}

void MWEWateringCan::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWELiquidItem::OnRemovedFromSocket(sender, socket);
    ClearCharacter();
}

void MWEWateringCan::ClearCharacter() {
    // OnOverSocketRecieve sets the offset only together with the character, so without a character
    // there is none of its to undo.
    if (!character)
        return;
    character = {};
    offset = {0, 0};
}

MW_REGISTER(MWEWateringCan, MWELiquidItem) {
    using C = MWEWateringCan;
    MW_FIELDS(C, targetPoint, wateringPoint, rotatePoint, fillSound, fillSoundDelay, psInstatiate, isLeft);
}

} // namespace Mirrowen::Extensions
