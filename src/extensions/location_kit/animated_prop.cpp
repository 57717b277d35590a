/*
 * Drives a prop's animator between an interactive and a default state in answer to taps, objects
 * put into or taken out of a socket, and room changes. AfterLoad ties the handlers to the
 * activator; they then go through Play, PauseAnimator or UnPauseAnimator, which keep the animator,
 * the sounds and the flags in step. _isActive tells whether the prop counts as running, _isPaused
 * whether its speed is held at 0, and the two "playing" flags are up while a state's length runs.
 * The remaining operations act on listed sounds, particles, objects, renderers or the camera by
 * index or by a short text, and the end of the code registers them by name.
 */
#include "extensions/location_kit/animated_prop.hpp"

#include <charconv>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Extensions {

namespace {

// Splits at the first blanks into `count` parts; the last keeps what follows.
bool Split(std::string_view text, int count, std::string_view* parts) {
    // With count 3, "1.5 0 -10" gives "1.5", "0" and "-10". Two blanks in a row leave a blank at
    // the head of the next part or an empty part, and Read refuses both.
    for (int i = 0; i < count - 1; ++i) {
        const auto blank = text.find(' ');
        if (blank == std::string_view::npos)
            return false;
        parts[i] = text.substr(0, blank);
        text.remove_prefix(blank + 1);
    }
    parts[count - 1] = text;
    return true;
}

// The number must fill the whole text: from_chars skips no leading blanks, and the comparison with
// the end turns down leftovers, so "5 7" or "5x" fails although a 5 was read. In that case out has
// already been changed, so callers use it only on true.
template <class N>
bool Read(std::string_view text, N& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// "2 -5" gives index 2 and value -5. The index is not checked against a list here; that is left to
// the caller.
bool ParseIndexValue(std::string_view text, int& index, int& value) {
    std::string_view parts[2];
    return Split(text, 2, parts) && Read(parts[0], index) && Read(parts[1], value);
}

// A failure at y or z leaves x already written, which is why the callers parse into a local vector
// and copy it on only after success.
bool ParsePosition(std::string_view text, Engine::Vec3& out) {
    std::string_view parts[3];
    return Split(text, 3, parts) && Read(parts[0], out.x) && Read(parts[1], out.y) && Read(parts[2], out.z);
}

// The camera manager is told too, or its slide would glide the camera back.
void PlaceGameCamera(Engine::Vec3 position) {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        if (Engine::Transform* eye = cameras->CameraTransform()) {
            eye->SetPosition(position);
            cameras->SetCameraXPosition(position.x);
        }
}

// Whether a carried object lies anywhere below the object (the object itself left out).
bool HoldsDraggable(const Engine::SceneObject& o) {
    const Engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.Child(i)->Owner().GetInChildren<Core::MWDraggableObject>(true))
            return true;
    return false;
}

// Turns each collider over instead of setting it, so a mix of on and off comes out reversed. An
// inactive child is passed over with its whole branch; a second call therefore restores the first
// state only if the same objects are active then.
void FlipColliders(Engine::SceneObject& o) {
    for (const Ref<Engine::Collider2D>& c : o.GetAll<Engine::Collider2D>())
        c->SetEnabled(!c->Enabled());
    const Engine::Transform& t = o.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.Child(i)->Owner().ActiveSelf())
            FlipColliders(t.Child(i)->Owner());
}

} // namespace

// Asked at the moment of placing, so a prop that has stopped since the room change leaves the
// camera alone.
void IsPlayingRoomState::GoToStartRoom() const {
    if (!ignoreStartRoom && animation && animation->isActive())
        PlaceGameCamera(cameraPosition);
}

std::string MWCMallAnim::LogName() const {
    return Owner().Name() + " (MWCMallAnim)";
}

// Returns void so that callers can log and leave in one statement, "return Complain(...)".
void MWCMallAnim::Complain(std::string_view what) const {
    Engine::Log(Engine::LogLevel::Error, LogName() + " : " + std::string(what), this);
}

