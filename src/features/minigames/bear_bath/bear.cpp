/*
 * Keeps the state of the teddy's wash and pays for each stage as it is completed. The tools call
 * in once per event: soap adds blobs, washing drops them and lowers the dirt, drying needs a clean
 * teddy and raises tufts, and brushing removes those again. The flags for clean, dry and brushed
 * make sure a stage is paid once, and an earlier stage clears them so that the round can be played
 * again.
 */
#include "features/minigames/bear_bath/bear.hpp"
#include "features/minigames/overlay_scene.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController_Bear, MinigameController, startScreen);
MW_COMPONENT(FoamController, Engine::Behaviour, rewardAmount);
MW_COMPONENT(BearController, Engine::Behaviour, dirtySprite, cleaningSpeed, dryingSpeed, particleSystem, allFurPieces,
             activeFurPieces, foamPieces, foamsTransform, toothPasta, parentPasta, pastaPosition, toothPastaActive,
             isClean, isDry, isBrushed, isFoam, isWashed, prevFoam, prevFoamRewardValue, bubbleSound);

void MinigameController_Bear::WhenStarted() {
    MinigameController::WhenStarted();
    MarkNeverSaved(Owner());
    StartGame();
}

void MinigameController_Bear::StartGame() {
    if (startScreen)
        ShowScreen(startScreen);
}

void FoamController::DropFoam() {
    dropping.Restart(this, Droping());
}

// Over one second the blob sinks half a unit, turns white and fades out, then destroys itself.
// Halfway, a red of 0.4 has become 0.7 and the alpha half of what it was. CleanBear takes a blob
// out of its list before dropping it, so none is dropped twice.
Routine FoamController::Droping() {
    Engine::Transform& blob = GetTransform();
    const Vec3 from = blob.Position();
    auto picture = Owner().Get<Engine::SpriteRenderer>();
    const Color start = picture ? picture->GetColor() : Color::White();
    co_await Over(1, [&](float t) {
        blob.SetPosition({from.x, from.y - 0.5f * t, from.z});
        if (picture)
            picture->SetColor({start.r + (1 - start.r) * t, start.g + (1 - start.g) * t, start.b + (1 - start.b) * t,
                               start.a * (1 - t)});
    });
    Engine::Destroy(Owner());
}

namespace {

// The blob to take next: any but the newest while there are several.
int DrawBlob(std::size_t count) {
    // The upper bound is not drawn: of three blobs the indexes 0 and 1 can come up, of two only 0.
    // A count of 0 also gives 0, so callers must check for an empty list before using it.
    return count > 1 ? Engine::GameRandom().Range(0, static_cast<int>(count) - 1) : 0;
}

} // namespace

void BearController::WhenStarted() {
    bubbles.Attach(this, bubbleSound, {.loop = true});
    isClean = false;
    isDry = false;
    SetWetness(particleSystem ? particleSystem->maxParticles : 0);
}

float BearController::Dirt() const {
    return dirtySprite ? dirtySprite->GetColor().a : 0.f;
}

void BearController::SetWetness(int wetness) {
    // wetness_ keeps the plain sum and may fall below zero; only the particle count is held at
    // zero or more.
    wetness_ = wetness;
    if (particleSystem)
        particleSystem->maxParticles = std::max(0, wetness);
}

void BearController::Pay(int factor) {
    if (MinigameController* controller = MinigameController::Instance.Get())
        controller->AddReward(controller->rewardAmount * factor);
}

void BearController::MakeBearDirty() {
    for (auto& tuft : activeFurPieces)
        if (tuft)
            tuft->SetActive(false);
    activeFurPieces.clear();
    if (dirtySprite)
        dirtySprite->SetAlpha(1);
    SetWetness(0);
    isClean = false;
}

// Fresh soap makes the teddy unclean again, so even one without dirt can be washed and paid for
// anew.
void BearController::SoapBear(Ref<Engine::SceneObject> foam, Vec3 position) {
    isClean = false;
    bubbles.SetPlaying(true);
    if (!foam)
        return;
    auto* blob = Engine::SceneObject::Instantiate(*foam, foamsTransform.Get());
    blob->SetActive(true);
    blob->GetTransform().SetPosition(position);
    blob->GetTransform().SetLocalEulerAngles({0, 0, 0});
    foamPieces.push_back(blob->Get<FoamController>());
    if (foamPieces.size() > ManyFoam)
        isFoam = true;
}

