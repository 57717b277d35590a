/*
 * Pours from a held bottle into a nearby container, drinks from it at a mouth and refills it.
 * While held, OnPointerHold looks for a target and, after a short delay, starts YPour, which
 * lowers this level, raises the target's and leans the sprites; YTiltBack stands them up again.
 * Pouring, filling and drinking routines share PourTag, so starting one means stopping the others
 * first. Tilting back runs under RotateTag and so survives a stop of the pour. Level losses go
 * through Pour, which also starts the refill check on reaching empty.
 */
#include "extensions/liquids/bottle.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/physics_2d_extensions.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* BottleCharMouth = "DefaultHover\\CharMouth";
constexpr const char* BottleAnimalMouth = "Animals\\AnimalMouth";
// Whether something in front hides the container from the bottle: a thing standing inside it, unless it is part of
// the same assembly as the container (both under the container's parent).
bool Covered(MWELiquidItem& candidate, const std::vector<Ref<Core::IRequireOrderAndLayerUpdate>>& under,
             const MWEBottle& bottle) {
    Ref<MWDraggableObject> d = candidate.Draggable();
    if (!d)
        return false;
    // Without a sorting group on both sides there is no front or back to compare, so such inputs
    // never count as covering.
    Ref<Engine::SortingGroup> group = d->SortingGroup();
    Core::IRequireOrderAndLayerUpdate* first = nullptr;
    for (const Ref<Core::IRequireOrderAndLayerUpdate>& input : under) {
        if (!input || input->Owner().IsDestroyed() || &input->Owner() == &bottle.Owner())
            continue;
        // Parts of the container itself cannot hide it.
        if (input->GetTransform().IsChildOf(&d->GetTransform()))
            continue;
        Ref<Engine::SortingGroup> other = input->SortingGroup();
        if (!group || !other || !Core::RenderUtilities::IsAInFront(*other, *group))
            continue;
        if (!Core::Physics2DExtensions::IsInsideGameObject(input->Owner(), d->Owner()))
            continue;
        // Something carried in a socket is attached to its holder and does not count as a cover.
        if (auto* carried = dynamic_cast<Core::ICarriedObject*>(input.Get()); carried && carried->HaveASocketParent())
            continue;
        first = input.Get();
        break;
    }
    if (!first)
        return false;
    // A container without a parent belongs to no assembly, so the cover found hides it.
    const Engine::Transform* parent = d->GetTransform().Parent();
    if (!parent)
        return true;
    return !first->GetTransform().IsChildOf(parent);
}

} // namespace

// The id keeps the routine names of different bottles apart.
std::string MWEBottle::PourTag() const {
    return "bottlepour" + std::to_string(Id());
}
std::string MWEBottle::RotateTag() const {
    return "bottlerotate" + std::to_string(Id());
}

void MWEBottle::WhenCreated() {
    // Remembered before anything can tint the bottle: Fill compares against it to recognise a
    // bottle still in its starting colour.
    _defaultColor = color;
    inited = false;
    // With sharing disabled the load step is run from here; the inited guard in WhenLoaded turns a
    // repeated call into a no-op until WhenSaving clears it.
    if (!Core::MWSharingHooks::sharingEnabled)
        WhenLoaded();
    if (Ref<Core::MWPhysics> physics = Get<Core::MWPhysics>())
        physics->sweepType = Core::SweepType::PhysicsCast;
}

void MWEBottle::WhenStarted() {
    // These assignments replace whatever the registered mouth fields held.
    mouthSocket.name = BottleCharMouth;
    petMouthSocket.name = BottleAnimalMouth;
    if (waterParticle) {
        waterParticle->startColor = color.WithAlpha(1);
        waterParticle->emission = false;
    }
    if (pourSound) {
        aud = Core::BorrowSound(*this, pourSound, {.keep = true, .at = this});
        if (aud) {
            aud->SetLockZToCamera(true);
            aud->SetLoop(true);
        }
    }
    LiquidSetup();
    if (mwo) {
        mwo->OnDestroyEvent.Add<&MWEBottle::StopPourRoutines>(this);
        // A bottle pours into glasses; it never stands in one.
        std::vector<Core::MWSocketTag>& tags = mwo->socketTags;
        // Removes one glass tag by moving the last tag into its place, so the order of the
        // remaining tags is not kept.
        for (std::size_t i = tags.size(); i-- > 0;)
            if (tags[i].socketTag.name == glassSocket.name) {
                tags[i] = tags.back();
                tags.pop_back();
                break;
            }
    }
    // When there is a marker, its local position overrides the registered wateringPoint.
    if (targetPoint)
        wateringPoint =
            Vec2{targetPoint->GetTransform().LocalPosition().x, targetPoint->GetTransform().LocalPosition().y};
}

