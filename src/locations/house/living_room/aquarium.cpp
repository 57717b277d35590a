/*
 * Moves two kinds of fish. The decorative tank picks its fish once at the start, then gives each a
 * chain of routines, one per crossing, that all read the same boost state set by taps. The
 * liftable fish moves itself frame by frame, but only while it is visible, held by a socket and
 * inside the water's box. Letting it go outside a socket hands it back to its tank, and a gift
 * unlocked at a load places it there at random.
 */
#include "locations/house/living_room/aquarium.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Locations {

namespace {
// Returned by reference so that each draw advances the game's shared generator; a copy would
// repeat its numbers.
Engine::Random& Dice() {
    return Engine::GameRandom();
}
bool Inside2D(const Engine::Bounds& b, Vec2 p) {
    return p.x >= b.center.x - b.extents.x && p.x <= b.center.x + b.extents.x && p.y >= b.center.y - b.extents.y &&
           p.y <= b.center.y + b.extents.y;
}
} // namespace

// --- The decorative tank.

void MWCHomeAquarium::WhenStarted() {
    Engine::StartRoutine(*this, YStart());
}

Engine::Routine MWCHomeAquarium::YStart() {
    if (!aquarium)
        co_return;
    const Engine::Bounds tank = aquarium->WorldBounds();
    const Vec2 a{aquarium->GetTransform().Position().x, aquarium->GetTransform().Position().y};
    const float left = a.x - tank.extents.x, right = a.x + tank.extents.x;
    const float top = a.y + tank.extents.y, bottom = a.y - tank.extents.y;
    // Working on a copy leaves the configured list whole, and what remains in the copy after the
    // loop is exactly the fish to hide.
    randomizeFishes = fishes;
    std::erase_if(randomizeFishes, [](const Ref<Engine::SpriteRenderer>& f) { return !f; });
    for (int i = 0;; ++i) {
        // The count is drawn afresh on each pass and compared with the fish already shown. With a
        // range of 2 to 4, passes 0 and 1 succeed, passes 2 and 3 depend on the draw, and pass 4
        // ends the loop, so two to four fish appear if the list has enough.
        const float r = Dice().Range(activeFishCount.x, activeFishCount.y);
        if (!(r > static_cast<float>(i)) || randomizeFishes.empty())
            break;
        const int pick = Dice().Range(0, static_cast<int>(randomizeFishes.size()));
        Ref<Engine::SpriteRenderer> fish = randomizeFishes[static_cast<std::size_t>(pick)];
        // Taking the fish out of the copy keeps it from being picked twice.
        randomizeFishes.erase(randomizeFishes.begin() + pick);
        fish->Owner().SetActive(true);
        if (Ref<Extensions::MWESpriteAnimation> anim = fish->Get<Extensions::MWESpriteAnimation>())
            anim->PlayAnimation();
        const Engine::Bounds fb = fish->WorldBounds();
        const float fx = fb.extents.x, fy = fb.extents.y;
        // Each shown fish gets its own order, 11, 12 and so on, so overlapping fish keep a fixed
        // front and back.
        fish->SetSortingOrder(i + 11);
        const float x = Dice().Range(left + fx + 0.1f, right - (fx + 0.1f));
        const float y = Dice().Range(bottom + (fy + 0.1f), top - (fy + 0.1f));
        fish->GetTransform().SetPosition({x, y, 0});
        // A duration of 0 skips the swimming loop: Launch only flips the sprite and starts the
        // first real crossing the other way. That is why the direction passed here is the reverse
        // of the one the fish first swims in.
        Engine::StartRoutine(*this, Launch(fish, fish->FlipX() ? 1 : -1, Dice().Range(speedMin, speedMax), 0));
        co_await Engine::NextFrame();
    }
    for (const Ref<Engine::SpriteRenderer>& fish : randomizeFishes) {
        fish->Owner().SetActive(false);
        if (Ref<Extensions::MWESpriteAnimation> anim = fish->Get<Extensions::MWESpriteAnimation>())
            anim->StopAnimation();
    }
    co_await Engine::NextFrame();
}

