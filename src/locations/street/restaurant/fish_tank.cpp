/*
 * Runs each fish as two nested routines and lets a manager drive the whole group. DoStuff, in the
 * slot loop, picks a move and waits for it to end; Idle, Swim and SwimFast run in the slot move,
 * stepping the fish along Heading frame by frame and testing its nose against border. The manager
 * starts and stops the loops on room changes, and on a tap turns the nearby fish and sets panic.
 * That flag carries the tap into the routines: it ends the move under way, and DoStuff answers it
 * with a dart.
 */
#include "locations/street/restaurant/fish_tank.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "locations/street/restaurant/picture_flipbook.hpp"

namespace Mirrowen::Locations {

namespace {
float Dt() {
    return Engine::DeltaTime();
}
float Now() {
    return Engine::Time();
}
} // namespace

void MWCStreetFishInTank::WhenStarted() {
    bounds = Get<Engine::BoxCollider2D>();
    anim = Get<MWCStreetSpriteAnimation>();
}

Vec2 MWCStreetFishInTank::Heading() const {
    const Vec3 right = GetTransform().Right();
    return {-right.x, -right.y};
}

// The leading end of the fish lies half its collider's width ahead of its centre: at x 2.9,
// heading right with a half width of 0.2, the nose is at 3.1. Without a collider the centre stands
// in for the nose.
float MWCStreetFishInTank::NoseX() const {
    const float half = bounds ? bounds->GetBounds().extents.x : 0.f;
    return WorldPositionX() + Heading().x * half;
}

// The edges themselves count as outside. Without a border the answer is no, so Idle and Swim turn
// the fish and end on their first frame.
bool MWCStreetFishInTank::NoseInside(float noseX) const {
    if (!border)
        return false;
    const Engine::Bounds b = border->GetBounds();
    return noseX > b.Min().x && noseX < b.Max().x;
}

void MWCStreetFishInTank::Flip() {
    GetTransform().SetRight(GetTransform().Right() * -1.f);
}

void MWCStreetFishInTank::Step(float distance) {
    const Vec2 h = Heading();
    const Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x + h.x * distance, p.y + h.y * distance, p.z});
}

void MWCStreetFishInTank::PlayAnim(bool on) {
    if (!anim)
        return;
    if (on)
        anim->Play();
    else
        anim->Stop();
}

// Each room-changed event into the tank's room calls this again (every load raises one): one loop only.
void MWCStreetFishInTank::StartFish() {
    if (!loop.IsRunning())
        loop.Restart(this, DoStuff());
}

// Only the choosing ends here. A move under way sits in its own slot and is not stopped; if the
// fish is started again meanwhile, DoStuff waits for that move instead of replacing it.
void MWCStreetFishInTank::StopFish() {
    loop.Stop();
    if (anim && anim->isPlaying)
        anim->Stop();
}

Routine MWCStreetFishInTank::DoStuff() {
    for (;;) {
        if (!move.IsRunning()) {
            if (panic) {
                move.Restart(this, SwimFast());
            } else {
                // A draw of 0.2 idles, 0.5 swims and 0.97 darts: shares of 40, 55 and 5 percent.
                const float r = Engine::GameRandom().Range(0.f, 1.f);
                move.Restart(this, r < 0.4f ? Idle() : r < 0.95f ? Swim() : SwimFast());
            }
        }
        co_await Until([this] { return !move.IsRunning(); });
        // Even a move that ends without waiting costs a frame here, so the endless loop cannot
        // spin.
        co_await NextFrame();
    }
}

Routine MWCStreetFishInTank::Idle() {
    const float limit = Now() + Engine::GameRandom().Range(0.25f, 1.f);
    while (Now() < limit && !panic) {
        if (!NoseInside(NoseX())) {
            // Turning swaps the nose to the other end: from 3.1, past an edge at 3, it goes back
            // to 2.7, and the next move starts inside.
            Flip();
            co_return;
        }
        Step(speed * 0.5f * Dt());
        co_await NextFrame();
    }
}

Routine MWCStreetFishInTank::Swim() {
    const float limit = Now() + Engine::GameRandom().Range(0.5f, 1.f);
    PlayAnim(true);
    while (Now() < limit && !panic) {
        if (!NoseInside(NoseX())) {
            Flip();
            break;
        }
        Step(speed * Dt());
        co_await NextFrame();
    }
    PlayAnim(false);
}

Routine MWCStreetFishInTank::SwimFast() {
    float length = Engine::GameRandom().Range(0.25f, 0.5f);
    if (panic) {
        length += 2;
        // Cleared before the loop below, which tests it: left set, it would end the dart at once.
        // Another scare sets it again and cuts this dart short for a new one.
        panic = false;
    }
    const float limit = Now() + length;
    PlayAnim(true);
    while (Now() < limit && !panic) {
        const float step = speed * 4 * Dt();
        // Looks one step ahead, and turns without ending the dart, so a scared fish keeps moving
        // for its full time.
        if (!NoseInside(NoseX() + Heading().x * step))
            Flip();
        Step(step);
        co_await NextFrame();
    }
    PlayAnim(false);
}

void MWCStreetFishManager::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetFishManager::HandleOnRoomChanged>(this);
    clickable->OnPointerDown.Add<&MWCStreetFishManager::HandleClick>(this);
}

void MWCStreetFishManager::HandleOnRoomChanged(const Core::RoomInformations& room) {
    const bool here = room.RoomName == activeRoom.RoomName;
    for (const Ref<MWCStreetFishInTank>& fish : fishes)
        if (fish) {
            if (here)
                fish->StartFish();
            else
                fish->StopFish();
        }
}

void MWCStreetFishManager::HandleClick(Vec2 position) {
    PlayOnce(*this, tapGlass, {.at = this});
    bool scared = false;
    for (const Ref<MWCStreetFishInTank>& fish : fishes) {
        if (!fish)
            continue;
        const Vec2 at = fish->WorldPosition();
        if (std::hypot(at.x - position.x, at.y - position.y) >= 1)
            continue;
        // A fish at x 2 with the finger at 1.5 should flee right. If its right axis points to
        // positive x it heads left, both flags are true, and it is flipped.
        const bool away = at.x - position.x >= 0;
        const bool facing = fish->GetTransform().Right().x >= 0;
        if (away == facing) // heading towards the finger
            fish->Flip();
        fish->Scare();
        scared = true;
    }
    if (scared && !sounds.empty())
        PlayOnce(*this,
                 sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))],
                 {.at = this});
}

MW_COMPONENT(MWCStreetFishInTank, MWBehaviour, border, speed);
MW_COMPONENT(MWCStreetFishManager, MWBehaviour, activeRoom, fishes, tapGlass, sounds);

} // namespace Mirrowen::Locations
