/*
 * Switches the three power-ups, steers the compass arrow and drags the view. The power-ups set
 * flags on the shared controller, and the magnifiers also spawn extra finds. While the compass is
 * on, each frame takes the wanted kind from the counter, has the arrow search the manager's lists
 * for the nearest match, and later in the frame the arrow is turned and placed on the screen.
 * CameraMove works apart from these, turning one finger's drag into a bounded move of its object.
 */
#include "features/minigames/bug_finder/bug_finder_powerups.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/minigames/bug_finder/bug_counter.hpp"
#include "features/minigames/bug_finder/bug_finder_controller.hpp"
#include "features/minigames/bug_finder/meadow_entity.hpp"
#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(Powerup_Magnifying_Bugs, MinigamePowerups, manager, spawnerBehaviour, minigameController_BugFinder);
MW_COMPONENT(Powerup_Magnifying_RocksFlower, MinigamePowerups, manager, spawnerBehaviour, minigameController_BugFinder);
MW_COMPONENT(Powerup_Compass, MinigamePowerups, manager, bugFinder_Arrow, bugsCounter, arrowGO,
             minigameController_BugFinder);
MW_COMPONENT(BugFinder_Arrow, Engine::Behaviour, manager, minDownRight, maxUpRight, minDownLeft, defaultPosition,
             defaultUIPosition);
MW_COMPONENT(CameraMove, Engine::Behaviour, sprite, minX, maxX, minY, maxY);

// --- The magnifiers: one more of every kind of their sort, once, when switched on

void Powerup_Magnifying_Bugs::Activate() {
    MinigamePowerups::Activate();
    if (minigameController_BugFinder)
        minigameController_BugFinder->isMagnifyingBugs = true;
    if (!manager || !spawnerBehaviour)
        return;
    // Looping over a copy keeps the loop valid even if spawning changes the manager's list.
    const auto entries = manager->enititesList;
    for (const BugFinderManager::BugsFinderEntities& entry : entries)
        if (entry.entityInformations && entry.entityInformations->IsBug()) {
            spawnerBehaviour->PrepareSpawnPoint();
            spawnerBehaviour->SpawnEntity(entry.entityInformations->bugsType);
        }
}

void Powerup_Magnifying_Bugs::Deactivate() {
    // The controller multiplies rewards for as long as this flag is set, so it must fall with the
    // power-up.
    if (minigameController_BugFinder)
        minigameController_BugFinder->isMagnifyingBugs = false;
    MinigamePowerups::Deactivate();
}

void Powerup_Magnifying_RocksFlower::Activate() {
    MinigamePowerups::Activate();
    if (minigameController_BugFinder)
        minigameController_BugFinder->isMagnifyingRocksFlowers = true;
    if (!manager || !spawnerBehaviour)
        return;
    const auto entries = manager->enititesList;
    // Kinds that are neither bug nor environment are passed over, as there is nothing to ask the
    // spawner for.
    for (const BugFinderManager::BugsFinderEntities& entry : entries)
        if (entry.entityInformations && !entry.entityInformations->IsBug() &&
            entry.entityInformations->environmentType != EnvironmentType::none) {
            spawnerBehaviour->PrepareSpawnPoint();
            spawnerBehaviour->SpawnEntity(entry.entityInformations->environmentType);
        }
}

void Powerup_Magnifying_RocksFlower::Deactivate() {
    if (minigameController_BugFinder)
        minigameController_BugFinder->isMagnifyingRocksFlowers = false;
    MinigamePowerups::Deactivate();
}

// --- The compass

void Powerup_Compass::Activate() {
    MinigamePowerups::Activate();
    if (minigameController_BugFinder)
        minigameController_BugFinder->isCompass = true;
    if (arrowGO)
        arrowGO->SetActive(true);
}

void Powerup_Compass::Deactivate() {
    if (minigameController_BugFinder)
        minigameController_BugFinder->isCompass = false;
    MinigamePowerups::Deactivate();
    if (arrowGO)
        arrowGO->SetActive(false);
}

// Searches anew each frame, because the wanted kind changes after a find and the nearest match may
// change too.
void Powerup_Compass::EachFrame() {
    if (!minigameController_BugFinder || !minigameController_BugFinder->isCompass || !bugsCounter || !bugFinder_Arrow)
        return;
    const BugsFinderEntitiesType* wanted = bugsCounter->Wanted();
    if (!wanted)
        return;
    if (wanted->IsBug()) {
        bugsType = wanted->bugsType;
        bugFinder_Arrow->FindNearest(bugsType);
    } else {
        environmentType = wanted->environmentType;
        bugFinder_Arrow->FindNearest(environmentType);
    }
}

// --- The arrow

void BugFinder_Arrow::Found(Ref<Engine::Transform> target) {
    // The target is recorded even while wait is set, but showing or hiding is then left to
    // BugsCounter. Otherwise having no target hides the arrow; the compass calls this from
    // outside, so a hidden arrow can come back.
    transformTarget = target;
    if (!wait)
        Owner().SetActive(static_cast<bool>(target));
}