void MWEBottle::WhenDestroyed() {
    Engine::StopRoutine(*this, PourTag());
}

void MWEBottle::WhenLoaded() {
    if (inited)
        return;
    inited = true;
    if (autoRefill && scale <= 0.001f && Owner().ActiveInHierarchy())
        FillAll(0.05f);
}

void MWEBottle::StopPourRoutines() {
    Engine::StopRoutine(*this, PourTag());
}

// The height above the base point grows as the bottle empties. With offset.y 0.2 it adds 0.2 when
// full, 0.4 at half and 0.6 when empty.
Vec2 MWEBottle::WateringPoint() const {
    return wateringPoint + WorldPosition() + Vec2{offset.x * -0.5f, offset.y * (3 - 2 * scale)};
}

void MWEBottle::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWELiquidItem::OnPointerDown(sender, position);
    if (targetPoint) {
        targetPoint->GetTransform().SetPosition(
            {WateringPoint().x, WateringPoint().y, targetPoint->GetTransform().Position().z});
        targetPoint->Owner().SetActive(true);
    }
}

void MWEBottle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopDrink();
    if (targetPoint)
        targetPoint->Owner().SetActive(false);
    pouring = false;
    _liquid = {};
}

// The 0.3 s delay counts from the moment a first target appears. Moving directly to another
// container keeps the running clock, while a frame without a target stops the pour and makes the
// next one wait again.
void MWEBottle::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    Ref<MWELiquidItem> target = IsEmpty() || !canPour ? nullptr : GetClosest();
    if (target) {
        if (!_liquid)
            _startDelay = Engine::RealTime();
        _liquid = target;
    } else if (_liquid) {
        StopDrink();
        _liquid = {};
    }
    if (_liquid && Engine::RealTime() - _startDelay >= 0.3f && !pouring) {
        pouring = true;
        // A tilt back still under way would fight the pour over the sprites' rotation.
        Engine::StopRoutine(*this, RotateTag());
        Engine::StartRoutine(*this, YPour(_liquid), PourTag());
    }
}