void BearController::CleanBear() {
    // A destroyed blob leaves a reference that tests false; these go first, so that the indexes
    // drawn below point at living blobs.
    std::erase_if(foamPieces, [](const auto& f) { return !f; });
    std::erase_if(toothPastaActive, [](const auto& f) { return !f; });
    const int foamIndex = DrawBlob(foamPieces.size());
    // Paste is rinsed before the isClean check, one blob a call, so a clean teddy still loses its
    // toothpaste.
    if (isWashed) {
        if (toothPastaActive.empty()) {
            isWashed = false;
        } else {
            const int pasteIndex = DrawBlob(toothPastaActive.size());
            prevFoam = toothPastaActive[pasteIndex];
            toothPastaActive.erase(toothPastaActive.begin() + pasteIndex);
            prevFoam->DropFoam();
        }
    }
    if (isFoam) {
        isFoam = false;
        if (prevFoam)
            Pay(prevFoam->rewardAmount);
    }
    if (isClean)
        return;
    // Being a little wet doesn't undo dryness. In steps of 50 from 0, the fourth call is the first
    // to find more than 100 and clear isDry, after which drying can pay again.
    if (isDry && wetness_ > 100)
        isDry = false;
    if (!foamPieces.empty()) {
        prevFoam = foamPieces[foamIndex];
        foamPieces.erase(foamPieces.begin() + foamIndex);
        // Noted now because the payment may come later, when the blob itself is gone.
        prevFoamRewardValue = prevFoam->rewardAmount;
        prevFoam->DropFoam();
    }
    bubbles.Stop();
    // The cast drops the fraction: a cleaningSpeed of 0.01 adds 2 to the wetness and takes 0.01
    // off the dirt's alpha.
    SetWetness(wetness_ + static_cast<int>(cleaningSpeed * 250));
    if (dirtySprite)
        dirtySprite->SetAlpha(dirtySprite->GetColor().a - cleaningSpeed);
    // Both must be gone, dirt and foam. With no dirt and two blobs left, the first call drops one
    // and the second drops the other and pays.
    if (Dirt() <= 0 && !isClean && foamPieces.empty()) {
        isClean = true;
        Pay(prevFoamRewardValue);
        prevFoamRewardValue = 1;
    }
}

void BearController::Dry(int factor) {
    if (!isClean)
        return;
    // Range draws 1 to 9 here, so about one call in nine raises a tuft. The size check keeps the
    // index inside allFurPieces.
    if (Engine::GameRandom().Range(1, 10) == 9 && activeFurPieces.size() < allFurPieces.size()) {
        if (auto& tuft = allFurPieces[activeFurPieces.size()]) {
            tuft->SetActive(true);
            activeFurPieces.push_back(tuft);
        }
    }
    SetWetness(wetness_ - static_cast<int>(dryingSpeed * 250));
    // With a wetness of 5 and steps of 2 it goes 3, 1, -1, and the third call pays. Later calls
    // find isDry set and pay nothing; clearing isBrushed lets brushing pay again.
    if (wetness_ <= 0 && !isDry) {
        isDry = true;
        Pay(factor);
        isBrushed = false;
    }
}

void BearController::BrushBear(Engine::SceneObject& tuft) {
    tuft.SetActive(false);
    std::erase_if(activeFurPieces, [&](const auto& t) { return !t || t.Get() == &tuft; });
    // Only the last tuft pays, and only once until the teddy has been dried again.
    if (activeFurPieces.empty() && !isBrushed) {
        isBrushed = true;
        Pay(4);
    }
}

void BearController::ToothBrushBear() {
    bubbles.SetPlaying(true);
    isWashed = true;
    std::erase_if(toothPastaActive, [](const auto& f) { return !f; });
    // The number of living blobs picks the next spot, so the paste fills pastaPosition in order;
    // the blob that reaches MaxPaste pays.
    const std::size_t n = toothPastaActive.size();
    if (n >= MaxPaste || n >= pastaPosition.size() || !toothPasta || !pastaPosition[n])
        return;
    auto* blob = Engine::SceneObject::Instantiate(*toothPasta, parentPasta.Get());
    blob->SetActive(true);
    blob->GetTransform().SetPosition(pastaPosition[n]->Position());
    toothPastaActive.push_back(blob->Get<FoamController>());
    if (n == MaxPaste - 1)
        Pay(1);
}

} // namespace Mirrowen::Features
