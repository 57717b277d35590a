/*
 * Drops candy and coal from above while the child drags a boot along the floor to catch them.
 * FruitGame runs two routines, one dropping pieces while isPlaying holds and one moving the boot
 * between press and release. Each piece reports its own catch to the game through Caught, then
 * ends the game if the count has reached its goal. HandleGameOver undoes what WhenStarted set up.
 */
#include "locations/park/arcade/candy_catcher.hpp"

#include <cstdint>
#include <optional>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void FruitGame::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
        cameras->onPointerDown.Add<&FruitGame::PointerDown>(this);
        cameras->onPointerUp.Add<&FruitGame::PointerUp>(this);
    }
    // isPlaying must be true by now, or the routine ends without a drop.
    drops.Restart(this, Drops());
}

// The first drop comes at once, and each next on the frame its time since the last is up.
Routine FruitGame::Drops() {
    std::optional<std::int64_t> last;
    while (isPlaying) {
        if (!last || Engine::Now().ticks - *last >= Engine::TicksOf(candySpawnRate)) {
            // A draw from 0 to 99 against a percentage: at 30, the draws 0 to 29 give coal.
            Drop(Engine::GameRandom().Range(0, 100) < chanceToSpawnCoal);
            // Counted from this frame and not from when the drop was due, so a slow frame delays
            // later drops instead of bunching them.
            last = Engine::Now().ticks;
        }
        co_await NextFrame();
    }
}

void FruitGame::Drop(bool isCoal) {
    const Ref<Engine::SceneObject>& kind = isCoal ? coal : candy;
    if (!kind)
        return;
    Engine::SceneObject* piece = Engine::SceneObject::Instantiate(*kind, &GetTransform());
    if (!piece)
        return;
    // The limit reaches to both sides of the game's own place: at x 10 with a limit of 3, pieces
    // fall between 7 and 13.
    const float x = Engine::GameRandom().Range(-xSpawnLimit, xSpawnLimit);
    const Vec3 at = GetTransform().Position();
    piece->GetTransform().SetPosition({at.x + x, at.y + candySpawnHeight, 0});
    if (!isCoal && !candySprites.empty())
        if (Ref<Engine::SpriteRenderer> picture = piece->GetInChildren<Engine::SpriteRenderer>(true))
            picture->SetSprite(candySprites[Engine::GameRandom().Range(0, static_cast<int>(candySprites.size()))]);
    // Switched on last, when place and picture are set, so an inactive template works too.
    piece->SetActive(true);
}

void FruitGame::PointerDown() {
    follow.Restart(this, FollowFinger());
}

void FruitGame::PointerUp() {
    follow.Stop();
}

Routine FruitGame::FollowFinger() {
    // Runs until the release stops it or the boot is gone. A frame without a touch or camera
    // leaves the boot where it is.
    while (boot) {
        Ref<Engine::Camera> camera = Engine::Camera::Main();
        if (camera && Engine::Input::TouchCount() > 0) {
            const Vec2 pixels = Engine::Input::GetTouch(0).position;
            const float x = camera->ScreenToWorldPoint({pixels.x, pixels.y, 0}).x;
            // Along its own floor: only the x follows the finger.
            const Vec3 at = boot->Position();
            boot->SetPosition({x, at.y, 0});
        }
        co_await NextFrame();
    }
}

void FruitGame::Caught(bool isCandy) {
    // Coal takes one away, and nothing here stops the count at zero.
    candiesCollected += isCandy ? 1 : -1;
    if (boot)
        Engine::Tween::PunchScale(*boot, {0.1f, 0.1f, 0.1f}, 0.6f);
}

void FruitGame::HandleGameOver() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
        // With the handlers left on, a later press would start the boot following again.
        cameras->onPointerDown.Remove<&FruitGame::PointerDown>(this);
        cameras->onPointerUp.Remove<&FruitGame::PointerUp>(this);
    }
    drops.Stop();
    follow.Stop();
    isPlaying = false;
}

void FruitGameFruit::WhenStarted() {
    gameSixManager = FruitGame::Instance;
    // Clears away the pieces nobody catches.
    Engine::Destroy(Owner(), LifeTime);
}

void FruitGameFruit::WhenTriggerEnter(Engine::Collider2D&) {
    // The collider met is not looked at, so whatever sets off the trigger counts as a catch. The
    // flag makes a piece count once even if it meets several.
    if (caught)
        return;
    caught = true;
    Ref<FruitGame> game = gameSixManager;
    if (game)
        game->Caught(type == Type::Candy);
    Engine::Destroy(Owner());
    // The count moves by one per catch, so it can't jump past the goal: with a goal of 10, coal at
    // 9 leads to 8 and two more candies finish. isPlaying keeps pieces still falling from ending
    // the game twice.
    if (game && game->isPlaying && game->candiesCollected == game->candiesToCollect)
        game->HandleGameOver();
}

MW_COMPONENT(FruitGame, Engine::Behaviour, candiesToCollect, candiesCollected, chanceToSpawnCoal, xSpawnLimit,
             candySpawnRate, candySpawnHeight, candySprites, boot, candy, coal);
MW_ENUM(FruitGameFruit::Type, Coal, Candy);
MW_COMPONENT(FruitGameFruit, Engine::Behaviour, type);

} // namespace Mirrowen::Locations
