/*
 * Runs the big screen as a chain from the play button to the cannons. A first press prepares the
 * chosen film and shows the intro; a timed call then hands over to the controller, whose routine
 * waits for the video player to be ready. Frames land in one texture, whose sprite both the normal
 * and the full-screen renderer show. The button's isStarting tells a paused film from an idle
 * screen, so it decides whether a press resumes or begins anew. Button and controller reach each
 * other through their static Instance pointers.
 */
#include "locations/cinema/hall/film_player.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/cinema/hall/ticket_machine.hpp"

namespace Mirrowen::Locations {

namespace {
// Both overloads accept null and do nothing, so optional scene references can be passed unchecked.
void Show(Engine::SceneObject* o, bool shown) {
    if (o)
        o->SetActive(shown);
}
void Show(const Ref<Engine::SpriteRenderer>& r, bool shown) {
    if (r)
        r->SetEnabled(shown);
}
} // namespace

// --- The film player.

void MWCCinemaYouTubeController::WhenCreated() {
    Instance = this;
    if (!videoPlayer)
        videoPlayer = GetInChildren<Engine::VideoPlayer>(true);
}

void MWCCinemaYouTubeController::WhenDestroyed() {
    // If a newer controller has already taken over Instance, destroying this one must not clear
    // it.
    if (Instance == this)
        Instance = nullptr;
    if (shown)
        Engine::Destroy(*shown);
    if (picture)
        Engine::Destroy(*picture);
}

void MWCCinemaYouTubeController::WhenStarted() {
    // A one-pixel texture stands in until the film delivers frames; ShowFrame takes a width of 1
    // to mean there is no picture yet.
    picture = Ref<Engine::Texture>(Engine::Texture::Create(1, 1));
    if (videoPlayer) {
        videoPlayer->SetTargetTexture(picture);
        videoPlayer->FrameReady.Add<&MWCCinemaYouTubeController::ShowFrame>(this);
    }
    fullscreen = false;
    Show(fullscreenRender ? &fullscreenRender->GetTransform().Parent()->Owner() : nullptr, false);
    if (fullscreenButton)
        fullscreenButton->Hide();
    if (pauseButton)
        pauseButton->Hide();
    Show(anim.Get(), false);
    UpdateThumbnail();
}

void MWCCinemaYouTubeController::WhenLoaded() {
    UpdateThumbnail();
}

// Gives -1 without films, which callers must test before indexing. Otherwise the machine's choice
// is forced into range: with three films, a currentScreen of 5 gives 2, and without a machine the
// first film is taken.
int MWCCinemaYouTubeController::Chosen() const {
    const int n = static_cast<int>(_videoData.size());
    if (n == 0)
        return -1;
    const int at = MWCCinemaTicketMachine::Instance ? MWCCinemaTicketMachine::Instance->currentScreen : 0;
    return std::clamp(at, 0, n - 1);
}

void MWCCinemaYouTubeController::UpdateThumbnail() {
    const int at = Chosen();
    if (thumbnail && at >= 0 && _videoData[at].Thumbnail)
        thumbnail->SetSprite(_videoData[at].Thumbnail);
}

// Pressed calls this before the intro, so the player can get ready while the intro runs and
// Starting has less to wait for.
void MWCCinemaYouTubeController::PrepareMedia() {
    const int at = Chosen();
    if (at < 0 || !videoPlayer)
        return;
    UpdateThumbnail();
    videoPlayer->SetClip(_videoData[at].VideoLoader);
    videoPlayer->Prepare();
}

void MWCCinemaYouTubeController::Play() {
    MWCCinemaPlayVideo* button = MWCCinemaPlayVideo::Instance;
    if (button && button->playButton)
        button->playButton->Owner().SetActive(false);
    if (button)
        Show(button->GetInChildren<Engine::SpriteRenderer>(true), false);
    Show(anim.Get(), false);
    if (fullscreenButton)
        fullscreenButton->Show();
    if (pauseButton)
        pauseButton->Show();
    starting.Restart(this, Starting());
}

Routine MWCCinemaYouTubeController::Starting() {
    // Failure is polled here because ErrorReceived is subscribed to further down, once the player
    // is ready. The loop also ends if the player is gone, hence the second test after it.
    while (videoPlayer && !videoPlayer->IsPrepared()) {
        if (videoPlayer->HasFailed()) {
            Failed(videoPlayer);
            co_return;
        }
        co_await Engine::NextFrame();
    }
    if (!videoPlayer)
        co_return;
    // A pause keeps the subscriptions, so this routine can run again with them in place; the flag
    // prevents adding them twice, which would handle one film's end twice.
    if (!subscribed) {
        videoPlayer->LoopPointReached.Add<&MWCCinemaYouTubeController::EndReached>(this);
        videoPlayer->ErrorReceived.Add<&MWCCinemaYouTubeController::Failed>(this);
        subscribed = true;
    }
    videoPlayer->Play();
}

// A film that cannot be played leaves the screen as it was before the press: idle, play clickable.
void MWCCinemaYouTubeController::Failed(Ref<Engine::VideoPlayer>) {
    starting.Stop();
    if (videoPlayer)
        videoPlayer->Stop();
    RemoveSubscriptions();
    ShowPlayButton(false);
    Show(thumbnail, true);
}

void MWCCinemaYouTubeController::ShowFrame(Ref<Engine::VideoPlayer>) {
    if (!picture || picture->Width() <= 1)
        return;
    // The sprite is made again when the texture's width changes, and the old one is destroyed
    // first since this class owns it. The divisor is pixels per unit: a 1280-pixel film with no
    // still picture gives 1280 / 4 = 320, so it is 4 units wide.
    if (!shown || shown->TextureRect().width != picture->Width()) {
        if (shown)
            Engine::Destroy(*shown);
        // As wide as the screen's still picture.
        const Ref<Engine::Sprite> still = thumbnail ? thumbnail->GetSprite() : Ref<Engine::Sprite>();
        const float width = still ? still->Size().x : 4.f;
        shown = Ref<Engine::Sprite>(Engine::Sprite::Create(picture, static_cast<float>(picture->Width()) / width));
    }
    for (const Ref<Engine::SpriteRenderer>& r : {normalScreenRender, fullscreenRender})
        if (r && r->GetSprite() != shown)
            r->SetSprite(shown);
}

void MWCCinemaYouTubeController::PauseMedia() {
    // A film still being prepared must not begin by itself after the pause, so the waiting routine
    // is stopped.
    starting.Stop();
    Show(thumbnail, true);
    if (videoPlayer)
        videoPlayer->Pause();
    if (pauseButton)
        pauseButton->Hide();
    if (fullscreenButton)
        fullscreenButton->Hide();
    if (fullscreen)
        SetFullScreenMode(false);
    // Passing true leaves isStarting set, which makes the next press resume instead of running the
    // intro again.
    ShowPlayButton(true);
}

void MWCCinemaYouTubeController::ResumeMedia() {
    Show(thumbnail, false);
    MWCCinemaPlayVideo* button = MWCCinemaPlayVideo::Instance;
    if (button && button->playButton)
        button->playButton->Owner().SetActive(false);
    Show(anim.Get(), false);
    if (fullscreenButton)
        fullscreenButton->Show();
    if (pauseButton)
        pauseButton->Show();
    // If the pause came before the film was ready, the waiting routine was stopped with it and has
    // to be started again.
    if (videoPlayer && videoPlayer->IsPrepared())
        videoPlayer->Play();
    else
        starting.Restart(this, Starting());
}

void MWCCinemaYouTubeController::StopMedia() {
    Show(thumbnail, true);
    if (videoPlayer && videoPlayer->IsPrepared() && videoPlayer->IsPlaying())
        videoPlayer->Stop();
}

void MWCCinemaYouTubeController::MediaChanged() {
    if (videoPlayer)
        videoPlayer->Stop();
    Ended();
}

void MWCCinemaYouTubeController::Ended() {
    starting.Stop();
    RemoveSubscriptions();
    // This clears isStarting, so the next press prepares a film and shows the intro again.
    ShowPlayButton(false);
    for (const Ref<MWCCinemaConfettiMachine>& cannon : {cf1, cf2})
        if (cannon)
            cannon->StartConfetti();
}

void MWCCinemaYouTubeController::ShowPlayButton(bool pause) {
    MWCCinemaPlayVideo* button = MWCCinemaPlayVideo::Instance;
    if (!button)
        return;
    if (button->playButton) {
        button->playButton->Owner().SetActive(true);
        // Pressed switched this collider off; without switching it on again the button would take
        // no further tap.
        if (Ref<Engine::Collider2D> c = button->playButton->Get<Engine::BoxCollider2D>())
            c->SetEnabled(true);
    }
    if (!pause)
        button->isStarting = false;
    Show(button->GetInChildren<Engine::SpriteRenderer>(true), !pause);
}

void MWCCinemaYouTubeController::RemoveSubscriptions() {
    // FrameReady is not removed: it is added once at start and serves every film.
    if (videoPlayer && subscribed) {
        videoPlayer->LoopPointReached.RemoveAllOf(this);
        videoPlayer->ErrorReceived.RemoveAllOf(this);
    }
    subscribed = false;
    if (fullscreenButton)
        fullscreenButton->Hide();
    if (pauseButton)
        pauseButton->Hide();
    if (fullscreen)
        SetFullScreenMode(false);
}

// Only the overlay is switched. Both renderers hold the same sprite, so the film runs on
// undisturbed in either mode.
void MWCCinemaYouTubeController::SetFullScreenMode(bool on) {
    fullscreen = on;
    if (on)
        SetFullScreen();
    else
        RestoreScreen();
}

void MWCCinemaYouTubeController::SetFullScreen() {
    if (fullscreenRender)
        if (Engine::Transform* overlay = fullscreenRender->GetTransform().Parent())
            overlay->Owner().SetActive(true);
}

void MWCCinemaYouTubeController::RestoreScreen() {
    if (fullscreenRender)
        if (Engine::Transform* overlay = fullscreenRender->GetTransform().Parent())
            overlay->Owner().SetActive(false);
}

// Losing focus stops the film; the next press of play starts it from the beginning, after the intro.
void MWCCinemaYouTubeController::WhenFocused(bool focused) {
    if (focused)
        return;
    // Without this, an intro under way would still call Play when its time is up.
    if (MWCCinemaPlayVideo::Instance)
        MWCCinemaPlayVideo::Instance->CancelStart();
    starting.Stop();
    if (videoPlayer)
        videoPlayer->Pause();
    RemoveSubscriptions();
    ShowPlayButton(false);
}

// --- The play button.

void MWCCinemaPlayVideo::WhenCreated() {
    Instance = this;
}

void MWCCinemaPlayVideo::WhenDestroyed() {
    if (Instance == this)
        Instance = nullptr;
}

void MWCCinemaPlayVideo::WhenStarted() {
    // The flag is reflected, and a saved true would send the first press to ResumeMedia though no
    // film had been prepared.
    isStarting = false;
    Show(anim.Get(), false);
    if (playButton)
        playButton->OnPointerDown.Add<&MWCCinemaPlayVideo::Pressed>(this);
}

void MWCCinemaPlayVideo::Play() {
    if (MWCCinemaYouTubeController::Instance)
        MWCCinemaYouTubeController::Instance->Play();
}

void MWCCinemaPlayVideo::Pressed() {
    MWCCinemaYouTubeController* player = MWCCinemaYouTubeController::Instance;
    if (!player)
        return;
    // The collider goes off first, so a second tap during the intro cannot count as a resume;
    // ShowPlayButton switches it on again.
    if (playButton)
        if (Ref<Engine::Collider2D> c = playButton->Get<Engine::BoxCollider2D>())
            c->SetEnabled(false);
    if (isStarting) {
        player->ResumeMedia();
        return;
    }
    Show(player->thumbnail, false);
    isStarting = true;
    Show(anim.Get(), true);
    player->PrepareMedia();
    pending.Cancel();
    if (anim)
        pending = After(*this, IntroSeconds, &MWCCinemaPlayVideo::Play);
    else
        Play();
}

// --- The screen's buttons, the hall's arrows and the cannons.

void MWCCinemaTvButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    MWCCinemaYouTubeController* player = MWCCinemaYouTubeController::Instance;
    if (!player)
        return;
    switch (type) {
    case Type::close:
        player->SetFullScreenMode(false);
        break;
    case Type::fullscreen:
        player->SetFullScreenMode(true);
        break;
    case Type::pause:
        player->PauseMedia();
        break;
    }
}