// The animator must be found before the speeds are read, and AfterLoad comes last.
void MWCMallAnim::WhenStarted() {
    if (!anim)
        anim = rAnim.GetTarget<Engine::Animator>();
    if (!anim && rAnim._target) // a scene names the object; the reference then holds another of its components
        anim = rAnim._target->Get<Engine::Animator>();
    resetOnSave = resetBeforeSave;
    if (anim) {
        // NoSpeed marks a default not yet known. A value already there is kept, so a speed changed
        // later is not mistaken for the default one.
        if (_defaultAnimatorSpeed == NoSpeed)
            _defaultAnimatorSpeed = anim->Speed();
        _currentAnimatorSpeed = anim->Speed();
    }
    AfterLoad();
}

// Runs at start and again after a load, so each Add has its Remove just before it. A handler held
// twice would answer one tap twice, and in LoopClick the second answer would flip _isActive
// straight back.
void MWCMallAnim::AfterLoad() {
    // A reference that resolves wins over the activator field; otherwise the field keeps what it
    // had.
    if (rActivator.ID() != 0 && rActivator.Target())
        activator = rActivator.Target();
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance) {
        cameras->onRoomChanged.Remove<&MWCMallAnim::StartRoomChanged>(this);
        cameras->onRoomChanged.Add<&MWCMallAnim::StartRoomChanged>(this);
        if (loop) {
            cameras->onRoomChanged.Remove<&MWCMallAnim::LoopRoomChanged>(this);
            cameras->onRoomChanged.Add<&MWCMallAnim::LoopRoomChanged>(this);
        }
    }
    if (!activator)
        return;
    // The reference may now lead to another object. The old one has to be let go before subscribed
    // is overwritten, as nothing else remembers it.
    if (subscribed && subscribed != activator)
        Unsubscribe();
    subscribed = activator;
    // Clickable and socket are looked for separately, so an activator that has both drives the
    // prop in both ways. The value of loop at this moment picks which handlers are tied.
    if (Ref<Core::MWClickableObject> click = activator->Get<Core::MWClickableObject>()) {
        if (loop) {
            click->OnPointerDown.Remove<&MWCMallAnim::LoopClick>(this);
            click->OnPointerDown.Add<&MWCMallAnim::LoopClick>(this);
        } else {
            click->OnPointerDown.Remove<&MWCMallAnim::OneShotClick>(this);
            click->OnPointerDown.Add<&MWCMallAnim::OneShotClick>(this);
        }
    }
    if (Ref<Core::MWSocket> socket = activator->Get<Core::MWSocket>()) {
        // An empty socket clears the flag whatever value it came with. A filled one keeps it,
        // because Removed does nothing on a clear flag and the prop must still react when the
        // object is taken out.
        if (!HoldsDraggable(socket->Owner()))
            SetActive(false);
        if (loop) {
            socket->OnReceivedObject.Remove<&MWCMallAnim::LoopReceived>(this);
            socket->OnReceivedObject.Add<&MWCMallAnim::LoopReceived>(this);
        } else {
            socket->OnReceivedObject.Remove<&MWCMallAnim::OneShotReceived>(this);
            socket->OnReceivedObject.Add<&MWCMallAnim::OneShotReceived>(this);
        }
        // Taking an object out and discarding it end in the same handler.
        socket->OnRemovedObject.Remove<&MWCMallAnim::Removed>(this);
        socket->OnRemovedObject.Add<&MWCMallAnim::Removed>(this);
        socket->OnDiscardObject.Remove<&MWCMallAnim::Removed>(this);
        socket->OnDiscardObject.Add<&MWCMallAnim::Removed>(this);
    }
}

