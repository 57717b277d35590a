// The one way the game plays its short sounds: drops, taps, socket receptions, eating, interface and reward sounds.
// It keeps a pool of audio controllers per clip, never destroyed by it, and lends out the first one that is not
// playing. The pools are made before play: at the game's start and after every load, each clip that the scenes'
// objects (and the prefabs they spawn) hold gets its sources, as many as objects hold it up to a few, and a shared
// spare of silent controllers is topped up, which a clip takes over when more of it sound at once than ever before.
// So a steady frame makes no object, name or pool slot for a sound. It also holds the editor's sound tables and keeps
// some controllers at the camera's depth. Room music is the rooms' own business.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/runtime/game_services.hpp"
#include "core/singletons/manager_singleton.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"

namespace Mirrowen::Core {

// The material of a dropped object, chosen per draggable.
enum class GeneralDropSoundClipsType : std::int32_t {
    Default = 0,
    Glass = 1,
    Heavy = 2,
    Wood = 3,
    Clothes = 4,
    Paper = 5,
    Foods = 6,
    Plastic = 7,
    NecklaceEasymetal = 8,
    Metal = 9,
    None = 10,
    Diamond = 11,
    LightMetal = 12,
    Ball = 13,
    Bandage = 14,
};

// Its name is the key of its entries in the eating sounds.
enum class GeneralConsumingSound : std::uint8_t { Default = 0, Bite = 1, Drink = 2, Custom = 3 };

struct DropData {
    GeneralDropSoundClipsType type = GeneralDropSoundClipsType::Default;
    Ref<Engine::AudioClip> clip;
    float volume = 0;
};

struct SoundData {
    std::string name;
    Ref<Engine::AudioClip> audio;
    float volume = 1;
};

class MWSoundManager : public ManagerSingleton<MWSoundManager>, public IGiftSounds {
public:
    Ref<Engine::AudioClip> thisIsFennick; // the intro, played once by the main menu
    std::vector<DropData> dropSounds;
    std::vector<SoundData> consumingSounds; // several entries may share a name
    std::vector<SoundData> giftSounds;

    // A clip's sources made ahead: one per object holding it, up to this many.
    static constexpr std::size_t MostAheadPerClip = 3;
    // Silent controllers kept for any clip's next peak of sounds at once.
    static constexpr std::size_t SpareCount = 8;

    int Order() const override { return 50; }
    void HandleAwake() override;
    void HandleStart() override { MakeSourcesAhead(); }
    void HandleLateUpdate() override;
    void HandleDisable() override {}

    // Plays on a pooled controller and returns it; none without a clip. A 3D sound with a target hangs under the
    // target at the listener's depth. A single fade (in or out, not both) runs over 1 s in place of the delay.
    // Pitch and whatever a 2D start does not set stay as the controller's last user left them.
    Ref<MWAudioController> Play(Ref<Engine::AudioClip> clip, float volume = 1, float delay = 0, bool loop = false,
                                bool is3D = false, Engine::Transform* target = nullptr, bool fadeIn = false,
                                bool fadeOut = false, float distance = 1);
    // A negative volume takes the table entry's own.
    Ref<MWAudioController> Play(GeneralConsumingSound kind, float volume = -1, float delay = 0, bool loop = false,
                                bool is3D = false, Engine::Transform* target = nullptr, bool fadeIn = false,
                                bool fadeOut = false, float distance = 1);
    Ref<MWAudioController> Play(GeneralDropSoundClipsType kind, float volume = -1, float delay = 0, bool loop = false,
                                bool is3D = false, Engine::Transform* target = nullptr, bool fadeIn = false,
                                bool fadeOut = false, float distance = 1);
    // Prepared and not started. Unlike Play it keeps the 3D blend the controller had unless it places it.
    Ref<MWAudioController> Get(Ref<Engine::AudioClip> clip, float volume = 1, float delay = 0, bool loop = false,
                               bool is3D = false, Engine::Transform* target = nullptr, float distance = 1);
    // For the caller's own use, not started and not re-parented. A locked controller leaves its pool for good and
    // belongs to the caller (it still goes with its parent).
    Ref<MWAudioController> AllocForCustomUse(Ref<Engine::AudioClip> clip, bool lockController, bool is3D = false,
                                             Engine::Transform* target = nullptr);
    // Takes a locked controller back once the time has passed, as a caller that is done with it after its one sound
    // would otherwise destroy it: stopped, no longer kept at the camera's depth, hung under the game again and put
    // back in its clip's pool, so that the clip's next sound finds a controller rather than making one. One that went
    // with what it hung under meanwhile is only forgotten.
    void GiveBackAfter(Ref<MWAudioController> controller, float seconds);
    void PlayGiftSound(const std::string& name) override;

    const DropData* GetDropData(GeneralDropSoundClipsType kind) const;
    // One of the entries with exactly that name, drawn at random; null with none.
    static const SoundData* GetFoodSoundData(const std::vector<SoundData>& sounds, const std::string& name);
    // Whether the clip's controller that carries the play id is playing; false once it has been started again.
    bool IsControllerWithIDPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID);
    void StopControllerWithIDPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID);
    Ref<Engine::AudioListener> Listener();

    // The pool of a clip, in creation order; destroyed controllers linger until the clip is next asked for.
    const std::vector<Ref<MWAudioController>>* Pool(const Engine::AudioClip& clip) const;
    // Makes the pools of every clip that the loaded scenes' objects and the prefabs they refer to hold, and tops the
    // spares up. Done at the start and after every load; a walk with no component come or gone since is skipped.
    void MakeSourcesAhead();
    // Spares not yet taken over by a clip.
    std::size_t SparesLeft() const { return spares.size(); }

private:
    friend class MWAudioController;
    bool IsLockedToCamera(const MWAudioController& c) const;
    void SetLockedToCamera(MWAudioController& c, bool lock);
    std::vector<Ref<MWAudioController>>* CleanPool(const Engine::AudioClip& clip);
    Ref<MWAudioController> Take(Ref<Engine::AudioClip> clip);
    Ref<MWAudioController> Create(std::string name, Engine::AudioClip* clip);
    Ref<MWAudioController> TakeSpare(Engine::AudioClip& clip);
    std::vector<Ref<MWAudioController>>& NewPool(const Engine::AudioClip& clip);
    void PlaceAtListenerDepth(MWAudioController& c);
    void TakeBackDue();
    Engine::Transform* Home() const;

    Ref<Engine::AudioListener> listener;
    std::unordered_map<Engine::ObjectId, std::vector<Ref<MWAudioController>>> controllers; // by clip
    // Each sound kept at the camera's depth, with what the last frame found of it: once found at that depth, the
    // depth and its transform's entry in the table of versions (0: not found there), so that while neither the
    // camera's depth nor the sound's pose has changed since, the sound's transform is left unread.
    struct LockedToCamera {
        Ref<MWAudioController> controller;
        float z = 0;
        std::uint32_t slot = 0;
        std::uint32_t seen = 0;
    };
    std::vector<LockedToCamera> lockZToCamera;
    Ref<Engine::SceneObject> instanceExample;
    std::vector<Ref<MWAudioController>> spares;
    // Controllers lent for good that come back at a time of the game's clock.
    struct Lent {
        Ref<MWAudioController> controller;
        double at = 0;
    };
    std::vector<Lent> lent;
    // The count of components come and gone at the last walk for clips (0: none yet).
    std::uint64_t walkedAt = 0;
};

} // namespace Mirrowen::Core
