// The paper plane: it follows the finger; a building or a balloon ends the flight (the revive pop-up then offers to
// fly on), a star pays. Every tenth star the town scrolls faster.
#pragma once

#include <string>
#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/ui/button.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/paper_plane/town.hpp"

namespace Mirrowen::Features {

class PlaneMinigameReviveBehaviour;

class PaperPlaneSoundManager : public Engine::Behaviour {
public:
    Ref<Engine::AudioClip> starSound, planeMovement, sharpPlaneMovement, planeBuildingCrash, planeBalloonCrash,
        balloonPop;

    void PlaySoundBalloonPop() { Play(balloonPopController); }
    void PlaySoundStar() { Play(starController); }
    void PlaySoundPlaneBuildingCrash() { Play(planeBuildingCrashController); }
    void PlaySoundPlaneMovement() { PlayUnlessPlaying(planeMovementController); }
    void PlaySoundSharpPlaneMovement() { PlayUnlessPlaying(sharpPlaneMovementController); }
    void PlaySoundPlaneBalloonCrash() { Play(planeBalloonCrashController); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(PaperPlaneSoundManager);
    static void Play(const Ref<Core::MWAudioController>& c);
    static void PlayUnlessPlaying(const Ref<Core::MWAudioController>& c);
    Ref<Core::MWAudioController> starController, planeMovementController, sharpPlaneMovementController,
        planeBuildingCrashController, planeBalloonCrashController, balloonPopController;
};

class PlaneBehaviour : public Engine::Behaviour {
public:
    static constexpr float buttonClearance = 60; // pixels

    Ref<Engine::Transform> plane;
    Ref<Engine::Transform> powerupScroller; // the power-up bar, which the finger keeps clear of
    Ref<PaperPlaneSoundManager> soundManager;
    bool shouldDetect = true;
    float lerpAmount = 0.1f;
    Ref<Engine::Transform> button; // the close button, which the finger keeps clear of

    // Whether a finger at the screen point steers.
    bool Steers(Vec2 screen) const;
    void MoveTowards(Vec2 screen);

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(PlaneBehaviour);
    bool pointerDown_ = false;
};

class MinigameController_Plane : public MinigameController {
public:
    static constexpr int reviveCost = 100;
    static constexpr float speedUp = 0.025f;

    float baseSpeed = 0.1f;
    Ref<BuildingMoovementData> moovementData;
    float buildingSpeedBeforeStop = 0;
    Ref<BuildingSpawner> buildingSpawner;
    Ref<PlaneBehaviour> navigator;
    int rewardsColected = 0; // stars caught
    Ref<Engine::SceneObject> revivePref;
    Ref<Engine::Transform> revivePopupParent;
    Ref<CurrencyType> rerviveCurrency;
    Ref<Engine::Button> closeButton;

    using MinigameController::AddReward;
    void AddReward(int amount) override;
    void LooseGame() override;
    void StopBuildingMovement();
    void RestartBuildingMovement();
    void RevivePopup();
    float Speed() const { return moovementData ? moovementData->speed : 0; }
    Ref<PlaneMinigameReviveBehaviour> OpenPopup() const { return popup_; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_Plane);
    Ref<PlaneMinigameReviveBehaviour> popup_;
};

class CollisionManager : public Engine::Behaviour {
public:
    enum class CollisionType { building = 0, balloon = 1, star = 2 };

    Engine::Event<CollisionType, Ref<Engine::SceneObject>> OnCollisionDetected;
    Ref<MinigameController_Plane> minigameController;
    Ref<PaperPlaneSoundManager> sounddManager;
    bool isGhost = false;
    bool isSharp = false;
    Ref<Engine::Collider2D> planeCollider; // what touches the town

    void CollisionDetected(CollisionType type, Engine::SceneObject& object);
    void GiveReward(int amount, Engine::SceneObject& object);

private:
    MW_REFLECTED(CollisionManager);
};

// On a building, a balloon or a star: what it is when the plane touches it.
class CollisionDetection : public Engine::Behaviour {
public:
    CollisionManager::CollisionType type = CollisionManager::CollisionType::building;
    Ref<CollisionManager> collisionManager;

protected:
    void WhenStarted() override;
    // The plane coming into the thing tells the manager once.
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(CollisionDetection);
};

} // namespace Mirrowen::Features
