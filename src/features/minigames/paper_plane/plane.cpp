/*
 * Runs the flight: PlaneBehaviour moves the plane after the finger, and CollisionDetection on a
 * thing of the town reports the plane's touch to a CollisionManager. The manager turns the touch
 * into a reward or a loss on MinigameController_Plane, and into a sound. The controller drives the
 * town through the speed in the shared moovementData: a loss sets it to 0 and opens the revive
 * pop-up, and a revive writes the old speed back.
 */
#include "features/minigames/paper_plane/plane.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/utilities/mw_utilities.hpp"
#include "engine/input/input.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/minigames/minigame_powerups.hpp"
#include "features/minigames/paper_plane/plane_powerups.hpp"
#include "features/minigames/paper_plane/plane_revive.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(PaperPlaneSoundManager, Engine::Behaviour, starSound, planeMovement, sharpPlaneMovement,
             planeBuildingCrash, planeBalloonCrash, balloonPop);
MW_COMPONENT(PlaneBehaviour, Engine::Behaviour, plane, powerupScroller, soundManager, shouldDetect, lerpAmount, button);
MW_REGISTER(MinigameController_Plane, MinigameController) {
    MW_FIELDS(MinigameController_Plane, baseSpeed, moovementData, buildingSpawner, navigator, revivePref,
              revivePopupParent, rerviveCurrency, closeButton);
    type.Operation<&MinigameController_Plane::StopBuildingMovement>("StopBuildingMovement");
    type.Operation<&MinigameController_Plane::RestartBuildingMovement>("RestartBuildingMovement");
}
MW_ENUM(CollisionManager::CollisionType, building, balloon, star);
MW_COMPONENT(CollisionManager, Engine::Behaviour, minigameController, sounddManager, planeCollider);
MW_COMPONENT(CollisionDetection, Engine::Behaviour, type, collisionManager);

// --- Sounds

void PaperPlaneSoundManager::WhenStarted() {
    starController = Core::BorrowSound(*this, starSound);
    planeMovementController = Core::BorrowSound(*this, planeMovement);
    sharpPlaneMovementController = Core::BorrowSound(*this, sharpPlaneMovement);
    planeBuildingCrashController = Core::BorrowSound(*this, planeBuildingCrash);
    planeBalloonCrashController = Core::BorrowSound(*this, planeBalloonCrash);
    balloonPopController = Core::BorrowSound(*this, balloonPop);
}

void PaperPlaneSoundManager::WhenDestroyed() {
    for (const Ref<Core::MWAudioController>* c :
         {&starController, &planeMovementController, &sharpPlaneMovementController, &planeBuildingCrashController,
          &planeBalloonCrashController, &balloonPopController})
        if (*c)
            (*c)->Stop();
}

void PaperPlaneSoundManager::Play(const Ref<Core::MWAudioController>& c) {
    if (c)
        c->Play();
}

// MoveTowards asks for this on every frame of a steep move, so a sound under way is left to run
// on.
void PaperPlaneSoundManager::PlayUnlessPlaying(const Ref<Core::MWAudioController>& c) {
    if (c && !c->IsPlaying())
        c->Play();
}

// --- Steering

void PlaneBehaviour::WhenStarted() {
    shouldDetect = true;
}

// The finger is measured directly against the button and the bar, so both must have positions in
// screen pixels. The bar's limit lies a tenth of the width to its right: at 1280 wide with the bar
// at x 100, a finger steers from beyond 228.
bool PlaneBehaviour::Steers(Vec2 screen) const {
    Engine::Camera* camera = GameCamera();
    const float width = camera ? static_cast<float>(camera->PixelWidth()) : 1280.f;
    if (button) {
        Vec2 middle = button->Position().XY();
        // A rect's position is its pivot, which need not be its middle; the midpoint of two
        // opposite corners is.
        if (Ref<Engine::RectTransform> rect = button->Owner().Get<Engine::RectTransform>()) {
            Vec3 corners[4];
            rect->WorldCorners(corners);
            middle = ((corners[0] + corners[2]) * 0.5f).XY();
        }
        if (Distance(screen, middle) <= buttonClearance)
            return false;
    }
    const float barX = powerupScroller ? powerupScroller->Position().x : 0;
    return (screen.x - barX) / width > 0.1f;
}

