/*
 * Runs two disc players built on one scheme: events of the slot and taps on the screen drive them,
 * and a disc's clipIndex picks what is played. In the first, a received disc sets the clip and
 * schedules Play by name after a delay; the frames land in a texture that ShowFrame wraps in a
 * sprite for the screen. The second waits in a coroutine instead and plays an animator state
 * together with a sound. Both keep a start that is still pending from playing once the disc is
 * gone.
 */
#include "locations/house/living_room/video_player.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/timed_calls.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "extensions/music_and_media/cassettes.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEDisc;

namespace {

// The disc lying in a slot: on the slot's object or one of its active children.
Ref<MWEDisc> DiscIn(const Core::MWSocket& socket) {
    return socket.GetInChildren<MWEDisc>();
}

// A screen's pictures stand on objects of their own: showing one is its object's being active.
void Show(const Ref<Engine::SpriteRenderer>& r, bool shown) {
    if (r)
        r->Owner().SetActive(shown);
}

} // namespace

MW_REGISTER(MWCHomeVideoPlayer, Core::MWBehaviour) {
    MW_FIELDS(MWCHomeVideoPlayer, videoPlayer, audioSource, discSocket, screenClickable, screen, background, videoClip,
              delay);
    type.Operation<&MWCHomeVideoPlayer::Play>("Play");
}

void MWCHomeVideoPlayer::WhenStarted() {
    // Without a video player or a slot the whole object is switched off and no handler is added.
    if (!videoPlayer || !discSocket) {
        SetEnabled(false);
        Owner().SetActive(false);
        return;
    }
    disc = DiscIn(*discSocket);
    // A 1 by 1 texture to begin with: ShowFrame takes a width of 1 to mean that no real frame has
    // arrived.
    picture = Ref<Engine::Texture>(Engine::Texture::Create(1, 1));
    videoPlayer->SetTargetTexture(picture);
    videoPlayer->FrameReady.Add<&MWCHomeVideoPlayer::ShowFrame>(this);
    SetScreen(false);
    discSocket->OnReceivedObject.Add<&MWCHomeVideoPlayer::HandleReceivedObject>(this);
    discSocket->OnRemovedObject.Add<&MWCHomeVideoPlayer::HandleRemovedObject>(this);
    discSocket->OnDiscardObject.Add<&MWCHomeVideoPlayer::HandleRemovedObject>(this);
    if (screenClickable)
        screenClickable->OnPointerDown.Add<&MWCHomeVideoPlayer::HandlePointerDown>(this);
    subscribed = true;
}

// This component made the sprite and the texture with Create, so it destroys them itself, the
// sprite before the texture it draws from.
void MWCHomeVideoPlayer::WhenDestroyed() {
    if (shown)
        Engine::Destroy(*shown);
    if (picture)
        Engine::Destroy(*picture);
}

// The negative wait selects delay. A thing without an MWEDisc leaves disc empty, and the scheduled
// Play then returns at its first check.
void MWCHomeVideoPlayer::HandleReceivedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    SetDisc(draggable);
    PlayDisc(-1);
}

void MWCHomeVideoPlayer::SetDisc(Ref<Core::MWDraggableObject> draggable) {
    disc = draggable ? draggable->Get<MWEDisc>() : Ref<MWEDisc>();
    if (!videoPlayer)
        return;
    // An index outside the list counts as unknown, such as -1, or 5 with three clips. The player
    // then gets an empty clip reference and does not keep the previous disc's clip.
    const bool known = disc && disc->clipIndex >= 0 && disc->clipIndex < static_cast<int>(videoClip.size());
    videoPlayer->SetClip(known ? videoClip[static_cast<std::size_t>(disc->clipIndex)] : Ref<Engine::VideoClip>());
    if (!known)
        videoPlayer->SetUrl({});
    videoPlayer->SetAudioOutput(audioSource);
}

void MWCHomeVideoPlayer::PlayDisc(float wait) {
    // Cancelling first leaves one Play pending at most, so a tap during the delay brings the start
    // forward and does not add a second one.
    Engine::CancelInvoke(*this);
    Engine::Invoke(*this, "Play", wait < 0 ? delay : wait);
}

// Reached through Invoke, so the name used in PlayDisc must match the registered operation. The
// disc may have left during the wait, hence the check.
void MWCHomeVideoPlayer::Play() {
    if (!disc || !videoPlayer)
        return;
    SetScreen(true);
    videoPlayer->SetEnabled(true);
    videoPlayer->Play();
}

