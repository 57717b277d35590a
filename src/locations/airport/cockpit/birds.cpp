/*
 * Keeps up to two flights going side by side. Each picks a bird, shows it, tweens it to its target
 * and, on completion, puts it back hidden and picks the next; `index` and `index2` remember which
 * bird to put back. A bird that bumps into a doll stops its tween, shows its angry look and, a
 * second later, has the spawner fly it on. Its `secondBird` flag says which of the two flights it
 * belongs to, so that the right one continues.
 */
#include "locations/airport/cockpit/birds.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

namespace {
// Only the first child is switched; the bird's own object is left as it is, so its components can
// still be reached.
void ShowFirstChild(Engine::SceneObject& o, bool shown) {
    if (o.GetTransform().ChildCount() > 0)
        o.GetTransform().Child(0)->Owner().SetActive(shown);
}
} // namespace

void MWCAirportBirdSpawner::WhenStarted() {
    startpositions.clear();
    // An empty slot gets a placeholder, so that `startpositions` keeps the same indices as
    // `birds`.
    for (const Ref<Engine::SceneObject>& bird : birds)
        startpositions.push_back(bird ? bird->GetTransform().Position() : Vec3{});
}

Ref<MWCAirportBirdTriggerer> MWCAirportBirdSpawner::Bird(int i) const {
    if (i < 0 || i >= static_cast<int>(birds.size()) || !birds[i])
        return {};
    return birds[i]->Get<MWCAirportBirdTriggerer>();
}

// The next index, wrapping after the last: with four birds 2 gives 3, and 3 gives 0.
int MWCAirportBirdSpawner::SafeIndex(int i) const {
    return i + 1 == static_cast<int>(birds.size()) ? 0 : i + 1;
}

void MWCAirportBirdSpawner::StartStartSpawn(float, Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans) {
    for (int i = 0; i < static_cast<int>(birds.size()); ++i)
        if (Ref<MWCAirportBirdTriggerer> bird = Bird(i))
            bird->StartFlapping();
    // The first flight is started first, because StartSpawn2 compares its pick with the `index`
    // chosen there.
    Engine::StartRoutine(*this, StartSpawn(go, trans));
    Engine::StartRoutine(*this, StartSpawn2(go, trans));
}

void MWCAirportBirdSpawner::StartStartSpawnSecondTime(float, Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans,
                                                      bool isSecondBird) {
    Engine::StartRoutine(*this, StartSpawnSecondTime(go, trans, isSecondBird));
}

void MWCAirportBirdSpawner::StopSpawn() {
    for (int i = 0; i < static_cast<int>(birds.size()); ++i)
        if (Ref<MWCAirportBirdTriggerer> bird = Bird(i))
            bird->StopFlapping();
    StopAllRoutines();
}

// Beyond StopSpawn, this ends the tweens and returns each bird to its start, hidden and with its
// usual look. A tween has to stop before the position is set, or it would carry the bird off
// again.
void MWCAirportBirdSpawner::Rest() {
    StopSpawn();
    for (std::size_t i = 0; i < birds.size() && i < startpositions.size(); ++i) {
        if (!birds[i])
            continue;
        Tween::Stop(*birds[i]);
        if (Ref<MWCAirportBirdTriggerer> bird = Bird(static_cast<int>(i)))
            bird->ResetAnimation();
        birds[i]->GetTransform().SetPosition(startpositions[i]);
        ShowFirstChild(*birds[i], false);
    }
}

// The completion handler is what keeps the flights coming: it starts the next one for the same
// index, `index2` if `second` is true and `index` otherwise.
void MWCAirportBirdSpawner::Fly(Engine::SceneObject& bird, Vec3 to, bool second) {
    Tween::Move(bird, to).Speed(flySpeed).Ease(Engine::Ease::Linear).OnComplete([this, second] {
        second ? CompletedFlight2() : CompletedFlight();
    });
}