void PlaneBehaviour::MoveTowards(Vec2 screen) {
    Engine::Camera* camera = GameCamera();
    if (!camera || !plane)
        return;
    const Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 32000});
    const float t = std::clamp(lerpAmount, 0.f, 1.f);

    const Vec3 at = plane->Position();
    const float y = at.y + (w.y - at.y) * t;
    // The tilt is 50 degrees per unit climbed in this call: a climb of 0.4 tilts 20 degrees
    // without a sound, one of 0.7 tilts 35 and plays one. At a lerpAmount of 0.1 that takes a
    // finger 7 units above the plane.
    plane->SetEulerAngles({0, 0, (y - at.y) * 50});
    if (std::abs(y - at.y) * 50 > 30 && soundManager) {
        MinigameController* game = MinigameController::Running();
        if (game && game->activePowerup && dynamic_cast<Powerup_SharpPlane*>(game->activePowerup.Get()))
            soundManager->PlaySoundSharpPlaneMovement();
        else
            soundManager->PlaySoundPlaneMovement();
    }
    plane->SetPosition({at.x + (w.x - at.x) * t, y, 0});
}

void PlaneBehaviour::EachFrame() {
    if (!shouldDetect)
        return;
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Touch& touch = Engine::Input::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began)
            pointerDown_ = true;
        else if (touch.phase == Engine::TouchPhase::Cancelled)
            pointerDown_ = false;
        // A steering touch ends the frame here, so the mouse check below cannot move the plane a
        // second time.
        if (pointerDown_ && Steers(touch.position)) {
            MoveTowards(touch.position);
            return;
        }
    }
    if (Engine::Input::GetMouseButton(0) && Steers(Engine::Input::MousePosition()))
        MoveTowards(Engine::Input::MousePosition());
}

// --- The controller

void MinigameController_Plane::WhenStarted() {
    rewardsColected = 0;
    // Crashes and rewards change the speed in the shared asset, so each flight has to write its
    // own starting speed.
    if (moovementData)
        moovementData->speed = baseSpeed;
    MinigameController::WhenStarted();
}

// Counts calls, not pay: a popped balloon adds one like a star, and a doubled star still adds one.
// With baseSpeed 0.1 the tenth call gives 0.125 and the twentieth 0.15. Rainbow pay goes by the
// flag at the moment of the catch, not by the star's picture: an amount of 1 becomes 2.
void MinigameController_Plane::AddReward(int amount) {
    ++rewardsColected;
    if (rewardsColected % 10 == 0 && moovementData)
        moovementData->speed += speedUp;
    const bool rainbow = buildingSpawner && buildingSpawner->shouldSpawnRainbowStars;
    MinigameController::AddReward(rainbow ? amount * 2 : amount);
}

void MinigameController_Plane::StopBuildingMovement() {
    // A second stop must not get past this: it would save 0 as the speed, and the restart would
    // leave the town standing.
    if (moovementData && moovementData->speed != 0) {
        buildingSpeedBeforeStop = moovementData->speed;
        moovementData->speed = 0;
    }
}

// Needs a stop before it, since buildingSpeedBeforeStop begins at 0.
void MinigameController_Plane::RestartBuildingMovement() {
    if (moovementData)
        moovementData->speed = buildingSpeedBeforeStop;
}

// A second crash while the offer is open (two things touched in one step) is the same loss: one pop-up, one timer.
void MinigameController_Plane::LooseGame() {
    if (popup_)
        return;
    StopBuildingMovement();
    RevivePopup();
    MinigameController::LooseGame();
}