// Picks the container whose collider is nearest to the bottle's mouth among those the bottle
// overlaps. Returns none without a drag collider, since the overlap is measured with it.
Ref<MWELiquidItem> MWEBottle::GetClosest() {
    Ref<Core::MWPhysics> physics = mwo ? mwo->Physics() : nullptr;
    Ref<Engine::Collider2D> own = physics ? physics->DraggableCollider() : nullptr;
    if (!own)
        return {};
    // Shared by all bottles and limited to 32 overlaps. Each slot read is emptied again, so the
    // array holds on to no collider between calls.
    static std::array<Ref<Engine::Collider2D>, 32> hits;
    const int count = Engine::Physics2D::OverlapCollider(*own, hits, Core::MWCameraManager::InteractiveLayer());
    const Vec2 e = bottleEnd + WorldPosition();
    physics->IsOverIInputs(WorldPosition(), inputsUnder);
    Ref<MWELiquidItem> best;
    float bestDistance = 0;
    for (int i = count; i-- > 0;) {
        Ref<Engine::Collider2D> c = hits[static_cast<std::size_t>(i)];
        hits[static_cast<std::size_t>(i)] = {};
        if (!c)
            continue;
        Ref<MWELiquidItem> candidate = c->Owner().GetInParent<MWELiquidItem>(true);
        // Skipping a container already filled with this liquid is also what ends a finished pour:
        // the next hold frame finds no target and calls StopDrink.
        if (!candidate || candidate.Get() == this || candidate->FilledWithSameLiquid(color))
            continue;
        // The container's position may lie at most 0.15 to the right of the mouth. With the mouth
        // at x = 2, one at 2.1 qualifies and one at 2.2 does not.
        if (e.x + 0.15f < candidate->WorldPositionX() || !candidate->waterSocket)
            continue;
        const std::string& tag = candidate->waterSocket->socketTag.name;
        if (tag != glassSocket.name && tag != bowlSocket.name)
            continue;
        if (Covered(*candidate, inputsUnder, *this))
            continue;
        float distance = 0;
        // A mouth inside the collider counts as distance 0, the best possible.
        if (!c->OverlapPoint(e)) {
            const Vec2 p = c->ClosestPoint(e);
            distance = std::hypot(p.x - e.x, p.y - e.y);
        }
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Engine::Routine MWEBottle::YPour(Ref<MWELiquidItem> first) {
    Ref<MWELiquidItem> target = _liquid ? _liquid : first;
    if (target && target->waterCollider)
        target->waterCollider->SetEnabled(false);
    // The final lean depends on the level at the start of the pour and stays fixed while the level
    // falls. With startTilt 30 and endTilt 90, a full bottle leans 30 degrees, a half-full one 60.
    const float startPour = endTilt + (startTilt - endTilt) * std::clamp(scale, 0.f, 1.f);
    stopDrinkCorutine = false;
    if (target && !IsEmpty() && !target->FilledWithSameLiquid(color)) {
        if (waterParticle) {
            waterParticle->startColor = color.WithAlpha(1);
            waterParticle->emission = true;
            waterParticle->Play();
        }
        if (aud)
            aud->Play();
    }
    // The pour's time runs from the frame before its first, so that the first frame counts whole: a step comes on
    // each frame that has gathered more than a tenth of a second since the last step's, and the bottle leans all the
    // way once a second is up. Counted in ticks, neither drifts a frame.
    const std::int64_t from = Engine::Now().ticks - Engine::TicksOf(Engine::DeltaTime());
    const std::int64_t step = Engine::TicksOf(0.1f);
    std::int64_t poured = 0; // the ticks of the steps given
    // The rate comes from the first target, not from the bottle, and is kept if the pour moves on
    // to another container.
    const float speed = target ? target->pourSpeed : 0;
    for (;;) {
        // Moving straight to another container serves the new one from the next frame.
        if (_liquid)
            target = _liquid;
        // Checked every frame, so the pour ends by itself when either side is done. Here pouring
        // stays true until YTiltBack finishes, which keeps OnPointerHold from starting a second
        // pour meanwhile.
        if (!target || IsEmpty() || target->FilledWithSameLiquid(color)) {
            Engine::StartRoutine(*this, YTiltBack(), RotateTag());
            co_return;
        }
        const std::int64_t time = Engine::Now().ticks - from;
        // At most one step is given per frame. After a 0.25 s hitch the first step comes at once
        // and the second on the next frame, because poured advances by one step instead of jumping
        // to the current time.
        if (time - poured > step) {
            Pour(speed);
            target->Fill(2 * speed, color);
            poured += step;
        }
        // Grows evenly to 1 over the first second and then stays there: a lean of 60 degrees is 30
        // after half a second.
        const float lean = static_cast<float>(std::min(Engine::SecondsOf(time), 1.0));
        if (mwo)
            if (Ref<Core::MWSprites> sprites = mwo->Sprites())
                sprites->RotateAround(bottleEnd + WorldPosition(), startPour * lean);
        co_await Engine::NextFrame();
    }
}

void MWEBottle::StopDrink() {
    Engine::StopRoutine(*this, PourTag());
    pouring = false;
    // An inactive bottle gets no tilt-back routine.
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, YTiltBack(), RotateTag());
    Engine::LogDebug("New level is {}", Level());
}

Engine::Routine MWEBottle::YTiltBack() {
    Ref<Core::MWSprites> sprites = mwo ? mwo->Sprites() : nullptr;
    if (!sprites)
        co_return;
    if (waterParticle)
        waterParticle->emission = false;
    if (aud)
        aud->Stop();
    const float r0 = sprites->LocalRotation();
    // Turning about the mouth can shift the sprites as well as rotate them, so their position is
    // reset before the rotation eases back.
    sprites->SetLocalPosition({0, 0});
    float k = 0;
    for (;;) {
        // Reaches 1 after 0.2 s; the clamp makes the last rotation exactly 0 even after a long
        // frame.
        k = std::clamp(k + 5 * Engine::DeltaTime(), 0.f, 1.f);
        // Tested again after every wait, since the sprites may have gone in the meantime.
        if (!sprites)
            co_return;
        sprites->SetLocalRotation(r0 * (1 - k));
        if (k >= 1) {
            pouring = false;
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// Returns whether the level covered the whole step. From 0.5 a step of 0.5 gives true and leaves
// 0; from 0.05 a step of 0.1 also leaves 0 but gives false. Both raise onConsumed once, because a
// later call on the empty bottle returns early.
bool MWEBottle::Pour(float speed) {
    if (infinite)
        return true;
    if (scale <= 0)
        return false;
    if (scale - speed >= 0) {
        scale -= speed;
        ShowLevel();
        // A step that lands exactly on empty empties the bottle as much as one that overshoots.
        if (scale <= 0) {
            if (onConsumed)
                onConsumed();
            StartRefillCheck(refillDelay);
        }
        return true;
    }
    scale = 0;
    ShowLevel();
    if (onConsumed)
        onConsumed();
    StartRefillCheck(refillDelay);
    return false;
}

// Returns false once there is no room for the whole step. An all-zero colour means "keep the
// present colour", which is what FillAll passes when no colour is given. Tinting comes before the
// full check, so a full bottle can still change colour.
bool MWEBottle::Fill(float speed, Color target) {
    const float len = target.r * target.r + target.g * target.g + target.b * target.b + target.a * target.a;
    if (len >= 1e-10f) {
        const float step = 4 * Engine::DeltaTime();
        const Color c = CombineColors(color, target, step);
        // If the mix still equals the starting colour, the new colour is taken outright; otherwise
        // it is mixed in a second time.
        color = c == _defaultColor ? target : CombineColors(c, target, step);
        if (controller)
            controller->SetColor(color);
    }
    if (IsFilled())
        return false;
    if (scale + speed <= 1) {
        scale += speed;
        ShowLevel();
        return true;
    }
    scale = 1;
    ShowLevel();
    return false;
}

void MWEBottle::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!canDrink || !hover || !mwo)
        return;
    const std::string& tag = hover->hoverTag.name;
    if ((tag == mouthSocket.name || tag == petMouthSocket.name) && mwo->TimeHoverSocket() > drinkDelay) {
        Drink();
        // Restarting the hover clock spaces the drinks: one per drinkDelay for as long as the
        // bottle is held there.
        mwo->SetTimeHoverSocket(0);
    }
}

void MWEBottle::Drink() {
    MWELiquidItem::Drink();
    stopDrinkCorutine = true;
    Engine::StopRoutine(*this, PourTag());
    stopDrinkCorutine = false;
    // A drinkLevel of zero or less falls back to the bottle's own pourSpeed.
    Pour(drinkLevel > 0 ? drinkLevel : pourSpeed);
}

void MWEBottle::StartRefillCheck(float delay) {
    if (Owner().ActiveInHierarchy())
        refillRoutine.Restart(this, YRefill(delay));
}

// Waits, then fills the bottle in one jump if no camera sees it; a bottle without mwo counts as
// unseen. It gives up when the bottle has been filled by other means or does not refill itself.
Engine::Routine MWEBottle::YRefill(float delay) {
    for (;;) {
        co_await Engine::Seconds(delay);
        if (!autoRefill || !IsEmpty())
            co_return;
        if (!mwo || !mwo->IsVisibleByCamera()) {
            scale = 1;
            ShowLevel();
            co_return;
        }
        // While the bottle stays in view it looks again at short intervals. A refillDelay of 1.5
        // repeats every 1.5 s; one of 5 waits 5 s first and then checks every second.
        delay = refillDelay < 3 ? refillDelay : 1;
    }
}

void MWEBottle::FillAll(float speed, Color col) {
    stopDrinkCorutine = true;
    Engine::StopRoutine(*this, PourTag());
    // Must be cleared before YFill runs: the flag starts out true and would end its loop before
    // the first step.
    stopDrinkCorutine = false;
    Engine::StartRoutine(*this, YFill(speed, col), PourTag());
}

// Adds speed every 0.1 s, so 0.05 fills an empty bottle in about two seconds. Reaching full does
// not end the loop; the flag or a stop of PourTag does.
Engine::Routine MWEBottle::YFill(float speed, Color col) {
    while (!stopDrinkCorutine) {
        Fill(speed, col);
        co_await Engine::Seconds(0.1f);
    }
}

void MWEBottle::Tilt(float speed, bool pour, bool) {
    Engine::StopRoutine(*this, PourTag());
    if (pour)
        Engine::StartRoutine(*this, YDrink(speed), PourTag());
}

// Snaps the sprites upright at once, without the easing of YTiltBack. The flag stays set until
// YPour, YDrink, FillAll or Drink clears it.
void MWEBottle::Untilt() {
    stopDrinkCorutine = true;
    Engine::StopRoutine(*this, PourTag());
    if (mwo)
        if (Ref<Core::MWSprites> sprites = mwo->Sprites())
            sprites->SetLocalRotation(0);
}

Engine::Routine MWEBottle::YDrink(float speed) {
    stopDrinkCorutine = false;
    for (;;) {
        if (stopDrinkCorutine) {
            Untilt();
            co_return;
        }
        Pour(speed);
        co_await Engine::Seconds(0.1f);
    }
}

void MWEBottle::DecreaseLiquidLevel(float decreaseBy) {
    // One step, taken now. As a drinking routine that was to stop after its first step, it emptied the whole bottle
    // whenever it was started from within another routine (a cup's fill reporting it is full): such a routine first
    // runs on the next frame, after the stop had been asked for.
    Pour(decreaseBy);
}

MW_REGISTER(MWEBottle, MWELiquidItem) {
    using B = MWEBottle;
    MW_FIELDS(B, drinkDelay, waterParticle, autoRefill, infinite, bottleEnd, pourSound, refillDelay, targetPoint,
              wateringPoint)
    MW_FIELDS(B, bowlSocket, glassSocket, mouthSocket, petMouthSocket, offset)
}

} // namespace Mirrowen::Extensions