void MWCCinemaStopVideo::WhenStarted() {
    if (rn)
        rn->OnPointerDown.Add<&MWCCinemaStopVideo::Left>(this);
}

void MWCCinemaStopVideo::Left() {
    MWCCinemaYouTubeController* player = MWCCinemaYouTubeController::Instance;
    MWCCinemaPlayVideo* button = MWCCinemaPlayVideo::Instance;
    // Without a film begun there is nothing to pause, and PauseMedia would hide the idle button's
    // picture.
    if (player && button && button->isStarting)
        player->PauseMedia();
}

void MWCCinemaConfettiMachine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    StartConfetti();
}

void MWCCinemaConfettiMachine::StartConfetti() {
    if (particles)
        particles->Play();
    PlayOnce(*this, confettiSound, {.at = this});
    if (Ref<Engine::Collider2D> c = Get<Engine::BoxCollider2D>())
        locked = Hold(c);
    // The end of a film can fire a cannon that is already firing, so the earlier stop is dropped
    // and the time counts afresh: fired at 0 and again at 1.5 seconds, it stops at 3.5, not at 2.
    burst.Cancel();
    burst = After(*this, BurstSeconds, &MWCCinemaConfettiMachine::StopConfetti);
}

void MWCCinemaConfettiMachine::StopConfetti() {
    if (particles)
        particles->Stop();
    locked.Release();
}

MW_STRUCT(MWCCinemaYouTubeController::VideoData, VideoLoader, Url, Thumbnail);
MW_COMPONENT(MWCCinemaYouTubeController, MWBehaviour, videoPlayer, _videoData, thumbnail, normalScreenRender,
             fullscreenRender, fullscreenButton, pauseButton, anim, cf1, cf2);
MW_COMPONENT(MWCCinemaPlayVideo, MWBehaviour, playButton, anim, isStarting);
MW_ENUM(MWCCinemaTvButton::Type, close, fullscreen, pause);
MW_COMPONENT(MWCCinemaTvButton, MWInteractive, type);
MW_COMPONENT(MWCCinemaStopVideo, MWBehaviour, rn);
MW_COMPONENT(MWCCinemaConfettiMachine, MWInteractive, particles, confettiSound);

} // namespace Mirrowen::Locations
