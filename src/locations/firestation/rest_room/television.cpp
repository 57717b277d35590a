/*
 * Runs a film on a television set, from the press that starts it to the stop that puts the set
 * back to rest. A press prepares the clip, waits out an optional animation and then starts a
 * routine that shows the picture once the clip is ready. The play button and the player find each
 * other through their static Instance references, and both rely on isStarting, which the press
 * raises and StopMedia lowers. Pause button, save, lost focus, room change, playback error and
 * back key all end in StopMedia, so whatever a start changes has to be undone there.
 */
#include "locations/firestation/rest_room/television.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/video/video_player.hpp"
#include "engine/video/video_surface.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Locations {

namespace {

// Takes null, so optional parts need no check at the call. It switches the object that carries the
// component, not the component alone.
void Show(Engine::Component* c, bool shown) {
    if (c)
        c->Owner().SetActive(shown);
}

} // namespace

// --- The play button.

void MWCFirestationPlayVideo::WhenCreated() {
    Instance = Ref<MWCFirestationPlayVideo>(this);
}

void MWCFirestationPlayVideo::WhenStarted() {
    if (playButton)
        playButton->OnPointerDown.Add<&MWCFirestationPlayVideo::Pressed>(this);
    isStarting = false;
    if (anim)
        anim->Owner().SetActive(false);
}

void MWCFirestationPlayVideo::ShowSymbol(bool shown) {
    if (const Ref<Engine::SpriteRenderer> symbol = GetInChildren<Engine::SpriteRenderer>(true))
        symbol->SetEnabled(shown);
}

