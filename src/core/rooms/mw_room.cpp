/*
 * Works out what a room's two audio sources should play and keeps that in step with the camera.
 * WhenCreated lists the room, makes the sources and calls Bind, which links the room to its table
 * entry and to the camera manager's two events. CameraMoved and RoomChanged turn a camera x into a
 * fraction of the room's width and pass it through UpdateBackgroundMusic to UpdateSounds, which
 * plans both sources before it touches either. Both handlers do nothing until the game manager
 * reports the game as started.
 */
#include "core/rooms/mw_room.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/resources/room_runtime_resource_loader.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {

using Interpolation = MWRoom::BackgroundAudioInterpolation;
using Range = Interpolation::AudioInterpolateData;

MW_COMPONENT(Range, Engine::NoBase, clip, start, end);
MW_COMPONENT(Interpolation, Engine::NoBase, volumeMultiplier, soundData);

MW_REGISTER(MWRoom, MWBehaviour) {
    type.Fields<&MWRoom::RoomTag, &MWRoom::PreviousRoom, &MWRoom::SaveHierarchy, &MWRoom::_forceLoad,
                &MWRoom::_sharedRoom, &MWRoom::backgroundAudioInterpolation>(
        "RoomTag", "PreviousRoom", "SaveHierarchy", "_forceLoad", "_sharedRoom", "backgroundAudioInterpolation");
    // WhenCreated adds and assigns both sources anew, so a stored reference would only be
    // overwritten.
    type.Field<&MWRoom::sourceOne>("sourceOne").NotStored();
    type.Field<&MWRoom::sourceTwo>("sourceTwo").NotStored();
    type.Event<&MWRoom::LoadedSave>("LoadedSave");
    type.Operation<&MWRoom::NotifyLoaded>("NotifyLoaded");
}

// The music.

float Range::IsInRange(float value) const {
    // Both ends belong to the range: with start 0.2 and end 0.4, a value of 0.4 gives 0 and 0.5
    // gives about 0.1.
    if (value < start)
        return value - start;
    if (value > end)
        return value - end;
    return 0;
}

// The new value reaches the sources only at the next UpdateSounds, which multiplies it into their
// volumes.
void Interpolation::SetVolume(float v) {
    volumeMultiplier = std::clamp(v, 0.f, 1.f);
}

namespace {

// What a source should end up doing, worked out before anything is applied.
struct SourcePlan {
    Ref<Engine::AudioClip> clip;
    bool playing = false;
    float volume = 0;

    explicit SourcePlan(const Engine::AudioSource& s) : clip(s.Clip()), playing(s.IsPlaying()), volume(s.Volume()) {}
    void Take(const Ref<Engine::AudioClip>& c) {
        if (clip != c) {
            clip = c;
            playing = false;
        }
        playing = true;
    }
    // Clearing the clip too makes ApplyTo stop the source and detach its track, unlike
    // RoomChanged, which only sets the volume to 0.
    void Silence() {
        playing = false;
        volume = 0;
        clip = nullptr;
    }
    void ApplyTo(Engine::AudioSource& s) const {
        // The clip is swapped before the play state is compared: a source playing another track is
        // stopped here, so the test below sees it idle and starts the new one.
        if (s.Clip() != clip) {
            if (s.IsPlaying())
                s.Stop();
            s.SetClip(clip);
        }
        if (playing && !s.IsPlaying())
            s.Play();
        else if (!playing && s.IsPlaying())
            s.Stop();
        s.SetVolume(volume);
    }
};

} // namespace

void Interpolation::UpdateSounds(Engine::AudioSource& one, Engine::AudioSource& two, float p) const {
    const std::size_t n = soundData.size();
    const float vm = volumeMultiplier;
    if (n == 0)
        return;
    // A lone clip plays at the full multiplier at every position, whatever its start and end, and
    // the second source is not touched.
    if (n == 1) {
        const Range& only = soundData.front();
        if (!only.clip)
            return;
        SourcePlan plan(one);
        if (!plan.playing)
            plan.Take(only.clip);
        plan.clip = only.clip;
        plan.volume = vm;
        plan.ApplyTo(one);
        return;
    }
    p = std::clamp(p, 0.f, 1.f);
    SourcePlan first(one), second(two);
    auto alone = [vm](SourcePlan& playing, SourcePlan& other, const Ref<Engine::AudioClip>& clip) {
        playing.Take(clip);
        playing.volume = vm;
        other.Silence();
    };
    // Neighbouring pairs work on the same two plans, so a later pair can override an earlier one.
    // Only neighbours are compared, so the ranges are expected in ascending order. A position
    // below the first start matches no case and leaves both plans as the sources were.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Range& a = soundData[i];
        const Range& b = soundData[i + 1];
        const float dA = a.IsInRange(p);
        if (b.IsInRange(p) == 0) {
            if (dA == 0) {
                if (a.clip)
                    alone(first, second, a.clip);
            } else {
                alone(second, first, b.clip);
            }
            continue;
        }
        const float dB = b.IsInRange(p);
        if (dA == 0) {
            if (a.clip)
                alone(first, second, a.clip);
        } else if (dA > 0 && dB < 0) {
            // dA above 0 and dB below 0 put p strictly between the ranges, so gap cannot be 0.
            // With a.end 0.4, b.start 0.6 and p 0.45, gap is 0.2, dA 0.05 and dB -0.15, which
            // gives 0.75 and 0.25 of vm.
            const float gap = b.start - a.end;
            first.Take(a.clip);
            first.volume = (1 - dA / gap) * vm;
            second.Take(b.clip);
            second.volume = (1 + dB / gap) * vm;
        }
    }
    first.ApplyTo(one);
    second.ApplyTo(two);
}