Routine MWCAirportBirdSpawner::StartSpawn(Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans) {
    const int count = static_cast<int>(birds.size());
    if (count >= 2) {
        // The last bird never flies first.
        index = Engine::GameRandom().Range(0, count - 1);
        if (birds[index]) {
            ShowFirstChild(*birds[index], true);
            // A given object and target take precedence over the picked bird and its entry in
            // `positions`. If neither can be used, no flight starts, and so no completion follows.
            if (go && trans)
                Fly(*go, trans->Position(), false);
            else if (index < static_cast<int>(positions.size()) && positions[index])
                Fly(*birds[index], positions[index]->GetTransform().Position(), false);
        }
    }
    // The flight is already under way here; the co_await is what makes this function a coroutine.
    co_await NextFrame();
}

Routine MWCAirportBirdSpawner::StartSpawn2(Ref<Engine::SceneObject> go, Ref<Engine::Transform>) {
    const int count = static_cast<int>(birds.size());
    if (count >= 2) {
        index2 = Engine::GameRandom().Range(0, count - 1);
        // Steps aside from the first flight's bird. With four birds and both picks 2, this one
        // becomes 3; with two birds `index` is 0, the pick is 0 too, and the second flight gets
        // bird 1.
        if (index2 == index)
            index2 = SafeIndex(index2);
        if (birds[index2]) {
            ShowFirstChild(*birds[index2], true);
            if (!go) {
                // Set again for each flight, because ResetAnimation clears it when the previous
                // one ends.
                if (Ref<MWCAirportBirdTriggerer> bird = Bird(index2))
                    bird->secondBird = true;
                if (index2 < static_cast<int>(positions.size()) && positions[index2])
                    Fly(*birds[index2], positions[index2]->GetTransform().Position(), true);
            }
        }
    }
    co_await NextFrame();
}

// Flies a bumped bird on from where it stopped. No new index is picked, so the completion still
// puts back the right bird.
Routine MWCAirportBirdSpawner::StartSpawnSecondTime(Ref<Engine::SceneObject> go, Ref<Engine::Transform> trans,
                                                    bool isSecondBird) {
    if (go && trans)
        Fly(*go, trans->Position(), isSecondBird);
    co_await NextFrame();
}

// The index is checked first, because the completion handlers are also registered as operations
// and may be called without a flight.
void MWCAirportBirdSpawner::Completed(int which) {
    if (which < 0 || which >= static_cast<int>(birds.size()) || !birds[which])
        return;
    if (Ref<MWCAirportBirdTriggerer> bird = Bird(which))
        bird->ResetAnimation();
    if (which < static_cast<int>(startpositions.size()))
        birds[which]->GetTransform().SetPosition(startpositions[which]);
    ShowFirstChild(*birds[which], false);
}

void MWCAirportBirdSpawner::CompletedFlight() {
    Completed(index);
    Engine::StartRoutine(*this, StartSpawn({}, {}));
}

void MWCAirportBirdSpawner::CompletedFlight2() {
    Completed(index2);
    Engine::StartRoutine(*this, StartSpawn2({}, {}));
}

MW_REGISTER(MWCAirportBirdSpawner, MWBehaviour) {
    MW_FIELDS(MWCAirportBirdSpawner, birds, positions, randomTime, flySpeed)
    type.Operation<&MWCAirportBirdSpawner::StopSpawn>("StopSpawn");
    type.Operation<&MWCAirportBirdSpawner::CompletedFlight>("CompletedFlight");
    type.Operation<&MWCAirportBirdSpawner::CompletedFlight2>("CompletedFlight2");
}

// --- A bird.

void MWCAirportBirdTriggerer::WhenStarted() {
    // Both sounds are borrowed once and kept for replaying; either may come back empty, so each
    // use tests it.
    flappingSound = BorrowSound(*this, birdFlappingSound, {.keep = true, .at = this});
    if (flappingSound)
        flappingSound->SetLoop(true);
    collisionSound = BorrowSound(*this, birdCollisionSound, {.keep = true, .at = this});
    birdColl = Get<Engine::Collider2D>();
    if (normalBird) {
        normalAnim = normalBird->Get<Extensions::MWEObjectAnimation>();
        // The usual look shows from the start: a bird is seen before its first bump too.
        normalBird->SetActive(true);
    }
    if (angryBird) {
        angryAnim = angryBird->Get<Extensions::MWEObjectAnimation>();
        angryBird->SetActive(false);
    }
}