// Works on subscribed, not on activator, which AfterLoad has by then pointed at the new object. It
// drops the loop and the one-shot handlers alike, so it need not know which were added. The camera
// manager's room handlers stay.
void MWCMallAnim::Unsubscribe() {
    if (!subscribed)
        return;
    if (Ref<Core::MWClickableObject> click = subscribed->Get<Core::MWClickableObject>()) {
        click->OnPointerDown.Remove<&MWCMallAnim::LoopClick>(this);
        click->OnPointerDown.Remove<&MWCMallAnim::OneShotClick>(this);
    }
    if (Ref<Core::MWSocket> socket = subscribed->Get<Core::MWSocket>()) {
        socket->OnReceivedObject.Remove<&MWCMallAnim::LoopReceived>(this);
        socket->OnReceivedObject.Remove<&MWCMallAnim::OneShotReceived>(this);
        socket->OnRemovedObject.Remove<&MWCMallAnim::Removed>(this);
        socket->OnDiscardObject.Remove<&MWCMallAnim::Removed>(this);
    }
    subscribed = {};
}

// Besides the watchers this ends a waiting PlaceInStartRoom. _isActive is left as it is.
void MWCMallAnim::WhenDisabled() {
    // A watcher that stops here would leave its flag set, and the prop would refuse taps for good.
    StopAllRoutines();
    isInteractiveStatePlaying = false;
    isDefaultStatePlaying = false;
}

// Only a started prop takes up its activator again after a load, and only one that asked for it at start goes back
// to rest before a save.
void MWCMallAnim::WhenLoaded() {
    if (HasStarted())
        AfterLoad();
}

void MWCMallAnim::WhenSaving() {
    if (HasStarted() && resetOnSave)
        PlayDefaultState();
}

// --- States.

void MWCMallAnim::Play(std::string_view state) {
    // The one way into a state for taps, sockets and rooms. Without an animator nothing happens,
    // neither flags nor sounds nor event.
    if (!anim)
        return;
    // Only a repeat of the interactive state is refused, and only while its watcher runs; the
    // default state can cut in at once.
    if (state == interactiveState && disableOnInteractive && isInteractiveStatePlaying)
        return;
    // Puts the speed back before the new state starts, or it would stand still at speed 0. "none"
    // keeps UnPauseAnimator from calling Play in turn.
    if (_isPaused)
        UnPauseAnimator("none");
    const std::string name(state); // the state may be one of our own fields, changed below
    anim->Play(name, 0);
    // A jump asked for during the former state must not carry over into this one.
    isJumpTriggered = false;
    const bool running = Owner().ActiveInHierarchy();
    // The default state means rest: the flag goes down and OnPlayAnimation is not raised. Any
    // other name, not just interactiveState, takes the path below and counts as running.
    if (name == defaultState) {
        SetActive(false);
        // The length is asked for after anim->Play because GetCurrentStateLength takes no name and
        // answers for the animator's current state.
        if (running)
            Engine::StartRoutine(*this, Watch(false, GetCurrentStateLength()));
        if (onStop.stopSounds)
            StopAllSoundManager();
        return;
    }
    // Done even when nothing was paused: the speed returns to _currentAnimatorSpeed, and onUnPause
    // may start the sounds.
    UnPauseAnimator("none");
    SetActive(true);
    if (running)
        Engine::StartRoutine(*this, Watch(true, GetCurrentStateLength()));
    if (onPlay.playSounds)
        PlayAllSoundManager();
    OnPlayAnimation.Raise(Ref<MWBehaviour>(this));
}

// Keeps one flag up for the length of a state. With a state of 2 seconds, OneShotClick under Stop
// ignores taps for those 2 seconds, and Play refuses a repeat if disableOnInteractive is set.
// WhenDisabled lowers the flag when the wait is cut short.
Engine::Routine MWCMallAnim::Watch(bool interactive, float seconds) {
    (interactive ? isInteractiveStatePlaying : isDefaultStatePlaying) = true;
    co_await Engine::Seconds(seconds);
    if (anim)
        (interactive ? isInteractiveStatePlaying : isDefaultStatePlaying) = false;
}

void MWCMallAnim::PlayInteractiveState() {
    if (anim)
        Play(interactiveState);
}

void MWCMallAnim::PlayDefaultState() {
    if (anim)
        Play(defaultState);
}