// Distance is measured from defaultPosition, not from the arrow, which moves about the screen. On
// a tie the earlier entry wins, and anything at or beyond farthest counts as not found.
void BugFinder_Arrow::FindNearest(BugsType kind) {
    Ref<Engine::Transform> best;
    float nearest = farthest;
    if (manager && defaultPosition)
        for (const Ref<BugsBehaviour>& bug : manager->bugsBehaviourList)
            if (bug && bug->bugType == kind && bug->childGO) {
                const float d = Distance(bug->childGO->Position(), defaultPosition->Position());
                if (d < nearest) {
                    nearest = d;
                    best = bug->childGO;
                }
            }
    Found(best);
}

// The same search over the rocks and flowers.
void BugFinder_Arrow::FindNearest(EnvironmentType kind) {
    Ref<Engine::Transform> best;
    float nearest = farthest;
    if (manager && defaultPosition)
        for (const Ref<RocksAndFlowerBehaviour>& thing : manager->rocksAndFlowerBehavioursList)
            if (thing && thing->environmentType == kind && thing->childGO) {
                const float d = Distance(thing->childGO->Position(), defaultPosition->Position());
                if (d < nearest) {
                    nearest = d;
                    best = thing->childGO;
                }
            }
    Found(best);
}

void BugFinder_Arrow::LateInFrame() {
    Engine::Camera* camera = GameCamera();
    if (!transformTarget || wait || !camera) {
        GetTransform().SetPosition({0, 0, 0});
        return;
    }
    // The target is turned into screen coordinates; the arrow and its border markers are compared
    // with it directly, so they must be in the same space.
    const Vec3 point = camera->WorldToScreenPoint(transformTarget->Position());
    const Vec3 here = GetTransform().Position();
    Vec2 way{point.x - here.x, point.y - here.y};
    // A target right at the arrow gives no direction, so the last angle is kept.
    if (way.Magnitude() >= 0.00001f) {
        way = way.Normalized();
        // The 90 degrees are taken off because the unturned arrow points up: a target straight
        // above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
        GetTransform().SetEulerAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> - 90});
    }
    // The left edge comes from minDownLeft, the bottom from minDownRight, the right and top from
    // maxUpRight. If a marker is missing the target counts as outside.
    const bool inside = minDownLeft && minDownRight && maxUpRight && point.x > minDownLeft->Position().x &&
                        point.x < maxUpRight->Position().x && point.y > minDownRight->Position().y &&
                        point.y < maxUpRight->Position().y;
    // In view, the arrow stands 100 pixels left of the target and so points right at it in the
    // next frame. Out of view it rests at its default place and only turns.
    if (inside)
        GetTransform().SetPosition({point.x - 100, point.y, 0});
    else if (defaultUIPosition)
        GetTransform().SetPosition(defaultUIPosition->Position());
}

// --- Dragging the meadow

float CameraMove::MultipleFor(float screenWidth) {
    // Narrow screens move further per pixel: a width of 800 or less gives 0.01, 1900 gives 0.0065,
    // and 3000 or more gives 0.003.
    const float t = std::clamp((3000 - screenWidth) / 2200, 0.f, 1.f);
    return 0.003f + 0.007f * t;
}

void CameraMove::WhenStarted() {
    Engine::Camera* camera = GameCamera();
    multiple = MultipleFor(camera ? static_cast<float>(camera->PixelWidth()) : 1280.f);
    // A sprite replaces the limits set on the component: one 15 wide and 8 high, centred on 0,
    // allows -2 to 2 both ways. Without one the given limits stand.
    if (sprite && sprite->GetSprite()) {
        const Vec3 at = sprite->GetTransform().Position();
        const Vec2 size = sprite->GetSprite()->Size();
        minX = at.x - size.x / 7.5f;
        maxX = at.x + size.x / 7.5f;
        minY = at.y - size.y / 4;
        maxY = at.y + size.y / 4;
    }
}

void CameraMove::EachFrame() {
    const Engine::Touch* touch = finger_ >= 0 ? Engine::Input::FindTouch(finger_) : nullptr;
    if (!touch) {
        // With no finger followed, or the followed one gone, the first touch that begins off the
        // interface is taken. This frame only stores the starting points; movement begins with the
        // next.
        finger_ = -1;
        for (const Engine::Touch& t : Engine::Input::Touches())
            if (t.phase == Engine::TouchPhase::Began && !Engine::Input::IsOverInterface(t.fingerId)) {
                finger_ = t.fingerId;
                origin = t.position;
                gameObjPosition = GetTransform().Position();
                break;
            }
        return;
    }
    if (touch->phase == Engine::TouchPhase::Ended || touch->phase == Engine::TouchPhase::Cancelled) {
        finger_ = -1;
        return;
    }
    // Measured from the start of the drag, not from the last frame, so rounding does not pile up.
    // At 0.0065 per pixel, 200 pixels move 1.3 units. A finger that went past a limit must come
    // back as far before the object moves again.
    const Vec2 moved = (touch->position - origin) * multiple;
    GetTransform().SetPosition(
        {std::clamp(gameObjPosition.x + moved.x, minX, maxX), std::clamp(gameObjPosition.y + moved.y, minY, maxY), 0});
}

} // namespace Mirrowen::Features