// Swims one crossing and then starts the next as a new routine with the direction reversed.
// Progress t runs from 0 to the duration, so a speed of 0.01 takes about 100 frames whatever the
// distance; a first crossing from mid-tank is therefore slower on screen than a full one.
Engine::Routine MWCHomeAquarium::Launch(Ref<Engine::SpriteRenderer> fish, int direction, float speed, int duration) {
    if (!fish || !aquarium)
        co_return;
    const float ax = aquarium->GetTransform().Position().x, hx = aquarium->WorldBounds().extents.x;
    const float fx = fish->WorldBounds().extents.x;
    const Engine::Vec3 start = fish->GetTransform().Position();
    // The end point stops short of the wall by half the fish's width plus 0.1, on whichever side
    // the direction's sign selects.
    const Engine::Vec3 end{ax + hx * static_cast<float>(direction) - (fx + 0.1f) * static_cast<float>(direction),
                           start.y, start.z};
    float t = 0;
    while (t < static_cast<float>(duration)) {
        // Checked on every pass because the fish may have gone while the routine waited for the
        // next frame.
        if (!fish)
            co_return;
        fish->GetTransform().SetPosition(start + (end - start) * std::min(std::max(t, 0.f), 1.f));
        if (boost) {
            t += speed + Dice().Range(boostMin, boostMax);
        } else if (boostPower > 0.01f) {
            // The fade is shared by all the tank's fish, and each swimming routine takes its one
            // per cent. From 0.02 it takes about 69 such steps to reach 0.01, where the extra
            // speed ends.
            boostPower *= 0.99f;
            t += speed + boostPower;
        } else {
            t += speed;
        }
        co_await Engine::NextFrame();
    }
    fish->SetFlipX(!fish->FlipX());
    Engine::StartRoutine(*this, Launch(fish, -direction, speed, 1));
}

void MWCHomeAquarium::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!boostEnabled)
        return;
    boost = true;
    // Each tap schedules its own end; a later tap does not put off the earlier one.
    Engine::After(*this, boostDuration, &MWCHomeAquarium::StopBoost);
}

void MWCHomeAquarium::StopBoost() {
    // Picks the strength from which the crossings' fade starts, in the same range as the boost
    // itself.
    boostPower = Dice().Range(boostMin, boostMax);
    boost = false;
}

MW_REGISTER(MWCHomeAquarium, Core::MWInteractive) {
    MW_FIELDS(MWCHomeAquarium, aquarium, fishes, activeFishCount, speedMin, speedMax, boostEnabled, boostMin, boostMax,
              boostDuration)
}

// --- A fish a finger can lift.

void MWCHomeFish::WhenCreated() {
    if (aquariumSocket)
        aquarium = aquariumSocket->Get<Engine::BoxCollider2D>();
    FillInteractiveObject(draggable);
    if (!draggable)
        Fill(draggable);
    spriteRenderer = GetInChildren<Engine::SpriteRenderer>();
    if (Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr)
        if (Ref<Engine::Collider2D> c = physics->DraggableCollider())
            halfSize = {c->GetBounds().extents.x, 0};
    speed = Dice().Range(speedIntervall.x, speedIntervall.y);
    spriteAnimation = GetInChildren<Extensions::MWESpriteAnimation>();
    giftItem = Get<Features::MWGiftItem>();
    if (giftItem)
        giftItem->GiftUnlocked.Add<&MWCHomeFish::GiftUnlocked>(this);
}

void MWCHomeFish::GiftUnlocked(Ref<Features::MWGiftItem> item, bool userInitiated) {
    if (userInitiated) {
        // A find by the player is handled once. This branch returns before the placing below, so
        // the fish stays where it was found.
        item->GiftUnlocked.Remove<&MWCHomeFish::GiftUnlocked>(this);
        // A gift that names no room of the location leaves the camera where it is.
        Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
        Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        if (general && cameras)
            if (const Core::RoomInformations* room = general->ReturnReferencedRoom(&item->RoomTag))
                cameras->GoToRoom(room, 0.5f, 0);
        Engine::StartRoutine(*this, PlayPS(item->particleSystemPrefab));
        return;
    }
    if (draggable && !draggable->CurrentSocketParent() && aquariumSocket)
        aquariumSocket->Receive(*draggable);
    if (aquarium) {
        const Vec2 size = aquarium->Size();
        const Vec3 centre = aquarium->GetTransform().Position() + Vec3{aquarium->Offset(), 0};
        // A random point within half the box's size either side of its centre: a 4 by 2 box gives
        // offsets of -2 to 2 across and -1 to 1 up. The fish keeps its own depth.
        const Vec3 at = centre + Vec3{Dice().Range(-size.x / 2, size.x / 2), Dice().Range(-size.y / 2, size.y / 2), 0};
        GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    }
    _right = Dice().Range(0.f, 1.f) > 0.5f;
}