// Chooses the offer: online it is an advert, offline it is the currency if there is enough.
// Offline with 99, or with no currency set, the game stops at once; with 100 the pop-up opens.
void MinigameController_Plane::RevivePopup() {
    bool ads = true;
    if (!HasInternet()) {
        if (!rerviveCurrency || rerviveCurrency->Amount() < reviveCost) {
            StopGame();
            return;
        }
        ads = false;
    }
    if (!revivePref)
        return;
    Engine::SceneObject* made =
        Engine::SceneObject::Instantiate(*revivePref, revivePopupParent ? revivePopupParent.Get() : &GetTransform());
    // The pop-up's WhenStarted picks its button by canPlayAds and hooks onto closeButton, so these
    // are filled in before SetActive.
    if (Ref<PlaneMinigameReviveBehaviour> popup = made->GetInChildren<PlaneMinigameReviveBehaviour>(true)) {
        popup->closeButton = closeButton;
        popup->canPlayAds = ads;
        popup->minigameController = Ref<MinigameController_Plane>(this);
        if (!popup->reviveCurrecny)
            popup->reviveCurrecny = rerviveCurrency;
        popup_ = popup;
    }
    made->SetActive(true);
}

// --- Collisions

void CollisionManager::CollisionDetected(CollisionType type, Engine::SceneObject& object) {
    OnCollisionDetected.Raise(type, Ref<Engine::SceneObject>(&object));
    switch (type) {
    case CollisionType::building:
        if (isGhost)
            return;
        if (minigameController)
            minigameController->LooseGame();
        // The thing hit goes away, so a revived plane does not fly on inside it.
        Engine::Destroy(object);
        if (sounddManager)
            sounddManager->PlaySoundPlaneBuildingCrash();
        return;
    case CollisionType::star:
        GiveReward(isGhost ? 2 : 1, object);
        Engine::Destroy(object);
        if (sounddManager)
            sounddManager->PlaySoundStar();
        return;
    case CollisionType::balloon:
        // The ghost test comes before the sharp one, so a plane with both flags flies through and
        // pops nothing.
        if (isGhost)
            return;
        if (isSharp) {
            if (Ref<BalloonPop> pop = object.GetInChildren<BalloonPop>(true))
                pop->Pop();
            Engine::Destroy(object);
            GiveReward(1, object);
            if (sounddManager)
                sounddManager->PlaySoundBalloonPop();
            return;
        }
        if (minigameController)
            minigameController->LooseGame();
        Engine::Destroy(object);
        if (sounddManager)
            sounddManager->PlaySoundPlaneBalloonCrash();
        return;
    }
}

// The reward's icons fly from where the thing was on the screen.
void CollisionManager::GiveReward(int amount, Engine::SceneObject& object) {
    if (!minigameController)
        return;
    // rewardAnimationStart takes a transform, so a short-lived object carries the screen position
    // and goes once AddReward has returned. Without a camera it keeps the place it was created at.
    Engine::SceneObject* from = Engine::SceneObject::Create("Reward from", Owner().GetScene());
    if (Engine::Camera* camera = GameCamera())
        from->GetTransform().SetPosition(camera->WorldToScreenPoint(object.GetTransform().Position()));
    minigameController->rewardAnimationStart = Ref<Engine::Transform>(&from->GetTransform());
    minigameController->AddReward(amount);
    Engine::Destroy(*from);
}

// --- A thing of the town

void CollisionDetection::WhenStarted() {
    // A thing with no manager set takes the first one found in its own scene; if there is none,
    // its touches go unreported.
    if (collisionManager || !Owner().GetScene())
        return;
    std::vector<Ref<CollisionManager>> managers =
        Core::MWUtilities::FindAllComponentsOfType<CollisionManager>(*Owner().GetScene());
    if (!managers.empty())
        collisionManager = managers.front();
}

// Whatever enters the thing is the plane; two things of the town that overlap say nothing to each other.
void CollisionDetection::WhenTriggerEnter(Engine::Collider2D& other) {
    // A thing already hit is waiting for its destruction and must not pay or crash twice.
    if (!collisionManager || Owner().IsDestroyPending())
        return;
    // With planeCollider set only that collider counts; without it, anything counts that carries
    // no CollisionDetection itself.
    if (collisionManager->planeCollider ? &other != collisionManager->planeCollider.Get()
                                        : static_cast<bool>(other.Owner().Get<CollisionDetection>()))
        return;
    collisionManager->CollisionDetected(type, Owner());
}

} // namespace Mirrowen::Features
