/*
 * Runs the ring game from one start state and back to it. A tap on the trigger starts the plane's
 * physics, a routine that drifts the rings and clamps the plane, and a timer that sends rings. The
 * plane's trigger component reports hits through IncrementPoints; the winning hit leads to
 * EndGame, which launches the fireworks, and their bursts are counted in HandleExplosion. That
 * count, or the ring timer running out, ends in ResetAll, which stops what still runs before
 * StartState restores the fields and objects.
 */
#include "locations/airport/main_hall/plane_ring_game.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCAirportPlaneEasterEgg::WhenStarted() {
    if (plane) {
        planeRB = plane->Get<Engine::Rigidbody2D>();
        anim = plane->Get<Extensions::MWEObjectAnimation>();
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCAirportPlaneEasterEgg::Clicked>(this);
    if (bg)
        bg->OnPointerDown.Add<&MWCAirportPlaneEasterEgg::ClickedOnBG>(this);
    // After a win the reset waits for burstsToReset bursts, so the list needs at least five
    // fireworks that are set.
    for (const Ref<MWCAirportFirework>& f : fireworks)
        if (f)
            f->OnExplosion.Add<&MWCAirportPlaneEasterEgg::HandleExplosion>(this);
    StartState();
}

// The start state, at start and after every game.
void MWCAirportPlaneEasterEgg::StartState() {
    // EndGame hides the rings, so they are shown again here. Their container is not moved back,
    // which does no harm: SpawnCircles places rings by world position.
    for (const Ref<Engine::SceneObject>& ring : ringPool)
        if (ring) {
            ring->SetActive(true);
            ring->GetTransform().SetLocalPosition({0, 0, 0});
        }
    for (const Ref<MWCAirportFirework>& f : fireworks)
        if (f) {
            const Vec3 at = f->GetTransform().Position();
            f->GetTransform().SetPosition({at.x, 5.1f, at.z});
        }
    counter = 0;
    if (scoreText)
        scoreText->text = "0";
    endGameCounter = ringIndex = score = 0;
    playing = false;
    if (planeRB)
        planeRB->SetSimulated(false); // the plane hangs still
    if (anim)
        anim->StopAnimation(true);
    if (plane)
        plane->SetActive(true);
}

void MWCAirportPlaneEasterEgg::Clicked() {
    playing = true;
    if (bgMusic)
        bgMusic->Play(0);
    if (anim)
        anim->PlayTheAnimation();
    if (planeRB)
        planeRB->SetSimulated(true);
    ShowHallThings(false);
    Engine::StartRoutine(*this, YClampPlane());
    spawning.Cancel();
    // The first ring comes after spawnEvery seconds, the others from a repeating timer kept in the
    // same handle, so one Cancel stops either.
    spawning = After(*this, spawnEvery, [this] {
        SpawnCircles();
        spawning = Every(*this, spawnEvery, &MWCAirportPlaneEasterEgg::SpawnCircles);
    });
}

void MWCAirportPlaneEasterEgg::ClickedOnBG() {
    if (tapSound)
        tapSound->Play(0);
    if (planeRB)
        planeRB->AddForce(forceToAdd); // before a game the plane hangs still and only the sound is heard
}

Routine MWCAirportPlaneEasterEgg::YClampPlane() {
    while (true) {
        if (ringPoolGO)
            ringPoolGO->GetTransform().Translate({-Engine::DeltaTime(), 0, 0});
        if (plane) {
            Engine::Transform& t = plane->GetTransform();
            // The speed is cleared along with the position, or pushes would pile up at the bound.
            // The lower test reads the position just set, so maxPos must lie above clampYMin.
            if (t.Position().y >= clampYMax) {
                t.SetPosition(maxPos);
                if (planeRB)
                    planeRB->SetVelocity({0, 0});
            }
            if (t.Position().y <= clampYMin) {
                t.SetPosition(minPos);
                if (planeRB)
                    planeRB->SetVelocity({0, 0});
            }
        }
        co_await NextFrame();
    }
}

void MWCAirportPlaneEasterEgg::SpawnCircles() {
    // Counted before the checks below, so the game ends even with no ring or place to use. At 2
    // seconds a ring, 24 rings take 48 seconds and the next call resets.
    if (++endGameCounter > ringsPerGame) {
        ResetAll();
        return;
    }
    if (spawnerPos.empty() || ringPool.empty())
        return;
    const Ref<Engine::SceneObject> at =
        spawnerPos[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(spawnerPos.size())))];
    // At most the first five rings of the pool go round. The sixth sending reuses the first ring,
    // sent 10 seconds and so about 10 units of drift earlier.
    const int used = std::min(ringsUsed, static_cast<int>(ringPool.size()));
    const Ref<Engine::SceneObject> ring = ringPool[static_cast<std::size_t>(ringIndex % used)];
    ringIndex = (ringIndex + 1) % used;
    if (ring && at)
        ring->GetTransform().SetPosition(at->GetTransform().Position());
}