Engine::Routine MWCHomeFish::PlayPS(Ref<Engine::SceneObject> particles) {
    co_await Engine::EndOfFrame();
    if (!particles)
        co_return;
    Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*particles);
    burst->SetActive(true);
    burst->GetTransform().SetPosition(GetTransform().Position());
    for (const Ref<Engine::Renderer>& r : burst->GetAllInChildren<Engine::Renderer>(true)) {
        r->SetSortingLayerName("S_DRAGGABLE");
        r->SetSortingOrder(32767);
    }
    if (const Ref<Engine::ParticleSystem> system = burst->GetInChildren<Engine::ParticleSystem>(true))
        system->Play();
    // The burst is a separate copy, so it needs its own delayed removal.
    Engine::Destroy(*burst, 4);
}

bool MWCHomeFish::InWater(Vec2 p) const {
    return aquarium && Inside2D(aquarium->GetBounds(), p);
}

void MWCHomeFish::EachFrame() {
    if (!spriteRenderer)
        return;
    if (!spriteRenderer->IsVisible()) {
        if (spriteAnimation && spriteAnimation->IsPlaying())
            spriteAnimation->StopAnimation();
        return;
    }
    if (spriteAnimation && !spriteAnimation->IsPlaying())
        spriteAnimation->PlayAnimation();
    const Vec2 p = WorldPosition();
    // A fish held by no socket, or outside the water, is not moved here, so this does not pull
    // against a finger carrying it.
    if (!draggable || !draggable->CurrentSocketParent() || !InWater(p))
        return;
    spriteRenderer->SetFlipX(_right);
    // The front edge is tested, not the middle, so the fish turns as its nose leaves the water.
    // With the water ending at 5 and a half width of 0.5, a fish at 4.51 has its front at 5.01 and
    // turns; the next frame tests 4.01 and swims left.
    const Vec2 front{_right ? p.x + halfSize.x : p.x - halfSize.x, p.y};
    if (InWater(front)) {
        const Engine::Vec3 axis = GetTransform().Right() * (_right ? speed : -speed);
        SetWorldPosition(p + Vec2{axis.x, axis.y});
    } else {
        _right = !_right;
    }
}

void MWCHomeFish::BackIntoTank() {
    // A fish that already has a socket is left there, whether that is its tank or another place.
    if (draggable && aquariumSocket && !draggable->CurrentSocketParent())
        aquariumSocket->Receive(*draggable, true);
}

void MWCHomeFish::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    BackIntoTank();
}

void MWCHomeFish::OnTapped(Ref<MWBehaviour>, Vec2) {
    BackIntoTank();
}

void MWCHomeFish::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket != aquariumSocket || !aquarium || !draggable)
        return;
    Ref<Core::MWPhysics> physics = draggable->Physics();
    Ref<Engine::Collider2D> c = physics ? physics->DraggableCollider() : nullptr;
    if (!c)
        return;
    const Engine::Bounds fish = c->GetBounds(), water = aquarium->GetBounds();
    const float fb = fish.center.y - fish.extents.y, ft = fish.center.y + fish.extents.y, fh = fish.extents.y;
    const float wb = water.center.y - water.extents.y, wt = water.center.y + water.extents.y;
    // Shifts the fish up or down until its collider fits the water. With the water's bottom at -2
    // and a half height of 0.5, a fish at -1.8 reaches down to -2.3 and is set to -1.5. A fish
    // taller than the water is fitted to the bottom, as that test comes first.
    if (wb > fb)
        SetWorldPositionY(wb + fh);
    else if (ft > wt)
        SetWorldPositionY(wt - fh);
}

MW_COMPONENT(MWCHomeFish, Core::MWInteractive, speedIntervall, aquariumSocket);

} // namespace Mirrowen::Locations