void MWCHomeVideoPlayer::PauseDisc() {
    if (disc && videoPlayer)
        videoPlayer->Pause();
}

void MWCHomeVideoPlayer::StopDisc() {
    // Cancelled before disc is looked at, so a scheduled start is dropped whether or not a disc is
    // known.
    Engine::CancelInvoke(*this);
    if (!disc)
        return;
    SetScreen(false);
    if (videoPlayer)
        videoPlayer->Stop();
}

void MWCHomeVideoPlayer::RemoveDisc() {
    if (!disc)
        return;
    // Emptying disc first means that a Play still scheduled finds none and does nothing.
    SetDisc({});
    if (videoPlayer)
        videoPlayer->SetEnabled(false);
    SetScreen(false);
}

bool MWCHomeVideoPlayer::IsPlaying() const {
    return videoPlayer && videoPlayer->IsPlaying();
}

void MWCHomeVideoPlayer::SetScreen(bool value) {
    Show(background, !value);
    Show(screen, value);
}

// A wait of 0 is not negative, so PlayDisc takes it as it is and does not fall back on delay.
void MWCHomeVideoPlayer::HandlePointerDown(Ref<Core::MWBehaviour>, Vec2) {
    if (IsPlaying())
        PauseDisc();
    else
        PlayDisc(0);
}

// Each new picture on the screen, as wide as the idle picture.
void MWCHomeVideoPlayer::ShowFrame(Ref<Engine::VideoPlayer>) {
    if (!screen || !picture || picture->Width() <= 1)
        return;
    // The sprite is rebuilt only when the frame width differs from the one it was made for.
    // Otherwise new frames arrive in the same texture and the sprite shows them as it is.
    if (!shown || shown->TextureRect().width != picture->Width()) {
        if (shown)
            Engine::Destroy(*shown);
        // Fitted inside the idle picture, whatever the clip's shape.
        const Ref<Engine::Sprite> idle = background ? background->GetSprite() : Ref<Engine::Sprite>();
        const Engine::Vec2 room = idle ? idle->Size() : Engine::Vec2{2, 1.5f};
        // The larger ratio wins so that both sides fit. A 640 by 360 clip in a room of 2 by 1.5
        // gives max(320, 240) = 320 pixels per unit, a picture 2 wide and 1.125 high.
        const float pixelsPerUnit =
            std::max(static_cast<float>(picture->Width()) / room.x, static_cast<float>(picture->Height()) / room.y);
        shown = Ref<Engine::Sprite>(Engine::Sprite::Create(picture, pixelsPerUnit));
    }
    if (screen->GetSprite() != shown)
        screen->SetSprite(shown);
}

MW_REGISTER(MWCHomeVideoPlayer1, Core::MWBehaviour) {
    using P = MWCHomeVideoPlayer1;
    MW_FIELDS(P, socket, videoPlayer, audioSource, screenClickable, title, sound, delay);
    // What it is doing now, for reading only: a save keeps none of it.
    type.Field<&P::isPlaying>("isPlaying").NotStored();
    type.Field<&P::hasDisc>("hasDisc").NotStored();
}

void MWCHomeVideoPlayer1::WhenStarted() {
    Engine::StartRoutine(*this, Start(), "Start");
}

void MWCHomeVideoPlayer1::WhenLoaded() {
    // listening is false until Start has bound the slot, so a load that comes earlier does nothing
    // here.
    if (listening)
        AfterLoad();
}

Engine::Routine MWCHomeVideoPlayer1::Start() {
    // A scene names the slot's object; the reference may then hold another of its components.
    discSocket = socket.GetTarget<Core::MWSocket>();
    if (!discSocket && socket._target)
        discSocket = socket._target->Get<Core::MWSocket>();
    if (!videoPlayer || !discSocket)
        co_return;
    SetListeners();
    videoPlayerSpriteRenderer = videoPlayer->Get<Engine::SpriteRenderer>();
}