// The first press shows the animation, starts preparing the clip and books Play for three seconds
// later, or calls the player at once when there is no animation. While isStarting is still set, a
// press only resumes the player, with no second animation or preparation.
void MWCFirestationPlayVideo::Pressed() {
    if (onCoolDown)
        return;
    onCoolDown = true;
    cooldown = After(*this, 0.4f, &MWCFirestationPlayVideo::Cooldown);
    // The cooldown does not bring this collider back; StopMedia does, when the set returns to
    // rest.
    if (playButton)
        if (const Ref<Engine::BoxCollider2D> box = playButton->Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
    if (anim)
        if (const Ref<Engine::SortingGroup> group = anim->Get<Engine::SortingGroup>())
            group->SetSortingOrder(10000);
    const Ref<MWCFirestationYoutube> player = MWCFirestationYoutube::Instance;
    if (isStarting) {
        if (player)
            player->ResumeMedia();
        return;
    }
    // Stays true for the whole showing, not just for the animation, until StopMedia clears it.
    isStarting = true;
    if (anim) {
        anim->Owner().SetActive(true);
        anim->Play("Play");
    }
    // Preparing starts before the animation ends, so the clip can load during those three seconds;
    // PlayMedia waits for whatever is left.
    if (player)
        player->PrepareMedia();
    // The call is kept in pendingPlay because StopMedia must be able to cancel it through
    // CancelStart.
    if (anim)
        pendingPlay = After(*this, 3, &MWCFirestationPlayVideo::Play);
    else if (player)
        player->Play();
}

void MWCFirestationPlayVideo::Play() {
    if (const Ref<MWCFirestationYoutube> player = MWCFirestationYoutube::Instance)
        player->Play();
}

MW_COMPONENT(MWCFirestationPlayVideo, MWBehaviour, anim, playButton);

// --- The player.

void MWCFirestationYoutube::WhenCreated() {
    Instance = Ref<MWCFirestationYoutube>(this);
    // A player set in the scene is kept; the search among the children only fills a gap.
    if (!videoPlayer)
        videoPlayer = GetInChildren<Engine::VideoPlayer>(true);
}

// Puts the set at rest, with both pictures and both screen buttons hidden, and subscribes to the
// events that must stop the film.
void MWCFirestationYoutube::WhenStarted() {
    Show(normalScreenRender.Get(), false);
    HideButtons(true);
    if (fullscreenRender)
        if (Engine::Transform* parent = fullscreenRender->GetTransform().Parent())
            parent->Owner().SetActive(false);
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCFirestationYoutube::HandleRoom>(this);
    // The full screen's own back handler takes the key before the rooms do, so that the back key stops the film
    // and stays in the room.
    if (fullscreenRender)
        if (Engine::Transform* parent = fullscreenRender->GetTransform().Parent())
            if (const Ref<Menus::BackButtonInvokeEvent> back = parent->Owner().Get<Menus::BackButtonInvokeEvent>()) {
                back->OnBack.Add<&MWCFirestationYoutube::HandleBack>(this);
                backHandled = true;
            }
}

// The routine counts as playing too, so the answer is already true while PlayMedia waits for the
// clip. That routine ends soon after it starts the player, and from then on the player's own state
// decides.
bool MWCFirestationYoutube::Playing() const {
    return playback.IsRunning() || (videoPlayer && videoPlayer->IsPlaying());
}

void MWCFirestationYoutube::HideButtons(bool hidden) {
    for (MWCFireStationTvButton* button : {fullscreenButton.Get(), pauseButton.Get()})
        if (button) {
            if (hidden)
                button->Hide();
            else
                button->Show();
        }
}

// The slot holds a single run of PlayMedia, so a repeated call starts the wait afresh instead of
// adding a second routine beside the first.
void MWCFirestationYoutube::Play() {
    playback.Restart(this, PlayMedia());
}

void MWCFirestationYoutube::PrepareMedia() {
    if (!videoPlayer)
        return;
    if (audioSource)
        videoPlayer->SetAudioOutput(audioSource);
    videoPlayer->Prepare();
}

void MWCFirestationYoutube::ResumeMedia() {
    if (!videoPlayer)
        return;
    if (const Ref<MWCFirestationPlayVideo> button = MWCFirestationPlayVideo::Instance) {
        if (button->playButton)
            button->playButton->Owner().SetActive(false);
        button->ShowSymbol(false);
    }
    HideButtons(false);
    videoPlayer->Play();
}

// Swaps the play button and its symbol for the screen buttons first, so the film can be stopped
// even while the clip is still loading. The picture appears only after the wait has succeeded.
Routine MWCFirestationYoutube::PlayMedia() {
    if (!videoPlayer)
        co_return;
    if (const Ref<MWCFirestationPlayVideo> button = MWCFirestationPlayVideo::Instance) {
        if (button->playButton)
            button->playButton->Owner().SetActive(false);
        button->ShowSymbol(false);
    }
    HideButtons(false);
    // A clip that cannot be read never becomes prepared: the television goes back to rest instead of waiting.
    co_await Until([this] { return !videoPlayer || videoPlayer->IsPrepared() || videoPlayer->HasFailed(); });
    if (!videoPlayer || videoPlayer->HasFailed()) {
        // StopMedia stops the playback slot, which is this very routine, so the call is handed to
        // a timer with no delay and the routine returns first.
        After(*this, 0, &MWCFirestationYoutube::StopMedia);
        co_return;
    }
    // Failures during preparation are read from HasFailed above; this handler covers errors that
    // come once the film runs. StopMedia removes it again, so that the next start does not add it
    // twice.
    videoPlayer->ErrorReceived.Add<&MWCFirestationYoutube::HandleError>(this);
    videoPlayer->Play();
    Show(normalScreenRender.Get(), true);
    if (normalScreenRender)
        normalScreenRender->Attach();
}

// Brings everything back to rest from whatever state it is in. It also runs on saves, room changes
// and lost focus when no film is on, so each step has to be harmless on a set already at rest.
void MWCFirestationYoutube::StopMedia() {
    playback.Stop();
    Show(normalScreenRender.Get(), false);
    if (videoPlayer) {
        videoPlayer->ErrorReceived.Remove<&MWCFirestationYoutube::HandleError>(this);
        videoPlayer->Stop();
    }
    HideButtons(true);
    // The flag is cleared and the screen restored here as well, since a stop in full screen would
    // otherwise leave the game's interfaces hidden.
    if (fullscreen) {
        fullscreen = false;
        RestoreScreen();
    }
    if (const Ref<MWCFirestationPlayVideo> button = MWCFirestationPlayVideo::Instance) {
        // A start still waiting on the set's animation is called off with the stop: it would play in another room
        // or after a save.
        button->CancelStart();
        if (button->playButton) {
            button->playButton->Owner().SetActive(true);
            if (const Ref<Engine::BoxCollider2D> box = button->playButton->Get<Engine::BoxCollider2D>())
                box->SetEnabled(true);
        }
        // From here the next press counts as a first one again, with animation and preparation.
        button->isStarting = false;
        button->ShowSymbol(true);
    }
}

// Changes only where the picture is shown; the film itself is neither started nor stopped.
void MWCFirestationYoutube::SetFullScreen(bool value) {
    fullscreen = value;
    if (value)
        EnterFullScreen();
    else
        RestoreScreen();
}

// The picture over the whole view of the camera, before everything in the room.
void MWCFirestationYoutube::EnterFullScreen() {
    if (!fullscreenRender)
        return;
    Engine::Transform* parent = fullscreenRender->GetTransform().Parent();
    if (!parent)
        return;
    if (const Ref<Engine::Camera> camera = Engine::Camera::Main()) {
        const Engine::Rect view = camera->WorldRect();
        const Vec3 at = parent->Position();
        // The middle is the corner plus half the size: a view with x -8 and width 16 gives 0. The
        // parent keeps its own z, so its depth in the scene does not change.
        parent->SetPosition({view.x + view.width / 2, view.y + view.height / 2, at.z});
        fullscreenRender->size = {view.width, view.height};
    }
    parent->Owner().SetActive(true);
    fullscreenRender->Attach();
    HideInterfaces(true);
}

// The game's buttons step aside while the film fills the screen.
void MWCFirestationYoutube::HideInterfaces(bool hidden) {
    if (!hidden) {
        for (const Ref<Engine::Canvas>& c : hiddenCanvases)
            if (c)
                c->SetEnabled(true);
        for (const Ref<Core::MWUserInterface>& ui : hiddenInterfaces)
            if (ui)
                ui->GetTransform().SetLocalScale({1, 1, 1});
        hiddenCanvases.clear();
        hiddenInterfaces.clear();
        return;
    }
    // Filled lists mean the interfaces are already hidden. A second pass would list the scaled
    // ones twice.
    if (!hiddenCanvases.empty() || !hiddenInterfaces.empty())
        return;
    for (const Ref<Core::MWUserInterface>& ui : Core::MWUserInterface::interfaces) {
        if (!ui)
            continue;
        if (const Ref<Engine::Canvas> c = ui->Get<Engine::Canvas>()) {
            // Only canvases that were enabled are remembered, so one that was already off stays
            // off when the film leaves full screen.
            if (c->Enabled()) {
                c->SetEnabled(false);
                hiddenCanvases.push_back(c);
            }
        } else {
            // An interface without a canvas of its own is shrunk to nothing instead, and brought
            // back at scale 1.
            ui->GetTransform().SetLocalScale({0, 0, 0});
            hiddenInterfaces.push_back(ui);
        }
    }
}

void MWCFirestationYoutube::RestoreScreen() {
    HideInterfaces(false);
    if (fullscreenRender)
        if (Engine::Transform* parent = fullscreenRender->GetTransform().Parent())
            parent->Owner().SetActive(false);
    if (normalScreenRender)
        normalScreenRender->Attach();
}

void MWCFirestationYoutube::EachFrame() {
    // Reads the key directly only when WhenStarted found no back handler on the full screen's
    // parent; otherwise HandleBack does this work.
    if (!backHandled && fullscreen && Engine::Input::BackKeyDown())
        StopMedia();
}

void MWCFirestationYoutube::HandleBack() {
    if (fullscreen)
        StopMedia();
}

void MWCFirestationYoutube::WhenFocused(bool focused) {
    if (!focused)
        StopMedia();
}

MW_REGISTER(MWCFirestationYoutube, MWBehaviour) {
    using C = MWCFirestationYoutube;
    MW_FIELDS(C, videoPlayer, audioSource, normalScreenRender, fullscreenRender, fullscreenButton, pauseButton);
    type.Operation<&C::StopMedia>("StopMedia");
    type.Operation<&C::Play>("Play");
}

// --- The buttons on the screen.

void MWCFireStationTvButton::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const Ref<MWCFirestationYoutube> player = MWCFirestationYoutube::Instance;
    if (!player)
        return;
    // Only pause ends the film; close and fullscreen move the picture while it goes on playing.
    switch (type) {
    case Type::close:
        player->SetFullScreen(false);
        break;
    case Type::fullscreen:
        player->SetFullScreen(true);
        break;
    case Type::pause:
        player->StopMedia();
        break;
    }
}

MW_ENUM(MWCFireStationTvButton::Type, close, fullscreen, pause);
MW_COMPONENT(MWCFireStationTvButton, MWInteractive, type);

} // namespace Mirrowen::Locations