// The room.

void MWRoom::WhenCreated() {
    rooms.push_back(Ref<MWRoom>(this));
    for (Ref<Engine::AudioSource>* source : {&sourceOne, &sourceTwo}) {
        auto& s = Owner().Add<Engine::AudioSource>();
        s.SetSpatialBlend(0);
        s.SetLoop(true);
        s.SetPlayOnAwake(false);
        *source = Ref<Engine::AudioSource>(&s);
    }
    Bind();
    if (!Owner().Get<RoomRuntimeResourceLoader>())
        Owner().Add<RoomRuntimeResourceLoader>().Room = Ref<MWRoom>(this);
}

// WhenStarted calls this again when a link is lacking, so each half must stand repetition: the
// table entry is simply rewritten, while subscribed_ keeps the camera handlers from being added
// twice.
void MWRoom::Bind() {
    if (MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get())
        if (RoomInformations* entry = general->ReturnReferencedRoom(&RoomTag)) {
            entry->room = Ref<MWRoom>(this);
            RoomTag.room = Ref<MWRoom>(this);
        }
    MWCameraManager* camera = MWCameraManager::Instance.Get();
    if (camera && !subscribed_) {
        camera->onRoomChanged.Add<&MWRoom::RoomChanged>(this);
        camera->onCameraMoved.Add<&MWRoom::CameraMoved>(this);
        subscribed_ = true;
    }
}

void MWRoom::WhenStarted() {
    // The managers may have woken after this room was made, in the same load.
    if (!RoomTag.room || !subscribed_)
        Bind();
    // Gives the music its first position without waiting for the camera to move.
    if (Engine::Ref<Engine::Camera> camera = Engine::Camera::Main())
        CameraMoved(camera->GetTransform().Position().x);
}

void MWRoom::WhenDestroyed() {
    // Entries whose reference has gone empty are dropped along with this room.
    std::erase_if(rooms, [this](const Ref<MWRoom>& r) { return r.Get() == this || !r; });
}

bool MWRoom::IsInThisRoom(const RoomInformations* room) const {
    if (!room) {
        MWCameraManager* camera = MWCameraManager::Instance.Get();
        room = camera ? camera->CurrentRoom() : nullptr;
        if (!room)
            return false;
    }
    // Rooms are matched by name, so a table entry and the separate RoomTag object count as the
    // same room.
    return room->RoomName == RoomTag.RoomName;
}

float MWRoom::PercentAt(const RoomInformations& room, float x) const {
    // Equal limits would divide by zero. Otherwise limits of -10 and 30 put x 0 at 0.25, and an x
    // beyond a limit is clamped to that edge.
    if (room.rightLimit == room.leftLimit)
        return 0;
    return std::clamp((x - room.leftLimit) / (room.rightLimit - room.leftLimit), 0.f, 1.f);
}

namespace {
bool RoomGameStarted() {
    Ref<MWGameManager> game = MWGameManager::Instance();
    return game && game->GameStarted();
}
} // namespace

void MWRoom::CameraMoved(float x) {
    if (!RoomGameStarted() || !IsInThisRoom())
        return;
    // IsInThisRoom returned true without an argument, which means that the camera manager and its
    // current room exist, so neither is tested again. The limits come from that current room, not
    // from RoomTag.
    UpdateBackgroundMusic(PercentAt(*MWCameraManager::Instance->CurrentRoom(), x));
}

void MWRoom::RoomChanged(const RoomInformations& room) {
    if (!RoomGameStarted())
        return;
    // The clips stay in place, so on return UpdateSounds can raise the volumes without restarting
    // a track.
    if (room.RoomName != RoomTag.RoomName) {
        if (sourceOne)
            sourceOne->SetVolume(0);
        if (sourceTwo)
            sourceTwo->SetVolume(0);
        return;
    }
    if (Engine::Ref<Engine::Camera> camera = Engine::Camera::Main())
        UpdateBackgroundMusic(PercentAt(room, camera->GetTransform().Position().x));
}

void MWRoom::UpdateBackgroundMusic(float percent) {
    if (sourceOne && sourceTwo)
        backgroundAudioInterpolation.UpdateSounds(*sourceOne, *sourceTwo, percent);
}

bool MWRoom::Mute() const {
    // A room that lacks a source reports false, even though SetMute still reaches the other one.
    return sourceOne && sourceTwo && sourceOne->Mute() && sourceTwo->Mute();
}

void MWRoom::SetMute(bool mute) {
    if (sourceOne)
        sourceOne->SetMute(mute);
    if (sourceTwo)
        sourceTwo->SetMute(mute);
}

} // namespace Mirrowen::Core