void MWCHomeVideoPlayer1::SetListeners() {
    // Start can run again after a load; clearing the earlier handlers first keeps one event from
    // calling this component twice.
    RemoveListeners();
    discSocket->OnReceivedObject.Add<&MWCHomeVideoPlayer1::HandleReceivedObject>(this);
    discSocket->OnRemovedObject.Add<&MWCHomeVideoPlayer1::HandleRemovedObject>(this);
    discSocket->OnDiscardObject.Add<&MWCHomeVideoPlayer1::HandleRemovedObject>(this);
    // Remembers which screen got the handler, so that RemoveListeners takes it off that one even
    // if screenClickable has changed since.
    listenedScreen = screenClickable;
    if (listenedScreen)
        listenedScreen->OnPointerDown.Add<&MWCHomeVideoPlayer1::HandlePointerDown>(this);
    listening = true;
}

void MWCHomeVideoPlayer1::RemoveListeners() {
    if (!listening)
        return;
    if (discSocket) {
        discSocket->OnReceivedObject.Remove<&MWCHomeVideoPlayer1::HandleReceivedObject>(this);
        discSocket->OnRemovedObject.Remove<&MWCHomeVideoPlayer1::HandleRemovedObject>(this);
        discSocket->OnDiscardObject.Remove<&MWCHomeVideoPlayer1::HandleRemovedObject>(this);
    }
    if (listenedScreen)
        listenedScreen->OnPointerDown.Remove<&MWCHomeVideoPlayer1::HandlePointerDown>(this);
    listening = false;
}

// A load that rebuilt the slot's object leaves the old one gone: bind the saved reference again.
void MWCHomeVideoPlayer1::AfterLoad() {
    if (!discSocket)
        Engine::StartRoutine(*this, Start(), "Start");
}

bool MWCHomeVideoPlayer1::Valid(const MWEDisc& disc) const {
    // The index has to fit both lists: with four titles and three sounds, index 3 is refused.
    return disc.clipIndex >= 0 && disc.clipIndex < static_cast<int>(title.size()) &&
           disc.clipIndex < static_cast<int>(sound.size());
}

void MWCHomeVideoPlayer1::Receive(Ref<Core::MWDraggableObject> draggable) {
    const Ref<MWEDisc> disc = draggable ? draggable->Get<MWEDisc>() : Ref<MWEDisc>();
    if (!disc)
        return;
    // Set even for a disc without a programme. A tap then gets as far as Play, which turns the
    // disc down through Valid.
    hasDisc = true;
    if (!Valid(*disc))
        return;
    if (audioSource)
        audioSource->SetClip(sound[static_cast<std::size_t>(disc->clipIndex)]);
    Engine::StartRoutine(*this, Prepare(disc), "Prepare");
}

// Stop ends this coroutine through StopAllRoutines, so a disc taken out during the delay does not
// start.
Engine::Routine MWCHomeVideoPlayer1::Prepare(Ref<MWEDisc> disc) {
    co_await Engine::Seconds(delay);
    Play(disc);
}

void MWCHomeVideoPlayer1::Play(Ref<MWEDisc> disc) {
    // An empty disc comes from a tap, which knows only that the slot is filled; the disc is then
    // looked up in the slot.
    if (!disc && discSocket)
        disc = DiscIn(*discSocket);
    if (!disc || !Valid(*disc))
        return;
    isPlaying = true;
    if (videoPlayerSpriteRenderer)
        videoPlayerSpriteRenderer->SetEnabled(true);
    if (videoPlayer)
        videoPlayer->Play(title[static_cast<std::size_t>(disc->clipIndex)]);
    if (audioSource) {
        audioSource->SetClip(sound[static_cast<std::size_t>(disc->clipIndex)]);
        audioSource->Play();
    }
}

// Ends a running programme as well as a Prepare still waiting. The renderer is switched off while
// the animator returns to "default", and Play switches it on again.
void MWCHomeVideoPlayer1::Stop() {
    isPlaying = false;
    Engine::StopAllRoutines(*this);
    if (videoPlayerSpriteRenderer)
        videoPlayerSpriteRenderer->SetEnabled(false);
    if (videoPlayer)
        videoPlayer->Play("default");
    if (audioSource)
        audioSource->Stop();
}

void MWCHomeVideoPlayer1::HandleRemovedObject(Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) {
    // Cleared here and not in Stop, because a tap also calls Stop while the disc stays in the
    // slot.
    hasDisc = false;
    Stop();
}

void MWCHomeVideoPlayer1::HandlePointerDown(Ref<Core::MWBehaviour>, Vec2) {
    if (!hasDisc)
        return;
    if (isPlaying)
        Stop();
    else
        Play({});
}

} // namespace Mirrowen::Locations