void MWCMallAnim::ResetAnimation() {
    if (anim)
        Play(defaultState);
}

// Play already lowers the flag if it gets to the default state; the second line covers a prop
// without an animator, where Play returns at once.
void MWCMallAnim::Enable() {
    Play(defaultState);
    SetActive(false);
}

// Only raises the flag; no state is played. A one-shot prop with the Stop effect then answers its
// next tap with the default state instead of the interactive one.
void MWCMallAnim::Disable() {
    SetActive(true);
}

// With synchronize, the props on the same object share the flag, this one included. Only this
// prop's own setting is asked, and only the flag is passed on: the others' animators and sounds do
// not change.
void MWCMallAnim::SetActive(bool value) {
    if (!synchronize) {
        _isActive = value;
        return;
    }
    for (const Ref<MWCMallAnim>& d : Owner().GetAll<MWCMallAnim>())
        d->_isActive = value;
}

// --- Speed and pause.

float MWCMallAnim::GetAnimatorSpeed() const {
    return anim ? anim->Speed() : NoSpeed;
}

// Remembers the speed as the animator reports it, for a later unpause. Setting a speed also ends a
// pause, but without the onUnPause sounds.
void MWCMallAnim::SetAnimatorSpeed(float value) {
    if (!anim)
        return;
    anim->SetSpeed(value);
    _currentAnimatorSpeed = anim->Speed();
    _isPaused = false;
}

// _currentAnimatorSpeed is not changed, so the default speed lasts until UnPauseAnimator next
// runs, which Play also does for a state other than the default.
void MWCMallAnim::ResetAnimatorSpeed() {
    if (anim)
        anim->SetSpeed(_defaultAnimatorSpeed);
}

// _currentAnimatorSpeed is deliberately not set to 0, since it is what the unpause goes back to: a
// prop at 1.5 stops at 0 and resumes at 1.5.
void MWCMallAnim::PauseAnimator() {
    if (!anim)
        return;
    anim->SetSpeed(0);
    _isPaused = true;
    if (onPause.stopSounds)
        StopAllSoundManager();
}

// "none" only resumes, an empty name goes on with the interactive state, and another name plays
// that state from its start.
void MWCMallAnim::UnPauseAnimator(std::string_view stateName) {
    if (!anim)
        return;
    anim->SetSpeed(_currentAnimatorSpeed);
    // Must be cleared before Play is called below, or Play would take the prop for paused and
    // resume it, sounds included, once more.
    _isPaused = false;
    if (onUnPause.playSounds)
        PlayAllSoundManager();
    if (stateName == "none")
        return;
    if (stateName.empty())
        PlayInteractiveState();
    else
        Play(stateName);
}

float MWCMallAnim::GetCurrentStateLength() const {
    return anim ? anim->StateLength() : 0;
}

// Uses up a requested jump, so one request moves the animation once. It calls the animator
// directly instead of Play: flags, sounds and the event stay untouched and no second watcher
// starts.
void MWCMallAnim::JumpCheck(float normalizedTime) {
    if (!isJumpTriggered || !anim)
        return;
    isJumpTriggered = false;
    anim->Play(interactiveState, normalizedTime);
}

// --- Sounds, particles and objects by index.

void MWCMallAnim::PlaySoundManager(int index) {
    // A wrong index or an empty slot is passed over without a message, unlike in StopSoundManager,
    // which logs a wrong index.
    if (index < 0 || index >= static_cast<int>(sounds.size()) || !sounds[index])
        return;
    MWCMallSoundManager& s = *sounds[index];
    // soundHandling picks the pair of calls, and StopSoundManager uses the other half of the same
    // pair: what is muted there is unmuted here.
    switch (soundHandling) {
    case SoundHandling::play_stop:
        s.Play(0);
        break;
    case SoundHandling::pause_unpause:
        s.UnPause(true);
        break;
    case SoundHandling::mute_unmute:
        s.UnMute(true);
        break;
    }
}

