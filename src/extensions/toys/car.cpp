/*
 * Drives a car along its parent's collider in one routine held by the drive slot. WhenStarted
 * gathers what the drive needs: the picture's half size, the borrowed sound and the animation. A
 * tap restarts Drive, which in each frame tests track, room and view, then moves the car, turns
 * the wheels and slows down. It ends either at a limit, raising OnStopped, or by losing its speed,
 * through Stop, which raises no event.
 */
#include "extensions/toys/car.hpp"

#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWECar::WhenStarted() {
    Fill(draggable);
    Fill(boxCollider);
    // The half size is measured once, at start. Without a main sprite it stays zero, and the track
    // and view tests then work on the car's centre alone.
    if (draggable && draggable->Sprites() && draggable->Sprites()->MainSprite()) {
        const Engine::Bounds b = draggable->Sprites()->MainSprite()->WorldBounds();
        extents = {b.extents.x, b.extents.y};
    }
    if (sound) {
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (_audio) {
            _audio->SetLoop(loop);
            _audio->SetLockZToCamera(true);
        }
    }
    animationn = GetInChildren<MWESpriteAnimation>(true);
}

void MWECar::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Stop();
}

void MWECar::OnTapped(Ref<MWBehaviour>, Vec2) {
    Ref<Engine::Collider2D> track;
    if (Engine::Transform* parent = GetTransform().Parent())
        track = parent->Owner().Get<Engine::Collider2D>();
    // A car with no parent, or whose parent has no collider, gets a null track, and Drive returns
    // before raising OnStarted.
    drive.Restart(this, Drive(track));
    PlayAnimation();
}

void MWECar::PlayAnimation() {
    if (!animationn)
        return;
    animationn->Owner().SetActive(true);
    animationn->PlayAnimation();
}

void MWECar::StopAnimation() {
    if (!animationn)
        return;
    animationn->StopAnimation();
    animationn->Owner().SetActive(false);
}

void MWECar::Stop() {
    StopAllRoutines();
    drive.Stop();
    if (_audio)
        _audio->Stop();
    StopAnimation();
}

float MWECar::GetCameraLeft() const {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    Engine::Camera* eye = cameras ? cameras->GameCamera() : nullptr;
    return eye ? eye->WorldRect().x : 0;
}

float MWECar::GetCameraRight() const {
    Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    Engine::Camera* eye = cameras ? cameras->GameCamera() : nullptr;
    return eye ? eye->WorldRect().x + eye->WorldRect().width : 0;
}

// The room's limits come first and apply to either kind of track. With a right limit of 10 and a
// collider half width of 0.5, a car going right is stopped once x reaches 9.5.
bool MWECar::OnTrack(const Engine::Collider2D& track, float direction) const {
    const float x = draggable ? draggable->WorldPositionX() : WorldPositionX();
    const float half = boxCollider ? boxCollider->GetBounds().extents.x : 0;
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        if (const Core::RoomInformations* room = cameras->CurrentRoom()) {
            if (direction > 0 ? room->rightLimit <= x + half : room->leftLimit >= x - half)
                return false;
        }
    // On a polygon the tested point is the lower front corner of the picture, so the car stops
    // when its leading end leaves the shape.
    if (dynamic_cast<const Engine::PolygonCollider2D*>(&track))
        return track.OverlapPoint({direction > 0 ? x + extents.x : x - extents.x, WorldPositionY() - extents.y});
    if (dynamic_cast<const Engine::EdgeCollider2D*>(&track)) {
        const float trackX = track.GetTransform().Position().x, trackHalf = track.GetBounds().extents.x;
        // With the track at 0, a half width of 5 and an offset of 0.2, a car going right carries
        // on while its x is below 4.8. Its own length does not count here.
        return direction > 0 ? trackX + trackHalf > x + stoppingOffset : trackX - trackHalf < x - stoppingOffset;
    }
    return false;
}

// The whole picture has to be in view: with a view from -5 to 5 and a half width of 1, x must lie
// between -4 and 4. Without a camera both edges are 0, the test fails and the drive ends.
bool MWECar::InsideView() const {
    const float x = draggable ? draggable->WorldPositionX() : WorldPositionX();
    return GetCameraLeft() < x - extents.x && GetCameraRight() > x + extents.x;
}

Engine::Routine MWECar::Drive(Ref<Engine::Collider2D> track) {
    if (!track)
        co_return;
    float current = speed;
    if (randomDirection) {
        if (Engine::GameRandom().Range(0, 2) == 0)
            current = -current;
        // The picture is turned to match the drawn direction.
        SetScale({current < 0 ? -1.f : 1.f, 1});
    } else {
        // The sign of the scale gives the direction: a speed of 3 on a car mirrored to -1 becomes
        // -3.
        current = speed * Scale().x;
    }
    OnStarted.Raise(Ref<MWBehaviour>(this));
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    while (true) {
        // The test precedes the move, so a car tapped when already at the end raises OnStarted and
        // then OnStopped without moving.
        if (!track || !OnTrack(*track, current) || !InsideView()) {
            if (_audio)
                _audio->Stop();
            StopAnimation();
            OnStopped.Raise(Ref<MWBehaviour>(this));
            co_return;
        }
        const float dt = std::clamp(Engine::DeltaTime(), 0.f, 1.f);
        SetWorldPositionX(WorldPositionX() + current * dt);
        for (const Ref<Engine::SpriteRenderer>& w : wheels) {
            if (!w)
                continue;
            Engine::Transform& t = w->GetTransform();
            Engine::Vec3 e = t.LocalEulerAngles();
            // The turn is per frame, not per second, and smaller wheels turn faster: 6 degrees at
            // scale 1, 9 at scale 0.5.
            e.z += -6 * (2 - t.LocalScale().x);
            t.SetLocalEulerAngles(e);
        }
        const float before = current;
        current += current > 0 ? -damp * Engine::DeltaTime() : damp * Engine::DeltaTime();
        // A change of sign means the speed has run out; without this test damping would push the
        // car to and fro around zero. The test for zero catches a leftward drive that landed
        // exactly on 0, and a car whose speed is 0 from the outset.
        if (before == 0 || (before > 0) != (current > 0)) {
            Stop();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWECar, Core::MWInteractive) {
    MW_FIELDS(MWECar, speed, damp, randomDirection, stoppingOffset, sound, loop, wheels);
    type.Event<&MWECar::OnStopped>("OnStopped");
    type.Event<&MWECar::OnStarted>("OnStarted");
    type.Operation<&MWECar::Tap>("Tap");
    type.Operation<&MWECar::Stop>("Stop");
    type.Operation<&MWECar::PlayAnimation>("PlayAnimation");
    type.Operation<&MWECar::StopAnimation>("StopAnimation");
}

} // namespace Mirrowen::Extensions