void MWCAirportBirdTriggerer::StartFlapping() {
    if (flappingSound)
        flappingSound->Play();
}

void MWCAirportBirdTriggerer::StopFlapping() {
    if (flappingSound && flappingSound->IsPlaying())
        flappingSound->Stop();
}

// Touching any collider makes the bump sound, unless the bird is already bumped; only a doll sets
// off the rest. The draggable is looked for upwards, since the collider may belong to a part of
// her body.
void MWCAirportBirdTriggerer::WhenTriggerEnter(Engine::Collider2D& other) {
    if (Bumped())
        return;
    if (collisionSound)
        collisionSound->Play();
    // A doll is known by her controller rather than by her name.
    if (Ref<MWDraggableObject> doll = other.GetInParent<MWDraggableObject>())
        if (doll->Get<Extensions::MWECharacterController>())
            CollidedWithCharacter(doll);
}

void MWCAirportBirdTriggerer::CollidedWithCharacter(Ref<MWDraggableObject> doll) {
    if (Bumped())
        return;
    if (birdColl)
        bumped = Hold(birdColl);
    emotions = doll->GetInChildren<Extensions::MWEEmotions>(true);
    if (emotions) {
        constexpr int cross = 5;
        emotions->UpdateFace(cross);
        // Face 5 has a clip of its own only if `datas` has at least six entries.
        if (cross < static_cast<int>(emotions->datas.size()))
            PlayOnce(*this, emotions->datas[cross].clip);
        PlayOnce(*this, emotions->selectClip);
    }
    // The bird halts where it is; CollWithChar sends it on after a second.
    Tween::Stop(*this);
    if (normalAnim)
        normalAnim->StopAnimation(true);
    if (normalBird)
        normalBird->SetActive(false);
    if (angryBird)
        angryBird->SetActive(true);
    if (angryAnim)
        angryAnim->PlayTheAnimation();
    if (inst)
        inst->Play();
    Engine::StartRoutine(*this, CollWithChar());
}

Routine MWCAirportBirdTriggerer::CollWithChar() {
    co_await Seconds(1);
    // Passes the bird's own object and `secondBird`, so that the resumed flight ends in the
    // matching completion handler and the next bird follows.
    if (spawnerScript)
        spawnerScript->StartStartSpawnSecondTime(0, Ref<Engine::SceneObject>(&Owner()), moveToPos, secondBird);
    // The doll's face returns to its default about 3 seconds after the bump: 1 here and 2 in
    // Waits.
    Engine::StartRoutine(*this, Waits(2));
}

Routine MWCAirportBirdTriggerer::Waits(float time) {
    co_await Seconds(time);
    // Only a wait of exactly 2 restores the face, so the argument in CollWithChar and this number
    // must change together.
    if (time == 2 && emotions)
        emotions->UpdateFace(Extensions::MWEEmotions::defaultEmotion);
}

// Runs for each bird that finishes or is put to rest, bumped or not, so every step must also suit
// a bird that still has its usual look. It clears `secondBird`, which is why StartSpawn2 sets the
// flag only after the reset.
void MWCAirportBirdTriggerer::ResetAnimation() {
    secondBird = false;
    bumped.Release();
    if (normalBird)
        normalBird->SetActive(true);
    if (angryBird)
        angryBird->SetActive(false);
    if (inst)
        inst->Stop();
    if (angryAnim)
        angryAnim->StopAnimation(true);
    if (normalAnim)
        normalAnim->PlayTheAnimation();
}

MW_REGISTER(MWCAirportBirdTriggerer, MWBehaviour) {
    MW_FIELDS(MWCAirportBirdTriggerer, spawnerScript, normalBird, angryBird, resetTime, inst, moveToPos,
              birdFlappingSound, birdCollisionSound)
    type.Operation<&MWCAirportBirdTriggerer::ResetAnimation>("ResetAnimation");
}

} // namespace Mirrowen::Locations