void MWCMallAnim::StopSoundManager(int index) {
    if (index < 0)
        return Complain("StopSoundManager (int index) index parameter is less than 0!");
    // With 3 sounds the valid indices are 0 to 2, so 3 is logged. StopAllSoundManager stays inside
    // the list and cannot cause this message.
    if (index >= static_cast<int>(sounds.size()))
        return Complain("StopSoundManager (int index) index parameter is equal or larger than MWCMallSoundManager "
                        "array length!");
    if (!sounds[index])
        return;
    MWCMallSoundManager& s = *sounds[index];
    switch (soundHandling) {
    case SoundHandling::play_stop:
        s.Stop(0);
        break;
    case SoundHandling::pause_unpause:
        s.Pause();
        break;
    case SoundHandling::mute_unmute:
        s.Mute();
        break;
    }
}

// An empty list has no index to draw. The draw may land on an empty slot, and then nothing sounds.
void MWCMallAnim::PlayRandomSoundManager() {
    if (!sounds.empty())
        PlaySoundManager(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())));
}

void MWCMallAnim::PlayAllSoundManager() {
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i)
        PlaySoundManager(i);
}

void MWCMallAnim::StopAllSoundManager() {
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i)
        StopSoundManager(i);
}

// A wrong index is logged, while an empty slot in the list is quietly skipped.
void MWCMallAnim::PlayParticleSystem(int index) {
    if (index < 0)
        return Complain("PlayParticleSystem (int index) index parameter is less than 0!");
    if (index >= static_cast<int>(particleSystems.size()))
        return Complain(
            "PlayParticleSystem (int index) index parameter is equal or larger than particle systems array length!");
    if (particleSystems[index])
        particleSystems[index]->Play();
}

void MWCMallAnim::StopParticleSystem(int index) {
    if (index < 0)
        return Complain("StopParticleSystem (int index) index parameter is less than 0!");
    if (index >= static_cast<int>(particleSystems.size()))
        return Complain(
            "StopParticleSystem (int index) index parameter is equal or larger than particle systems array length!");
    if (particleSystems[index])
        particleSystems[index]->Stop();
}

void MWCMallAnim::SetGameobjectActiveTrue(int index) {
    if (index < 0)
        return Complain("SetGameobjectActiveTrue (int index) index parameter is less than 0!");
    if (index >= static_cast<int>(rGameObjects.size()))
        return Complain(
            "SetGameobjectActiveTrue (int index) index parameter is equal or larger than RGameobjects array length!");
    // Here an entry that leads to no object is logged with its index, and the call changes
    // nothing.
    if (!rGameObjects[index].Target())
        return Complain("SetGameobjectActiveTrue rGameobjects[" + std::to_string(index) + "] is null!");
    rGameObjects[index].Target()->SetActive(true);
}

void MWCMallAnim::SetGameobjectActiveFalse(int index) {
    if (index < 0)
        return Complain("SetGameobjectActiveFalse (int index) index parameter is less than 0!");
    if (index >= static_cast<int>(rGameObjects.size()))
        return Complain(
            "SetGameobjectActiveFalse (int index) index parameter is equal or larger than RGameobjects array length!");
    if (!rGameObjects[index].Target())
        return Complain("SetGameobjectActiveFalse rGameobjects[" + std::to_string(index) + "] is null!");
    rGameObjects[index].Target()->SetActive(false);
}

// --- Sorting.

void MWCMallAnim::SetSortingGroup(std::string_view indexValue) {
    // "2 15" gives spriteRenderers[2] the order 15. Text that cannot be read is logged; an index
    // outside the list or an empty slot is ignored.
    int i = 0, v = 0;
    if (!ParseIndexValue(indexValue, i, v))
        return Complain("SetSortingGroup cannot read \"" + std::string(indexValue) + "\"");
    if (i >= 0 && i < static_cast<int>(spriteRenderers.size()) && spriteRenderers[i])
        spriteRenderers[i]->SetSortingOrder(v);
}

