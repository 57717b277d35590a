// The teddy in the tub: muddy, soapy, wet, dry, fluffy, brushed, and with paste on its teeth. The tools change it,
// and every finished step pays the game's reward times its own factor.
#pragma once

#include <vector>

#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Features {

class MinigameController_Bear : public MinigameController {
public:
    Ref<Engine::SceneObject> startScreen;

    void StartGame() override;

protected:
    // The game opens on its start screen.
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_Bear);
};

// A blob of foam or toothpaste; its factor scales the clean and foam rewards.
class FoamController : public Engine::Behaviour {
public:
    int rewardAmount = 1;

    // Slides down and fades away in a second, then goes.
    void DropFoam();

private:
    MW_REFLECTED(FoamController);
    Routine Droping();
    RoutineSlot dropping;
};

class BearController : public Engine::Behaviour {
public:
    static constexpr int MaxPaste = 6;
    static constexpr int ManyFoam = 10;

    Ref<Engine::SpriteRenderer> dirtySprite; // its alpha is the mud
    float cleaningSpeed = 0.02f, dryingSpeed = 0.02f;
    Ref<Engine::ParticleSystem> particleSystem; // drips as many drops as the bear is wet
    std::vector<Ref<Engine::SceneObject>> allFurPieces;
    std::vector<Ref<Engine::SceneObject>> activeFurPieces;
    std::vector<Ref<FoamController>> foamPieces;
    Ref<Engine::Transform> foamsTransform;
    Ref<Engine::SceneObject> toothPasta;
    Ref<Engine::Transform> parentPasta;
    std::vector<Ref<Engine::Transform>> pastaPosition;
    std::vector<Ref<FoamController>> toothPastaActive;
    bool isClean = false, isDry = false, isBrushed = false, isFoam = false, isWashed = false;
    Ref<FoamController> prevFoam;
    int prevFoamRewardValue = 0; // no foam taken off yet: the first clean pays nothing
    Ref<Engine::AudioClip> bubbleSound;

    int Wetness() const { return wetness_; }
    float Dirt() const;

    void MakeBearDirty();
    void SoapBear(Ref<Engine::SceneObject> foam, Vec3 position);
    void CleanBear();
    void DryBear() { Dry(4); }
    void WipeBear() { Dry(1); }
    void BrushBear(Engine::SceneObject& tuft);
    void ToothBrushBear();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BearController);
    void Dry(int factor);
    void SetWetness(int wetness);
    void Pay(int factor);
    int wetness_ = 0;
    Engine::OwnSound bubbles;
};

} // namespace Mirrowen::Features
