// A room of a location, on its root object. Rooms register in a list that the saving service walks, bind themselves
// to their entry of the rooms table, and play their background music on two looping sources, cross-fading between
// tracks as the camera moves across the room. A room left behind keeps its music playing silently.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/sound/room_mute.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"

namespace Mirrowen::Core {

class MWRoom : public MWBehaviour, public IMutableRoom {
public:
    struct BackgroundAudioInterpolation {
        // A clip and the range of the camera's relative position in the room (0 left edge, 1 right edge) in which
        // it plays alone. Between two ranges the two clips cross-fade.
        struct AudioInterpolateData {
            Ref<Engine::AudioClip> clip;
            float start = 0, end = 1;
            // 0 inside the range, value - start below it (negative), value - end above it (positive).
            float IsInRange(float value) const;
        };
        float volumeMultiplier = 1;
        std::vector<AudioInterpolateData> soundData;

        float Volume() const { return volumeMultiplier; }
        void SetVolume(float v);
        // Brings both sources to the state the position asks for. Each source changes at most once per update, and
        // a source that already plays the clip it should play goes on undisturbed.
        void UpdateSounds(Engine::AudioSource& one, Engine::AudioSource& two, float p) const;
    };

    // Every room alive, in order of creation.
    static inline std::vector<Ref<MWRoom>> rooms;

    RoomInformations RoomTag;      // only the name counts: it names the room
    RoomInformations PreviousRoom; // where a back action leads
    Ref<Engine::SceneObject> SaveHierarchy;
    Ref<Engine::AudioSource> sourceOne, sourceTwo;
    BackgroundAudioInterpolation backgroundAudioInterpolation;
    Engine::Event<Ref<MWRoom>> LoadedSave;

    // The first room for which the predicate holds.
    template <class P>
    static bool TryGet(Ref<MWRoom>& room, P&& predicate) {
        for (const Ref<MWRoom>& r : rooms)
            if (r && predicate(*r)) {
                room = r;
                return true;
            }
        room = nullptr;
        return false;
    }
    // Null asks about the camera's current room.
    bool IsInThisRoom(const RoomInformations* room = nullptr) const;
    void UpdateBackgroundMusic(float percent);
    bool Mute() const;
    void SetMute(bool mute) override;
    // Called by the saving service once the room's saved state has been applied.
    void NotifyLoaded() { LoadedSave.Raise(Ref<MWRoom>(this)); }
    bool ForceLoad() const { return _forceLoad; }
    bool SharedRoom() const { return _sharedRoom; }

    bool _forceLoad = false;  // loaded at every load, not only the first
    bool _sharedRoom = false; // saved in the folder shared with the family's apps

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Bind();
    void RoomChanged(const RoomInformations& room);
    void CameraMoved(float x);
    float PercentAt(const RoomInformations& room, float x) const;
    bool subscribed_ = false;
};

} // namespace Mirrowen::Core