void MWCMallAnim::SetSortingGroups(int value) {
    for (const Ref<Engine::SpriteRenderer>& r : spriteRenderers)
        if (r)
            r->SetSortingOrder(value);
}

void MWCMallAnim::SetSortingGroupRecursiveRelative(std::string_view indexValue) {
    int i = 0, v = 0;
    if (!ParseIndexValue(indexValue, i, v))
        return Complain("SetSortingGroupRecursiveRelative cannot read \"" + std::string(indexValue) + "\"");
    if (i < 0 || i >= static_cast<int>(spriteRenderers.size()) || !spriteRenderers[i])
        return;
    Engine::SpriteRenderer& r = *spriteRenderers[i];
    // The old order has to be read before the new one is set, as the children are shifted by the
    // difference. From 10 to 50, children at 12 and 9 go to 52 and 49 and keep their places around
    // the parent.
    const int old = r.SortingOrder();
    r.SetSortingOrder(v);
    const Engine::Transform& t = r.GetTransform();
    // Reaches direct children only; anything deeper keeps its order. A child with both a renderer
    // and a sorting group has both shifted.
    for (int c = 0; c < t.ChildCount(); ++c) {
        const Engine::SceneObject& child = t.Child(c)->Owner();
        if (Ref<Engine::SpriteRenderer> s = child.Get<Engine::SpriteRenderer>())
            s->SetSortingOrder(v + s->SortingOrder() - old);
        if (Ref<Engine::SortingGroup> g = child.Get<Engine::SortingGroup>())
            g->SetSortingOrder(v + g->SortingOrder() - old);
    }
}

// Builds the same text the single call reads, such as "0 50", so empty slots are skipped there.
void MWCMallAnim::SetSortingGroupsRecursiveRelative(int value) {
    for (int i = 0; i < static_cast<int>(spriteRenderers.size()); ++i)
        SetSortingGroupRecursiveRelative(std::to_string(i) + " " + std::to_string(value));
}

// --- Camera and rooms.

void MWCMallAnim::SetCameraPosition(std::string_view stringPosition) {
    Engine::Vec3 p{};
    if (!ParsePosition(stringPosition, p))
        return Complain("SetCameraPosition cannot read \"" + std::string(stringPosition) + "\"");
    PlaceGameCamera(p);
}

// Only stores the place. The camera moves when StartRoomChanged next sees the start room entered
// while the prop is active and not paused.
void MWCMallAnim::SetStartRoomCameraPosition(std::string_view stringPosition) {
    Engine::Vec3 p{};
    if (!ParsePosition(stringPosition, p))
        return Complain("SetStartRoomCameraPosition cannot read \"" + std::string(stringPosition) + "\"");
    isPlayingStartRoom.cameraPosition = p;
}

void MWCMallAnim::GoToRoom(std::string_view roomName) {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(roomName, -0.1f, 0);
}

void MWCMallAnim::DropAllObject() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->DropAllObjects();
}

// A flip, not a switch to a given state: calling it again turns the colliders back.
void MWCMallAnim::SetActivatorColliders() {
    if (activator)
        FlipColliders(*activator);
}

// --- The activator and the rooms.

void MWCMallAnim::OneShotClick() {
    // Under Stop a tap alternates between the two states, and one that comes while the current
    // state still plays is ignored. Under Pause it resumes and starts the interactive state
    // afresh. Under DoNothing each tap plays it again, as far as Play allows.
    switch (activatorEffect) {
    case ActivatorChangeAction::Stop:
        if (_isActive) {
            if (!isInteractiveStatePlaying)
                PlayDefaultState();
        } else if (!isDefaultStatePlaying) {
            PlayInteractiveState();
        }
        break;
    case ActivatorChangeAction::Pause:
        UnPauseAnimator(interactiveState);
        break;
    case ActivatorChangeAction::DoNothing:
        Play(interactiveState);
        break;
    }
}

