// The driver of an animated prop's animator between a rest state ("Default") and an action state ("Interactive"):
// rides, carousels, arcade games, doors that open for a carried doll. An activator starts it, a tap on a clickable or
// an object dropped into a socket, once per activation (one-shot) or on and off (loop). Around the two states it keeps
// an active mark, a paused mark and the speeds, and it plays, stops, shows and sorts lists of sounds, particle
// systems, objects and renderers by index, so that the clips' timed events can address them; texts carry an index
// with a value ("1 20") or a position ("3.5 2 -10"). While it runs, entering its start room can place the camera.
// Nothing of it is saved: after every load it takes up its activator again.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Extensions {

class MWCMallAnim;

// While its driver runs, entering startRoom puts the game camera at cameraPosition (unless ignoreStartRoom).
struct IsPlayingRoomState {
    Ref<MWCMallAnim> animation;
    Core::RoomInformations startRoom;
    Engine::Vec3 cameraPosition{};
    bool ignoreStartRoom = true;

    const Core::RoomInformations& GetStartRoom() const { return startRoom; }
    void GoToStartRoom() const;
};

class MWCMallAnim : public MWBehaviour {
public:
    static constexpr float NoSpeed = static_cast<float>(std::numeric_limits<std::int32_t>::min());

    enum class OnRoomChangeAction : std::int32_t { Stop = 0, DoNothing = 1 };
    enum class ActivatorChangeAction : std::int32_t { Stop = 0, Pause = 1, DoNothing = 2 };
    enum class SoundHandling : std::int32_t { play_stop = 0, pause_unpause = 1, mute_unmute = 2 };
    struct OnPlay {
        bool playSounds = false;
    };
    struct OnStop {
        bool stopSounds = false;
    };
    struct OnPause {
        bool stopSounds = false;
    };
    struct OnUnPause {
        bool playSounds = false;
    };

    Core::RComponent rAnim; // used at start when anim is empty
    Ref<Engine::Animator> anim;
    std::string interactiveState = "Interactive";
    std::string defaultState = "Default";
    bool disableOnInteractive = false; // the action state is not restarted while its watcher runs
    Core::RoomInformations room;       // where a looping prop stands
    OnRoomChangeAction inOtherRoomAction = OnRoomChangeAction::Stop;
    bool loop = true;
    Core::RGameObject rActivator;
    Ref<Engine::SceneObject> activator; // carries a clickable or a socket
    ActivatorChangeAction activatorEffect = ActivatorChangeAction::Stop;
    std::vector<Ref<Engine::ParticleSystem>> particleSystems;
    SoundHandling soundHandling = SoundHandling::play_stop;
    std::vector<Ref<MWCMallSoundManager>> sounds;
    std::vector<Ref<Engine::SpriteRenderer>> spriteRenderers;
    std::vector<Core::RGameObject> rGameObjects;
    OnPlay onPlay;
    OnStop onStop;
    OnPause onPause;
    OnUnPause onUnPause;
    bool _isActive = true;
    bool isJumpTriggered = false;
    IsPlayingRoomState isPlayingStartRoom;
    bool synchronize = false; // the active mark is shared by every driver on this object
    float _defaultAnimatorSpeed = NoSpeed;
    float _currentAnimatorSpeed = 0;
    bool _isPaused = false;
    bool isInteractiveStatePlaying = false;
    bool isDefaultStatePlaying = false;
    bool resetBeforeSave = false;
    Delegate OnPlayAnimation; // whenever a state other than the rest state is played

    float defaultAnimatorSpeed() const { return _defaultAnimatorSpeed; }
    float currentAnimatorSpeed() const { return _currentAnimatorSpeed; }
    bool isPaused() const { return _isPaused; }
    bool isActive() const { return _isActive; }
    bool IsInteractiveStatePlaying() const { return isInteractiveStatePlaying; }
    bool IsDefaultStatePlaying() const { return isDefaultStatePlaying; }

    void Play(std::string_view state);
    void PlayInteractiveState();
    void PlayDefaultState();
    void Stop() { PlayDefaultState(); }
    void ResetAnimation();
    // Plays the rest state and clears the active mark; Disable sets the mark.
    void Enable();
    void Disable();
    void SetInteractiveState(std::string_view stateName) { interactiveState = stateName; }

    float GetAnimatorSpeed() const;
    void SetAnimatorSpeed(float value);
    void ResetAnimatorSpeed();
    void PauseAnimator();
    // "none": only the speed, mark and sounds; empty: the action state; otherwise that state.
    void UnPauseAnimator(std::string_view stateName);
    float GetCurrentStateLength() const;

    void TriggerJump() { isJumpTriggered = true; }
    void CancelJump() { isJumpTriggered = false; }
    // After TriggerJump: the action state from this point of it (0 start, 1 end), once.
    void JumpCheck(float normalizedTime);

    void PlaySoundManager(int index);
    void StopSoundManager(int index);
    void PlayRandomSoundManager();
    void PlayAllSoundManager();
    void StopAllSoundManager();
    void PlayParticleSystem(int index);
    void StopParticleSystem(int index);
    void SetGameobjectActiveTrue(int index);
    void SetGameobjectActiveFalse(int index);

    // "index value".
    void SetSortingGroup(std::string_view indexValue);
    void SetSortingGroups(int value);
    // The renderer and its direct children keep their orders relative to each other.
    void SetSortingGroupRecursiveRelative(std::string_view indexValue);
    void SetSortingGroupsRecursiveRelative(int value);

    // "x y z".
    void SetCameraPosition(std::string_view stringPosition);
    void SetStartRoomCameraPosition(std::string_view stringPosition);
    void SetIgnoreStartRoom(int value) { isPlayingStartRoom.ignoreStartRoom = value == 1; }
    void GoToRoom(std::string_view roomName);
    void DropAllObject();
    // Flips every 2D collider of the activator and its active descendants, one by one.
    void SetActivatorColliders();

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenLoaded() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCMallAnim);
    void AfterLoad();
    bool resetOnSave = false; // resetBeforeSave as it stood at start
    void SetActive(bool value);
    Engine::Routine Watch(bool interactive, float seconds);
    void StartRoomChanged(const Core::RoomInformations& newRoom);
    Engine::Routine PlaceInStartRoom();
    void LoopRoomChanged(const Core::RoomInformations& newRoom);
    void OneShotClick();
    void LoopClick();
    void OneShotReceived();
    void LoopReceived();
    void Removed();
    void Unsubscribe();
    void Complain(std::string_view what) const;
    std::string LogName() const;

    Ref<Engine::SceneObject> subscribed; // the activator whose events are held
};

} // namespace Mirrowen::Extensions