void MWCAirportPlaneEasterEgg::IncrementPoints() {
    ++score;
    if (scoreText)
        scoreText->text = std::to_string(score);
    // Tested for equality, so a hit beyond the tenth would not launch the fireworks again.
    if (score == ringsToWin)
        EndGame();
}

void MWCAirportPlaneEasterEgg::EndGame() {
    if (bgMusic)
        bgMusic->Stop(0);
    if (fireworksSound)
        fireworksSound->Play(0);
    // Otherwise the ring timer could run out and reset the game in the middle of the fireworks.
    spawning.Cancel();
    if (plane)
        plane->SetActive(false);
    if (scoreText)
        scoreText->text = " ";
    for (const Ref<Engine::SceneObject>& ring : ringPool)
        if (ring)
            ring->SetActive(false);
    for (const Ref<MWCAirportFirework>& f : fireworks)
        if (f)
            Engine::StartRoutine(*this, MWCAirportFirework::Launch(f));
}

void MWCAirportPlaneEasterEgg::HandleExplosion() {
    if (++counter >= burstsToReset)
        ResetAll();
}

void MWCAirportPlaneEasterEgg::ResetAll() {
    if (bgMusic && bgMusic->IsPlaying())
        bgMusic->Stop(0);
    ShowHallThings(true);
    StopAllRoutines(); // the clamp and any firework still flying
    spawning.Cancel();
    StartState();
}

void MWCAirportPlaneEasterEgg::ShowHallThings(bool shown) {
    for (const Ref<Engine::SceneObject>& o : gosToDisable)
        if (o)
            o->SetActive(shown);
}

void MWCAirportAirplaneTriggerEnter::WhenTriggerEnter(Engine::Collider2D& other) {
    if (other.Owner().Name() != "Ring")
        return;
    PlayOnce(*this, hitSound);
    // The ring stays active after a hit and drifts on until its next turn.
    if (auto burst = other.Owner().Get<Extensions::MWEObjectAnimation>())
        burst->PlayTheAnimation();
    if (script)
        script->IncrementPoints();
}

// The target is read once, in world space, so later movement of posToGo does not change it.
// Without posToGo it stays at the origin.
void MWCAirportFirework::WhenStarted() {
    if (posToGo)
        posToGOVector = posToGo->Position();
    ShowSprite(true);
}

void MWCAirportFirework::ShowSprite(bool shown) {
    if (auto sprite = GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetEnabled(shown);
}

// The firework may be destroyed during a wait, so the reference is tested after each one. From
// launch to report takes 2.9 to 3.6 seconds.
Routine MWCAirportFirework::Launch(Ref<MWCAirportFirework> firework) {
    if (!firework)
        co_return;
    firework->ShowSprite(true);
    co_await Seconds(Engine::GameRandom().Range(0.1f, 0.8f));
    if (!firework)
        co_return;
    Engine::Tween::Move(*firework, firework->posToGOVector, 2);
    // The tween is not awaited; this wait matches its 2 seconds, so the two must be changed
    // together.
    co_await Seconds(2);
    if (!firework)
        co_return;
    if (auto burst = firework->Get<Extensions::MWEObjectAnimation>())
        burst->PlayTheAnimation();
    firework->ShowSprite(false);
    co_await Seconds(0.8f);
    // Raising comes last because the fifth burst leads to StopAllRoutines, which stops this
    // routine too; a step placed after it might not run.
    if (firework)
        firework->OnExplosion.Raise(Ref<MWBehaviour>(firework.Get()));
}

MW_REGISTER(MWCAirportPlaneEasterEgg, MWBehaviour) {
    MW_FIELDS(MWCAirportPlaneEasterEgg, bgMusic, fireworksSound, tapSound, gosToDisable, plane, ringPoolGO, bg,
              scoreText, clickable, spawnerPos, ringPool, fireworks, forceToAdd, clampYMin, clampYMax, maxPos, minPos);
}

MW_REGISTER(MWCAirportAirplaneTriggerEnter, MWBehaviour) {
    MW_FIELDS(MWCAirportAirplaneTriggerEnter, hitSound, script);
}

MW_REGISTER(MWCAirportFirework, MWBehaviour) {
    MW_FIELDS(MWCAirportFirework, posToGo);
}

} // namespace Mirrowen::Locations