void MWCMallAnim::LoopClick() {
    // The flag is flipped first and then read below: a resting prop becomes active and plays the
    // interactive state, a running one goes to the default.
    SetActive(!_isActive);
    if (activatorEffect == ActivatorChangeAction::Pause) {
        // Under Pause it is _isPaused, not the flipped flag, that decides what the tap does.
        if (_isPaused)
            UnPauseAnimator(interactiveState);
        else
            PauseAnimator();
        return;
    }
    Play(_isActive ? interactiveState : defaultState);
}

void MWCMallAnim::OneShotReceived() {
    if (activatorEffect == ActivatorChangeAction::Pause)
        UnPauseAnimator(interactiveState);
    else
        Play(interactiveState);
}

// Play raises the flag again when it starts the interactive state, so the flip shows afterwards
// only if nothing was played.
void MWCMallAnim::LoopReceived() {
    SetActive(!_isActive);
    OneShotReceived();
}

// A prop at rest is left alone, its sounds too. After Stop has lowered the flag, a second notice
// for the same object returns here.
void MWCMallAnim::Removed() {
    if (!_isActive)
        return;
    switch (activatorEffect) {
    case ActivatorChangeAction::Stop:
        Play(defaultState);
        break;
    case ActivatorChangeAction::Pause:
        PauseAnimator();
        break;
    case ActivatorChangeAction::DoNothing:
        break;
    }
    // Stops the sounds outright whatever soundHandling, onStop and onPause say, and under
    // DoNothing as well, where the animation itself goes on.
    for (const Ref<MWCMallSoundManager>& s : sounds)
        if (s)
            s->Stop(0);
}

// Rooms are compared by name. A paused prop does not claim the camera.
void MWCMallAnim::StartRoomChanged(const Core::RoomInformations& newRoom) {
    if (_isActive && !_isPaused && newRoom.RoomName == isPlayingStartRoom.startRoom.RoomName)
        Engine::StartRoutine(*this, PlaceInStartRoom());
}

// The camera manager places the camera after it has told of the change: the rule's place must come after that.
Engine::Routine MWCMallAnim::PlaceInStartRoom() {
    co_await Engine::EndOfFrame();
    isPlayingStartRoom.GoToStartRoom();
}

void MWCMallAnim::LoopRoomChanged(const Core::RoomInformations& newRoom) {
    // A paused prop keeps its frozen state through room changes.
    if (!_isActive || _isPaused)
        return;
    // On leaving the prop's room, Stop plays the default state, which lowers the flag;
    // SetActive(true) must therefore come after it. Otherwise the check at the top would end the
    // call on return and the interactive state would not start again. With DoNothing the animation
    // simply runs on.
    if (newRoom.RoomName != room.RoomName) {
        if (inOtherRoomAction == OnRoomChangeAction::Stop)
            PlayDefaultState();
        SetActive(true); // it still counts as running while the camera is elsewhere
    } else if (inOtherRoomAction == OnRoomChangeAction::Stop) {
        PlayInteractiveState();
    }
}

MW_ENUM(MWCMallAnim::OnRoomChangeAction, Stop, DoNothing);
MW_ENUM(MWCMallAnim::ActivatorChangeAction, Stop, Pause, DoNothing);
MW_ENUM(MWCMallAnim::SoundHandling, play_stop, pause_unpause, mute_unmute);
MW_STRUCT(MWCMallAnim::OnPlay, playSounds);
MW_STRUCT(MWCMallAnim::OnStop, stopSounds);
MW_STRUCT(MWCMallAnim::OnPause, stopSounds);
MW_STRUCT(MWCMallAnim::OnUnPause, playSounds);
MW_STRUCT(IsPlayingRoomState, animation, startRoom, cameraPosition, ignoreStartRoom);

MW_REGISTER(MWCMallAnim, MWBehaviour) {
    // subscribed and resetOnSave are not listed: AfterLoad and WhenStarted set them anew.
    MW_FIELDS(MWCMallAnim, rAnim, anim, interactiveState, defaultState, disableOnInteractive, room, inOtherRoomAction,
              loop, rActivator, activator, activatorEffect, particleSystems, soundHandling, sounds, spriteRenderers,
              rGameObjects, onPlay, onStop, onPause, onUnPause, _isActive, isJumpTriggered, isPlayingStartRoom,
              synchronize, _defaultAnimatorSpeed, _currentAnimatorSpeed, _isPaused, isInteractiveStatePlaying,
              isDefaultStatePlaying, resetBeforeSave);
    // Raised by Play for states other than the default one.
    type.Event<&MWCMallAnim::OnPlayAnimation>("OnPlayAnimation");
    type.Operation<&MWCMallAnim::Play>("Play");
    type.Operation<&MWCMallAnim::PlayInteractiveState>("PlayInteractiveState");
    type.Operation<&MWCMallAnim::PlayDefaultState>("PlayDefaultState");
    type.Operation<&MWCMallAnim::Stop>("Stop");
    type.Operation<&MWCMallAnim::ResetAnimation>("ResetAnimation");
    type.Operation<&MWCMallAnim::Enable>("Enable");
    type.Operation<&MWCMallAnim::Disable>("Disable");
    type.Operation<&MWCMallAnim::SetInteractiveState>("SetInteractiveState");
    type.Operation<&MWCMallAnim::SetAnimatorSpeed>("SetAnimatorSpeed");
    type.Operation<&MWCMallAnim::ResetAnimatorSpeed>("ResetAnimatorSpeed");
    type.Operation<&MWCMallAnim::PauseAnimator>("PauseAnimator");
    type.Operation<&MWCMallAnim::UnPauseAnimator>("UnPauseAnimator");
    type.Operation<&MWCMallAnim::TriggerJump>("TriggerJump");
    type.Operation<&MWCMallAnim::CancelJump>("CancelJump");
    type.Operation<&MWCMallAnim::JumpCheck>("JumpCheck");
    type.Operation<&MWCMallAnim::PlaySoundManager>("PlaySoundManager");
    type.Operation<&MWCMallAnim::StopSoundManager>("StopSoundManager");
    type.Operation<&MWCMallAnim::PlayRandomSoundManager>("PlayRandomSoundManager");
    type.Operation<&MWCMallAnim::PlayAllSoundManager>("PlayAllSoundManager");
    type.Operation<&MWCMallAnim::StopAllSoundManager>("StopAllSoundManager");
    type.Operation<&MWCMallAnim::PlayParticleSystem>("PlayParticleSystem");
    type.Operation<&MWCMallAnim::StopParticleSystem>("StopParticleSystem");
    type.Operation<&MWCMallAnim::SetGameobjectActiveTrue>("SetGameobjectActiveTrue");
    type.Operation<&MWCMallAnim::SetGameobjectActiveFalse>("SetGameobjectActiveFalse");
    // Index and value come as one text, as do the camera positions further down, so these
    // operations take a single argument like Play.
    type.Operation<&MWCMallAnim::SetSortingGroup>("SetSortingGroup");
    type.Operation<&MWCMallAnim::SetSortingGroups>("SetSortingGroups");
    type.Operation<&MWCMallAnim::SetSortingGroupRecursiveRelative>("SetSortingGroupRecursiveRelative");
    type.Operation<&MWCMallAnim::SetSortingGroupsRecursiveRelative>("SetSortingGroupsRecursiveRelative");
    type.Operation<&MWCMallAnim::SetCameraPosition>("SetCameraPosition");
    type.Operation<&MWCMallAnim::SetStartRoomCameraPosition>("SetStartRoomCameraPosition");
    type.Operation<&MWCMallAnim::SetIgnoreStartRoom>("SetIgnoreStartRoom");
    type.Operation<&MWCMallAnim::GoToRoom>("GoToRoom");
    type.Operation<&MWCMallAnim::DropAllObject>("DropAllObject");
    type.Operation<&MWCMallAnim::SetActivatorColliders>("SetActivatorColliders");
}

} // namespace Mirrowen::Extensions
