/*
 * Switches a television's screen between its still picture and the clip, and between its place in
 * the room and full screen. The video player draws into clipPicture, and each ready frame lets
 * ShowClip put that texture on the screen as a sprite. FullScreen saves the screen's place and the
 * interfaces it hides, and NormalScreen puts them back, so the two belong in pairs. A tap, the
 * exit button, the clip's end and the television's destruction all leave full screen through
 * NormalScreen. The backdrop is shared by all televisions.
 */
#include "extensions/music_and_media/television.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/device/device.hpp"
#include "engine/object/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

namespace {
// The screen and the exit button's canvas take this order and the backdrop one less, so the
// backdrop stays behind both.
constexpr int TopOrder = 32767;
} // namespace

Ref<Engine::VideoPlayer> MWEVideoPlayer::VideoPlayer() {
    if (!videoPlayer)
        videoPlayer = GetInChildren<Engine::VideoPlayer>(true);
    return videoPlayer;
}

Ref<Engine::AudioSource> MWEVideoPlayer::AudioSource() {
    if (!audioSource)
        audioSource = GetInChildren<Engine::AudioSource>(true);
    return audioSource;
}

Ref<Engine::SpriteRenderer> MWEVideoPlayer::Screen() {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

// One black backdrop for every television, made the first time one goes full screen.
Ref<Engine::SceneObject> MWEVideoPlayer::FullScreenQuad() {
    if (quad)
        return quad;
    Engine::SceneObject& o = *Engine::SceneObject::Create("Full screen backdrop");
    o.SetHideFlags(Engine::HideFlags::DontSave);
    Engine::Texture* white = Engine::Texture::Create(1, 1);
    white->SetPixel(0, 0, {255, 255, 255, 255});
    white->Apply();
    Engine::SpriteRenderer& r = o.Add<Engine::SpriteRenderer>();
    // One white pixel at 1 pixel per unit makes a sprite one unit wide; the colour turns it black
    // and the scale makes it 10000 units wide.
    r.SetSprite(Ref<Engine::Sprite>(Engine::Sprite::Create(Ref<Engine::Texture>(white), 1)));
    r.SetColor(Engine::Color::Black());
    r.SetSortingLayerName("S_DRAGGABLE");
    r.SetSortingOrder(TopOrder - 1);
    o.GetTransform().SetLocalScale({10000, 10000, 1});
    o.SetActive(false);
    quad = Ref<Engine::SceneObject>(&o);
    return quad;
}

void MWEVideoPlayer::WhenStarted() {
    if (canvas) {
        canvas->sortingOrder = TopOrder;
        canvas->SetEnabled(false);
    }
    if (Engine::Device::Network() == Engine::NetworkKind::LocalArea)
        loadingVideos.Restart(this, LoadingVideos());
    if (const Ref<Engine::VideoPlayer> player = VideoPlayer()) {
        player->LoopPointReached.Add<&MWEVideoPlayer::EndedVideo>(this);
        // The player's target starts as a single pixel, and ShowClip takes a width of 1 to mean
        // that there is no clip picture yet.
        clipPicture = Ref<Engine::Texture>(Engine::Texture::Create(1, 1));
        player->SetTargetTexture(clipPicture);
        player->SetPlayOnAwake(false);
    }
    SetDefaultTexture();
    if (const Ref<Engine::AudioSource> a = AudioSource())
        if (const Ref<Engine::Camera> main = Engine::Camera::Main()) {
            const Engine::Vec3 p = a->GetTransform().Position();
            // Brings the sound to the main camera's depth, so only the distance in x and y is left
            // between them.
            a->GetTransform().SetPosition({p.x, p.y, main->GetTransform().Position().z});
        }
    if (clickable)
        clickable->OnPointerDown.Add<&MWEVideoPlayer::Tapped>(this);
}

void MWEVideoPlayer::WhenDestroyed() {
    // The hidden interfaces and the backdrop do not belong to this television, so they are put
    // back before it goes. The backdrop itself is kept for the others.
    if (isFullScreen)
        NormalScreen();
    if (shown)
        Engine::Destroy(*shown);
    if (clipPicture)
        Engine::Destroy(*clipPicture);
}

void MWEVideoPlayer::SetDefaultTexture() {
    if (const Ref<Engine::SpriteRenderer> screen = Screen()) {
        screen->SetSprite(defaultTexture);
        screen->SetColor(Engine::Color::White());
    }
}

void MWEVideoPlayer::EndedVideo(Ref<Engine::VideoPlayer>) {
    if (isFullScreen)
        NormalScreen();
    if (const Ref<Engine::VideoPlayer> player = VideoPlayer())
        player->Stop();
    SetDefaultTexture();
}

// The clip's picture on the screen, at the still picture's size.
void MWEVideoPlayer::ShowClip() {
    const Ref<Engine::SpriteRenderer> screen = Screen();
    if (!screen || !clipPicture || clipPicture->Width() <= 1)
        return;
    // The sprite is made again only when the texture or its width has changed, not for each frame.
    // A clip 640 pixels wide over a still 2 units wide gets 320 pixels per unit and so is 2 units
    // wide too.
    if (!shown || shown->GetTexture() != clipPicture || shown->TextureRect().width != clipPicture->Width()) {
        if (shown)
            Engine::Destroy(*shown);
        const float width = defaultTexture ? defaultTexture->Size().x : 2;
        shown =
            Ref<Engine::Sprite>(Engine::Sprite::Create(clipPicture, static_cast<float>(clipPicture->Width()) / width));
    }
    screen->SetSprite(shown);
}

void MWEVideoPlayer::Tapped() {
    if (isFullScreen) {
        NormalScreen();
        return;
    }
    // After a single tap at 10.0, a tap at 10.4 goes full screen, while one at 11.5 counts as a
    // new single tap. The tap that goes full screen does not set lastPointerDown.
    if (Engine::Time() - lastPointerDown < 1) {
        FullScreen();
        return;
    }
    const Ref<Engine::VideoPlayer> player = VideoPlayer();
    if (player && player->IsPlaying()) {
        player->Stop();
        SetDefaultTexture();
    } else {
        PlayRandom();
    }
    lastPointerDown = Engine::Time();
}

bool MWEVideoPlayer::PlayRandom() {
    if (!loadingVideos.IsRunning())
        loadingVideos.Restart(this, LoadingVideos());
    return false;
}

// Waits one frame per list entry and fetches nothing. It ends early once the device is no longer
// on a local network.
Engine::Routine MWEVideoPlayer::LoadingVideos() {
    for (std::size_t i = 0; i < videoList.size() && Engine::Device::Network() == Engine::NetworkKind::LocalArea; ++i)
        co_await Engine::NextFrame();
}

void MWEVideoPlayer::FullScreen() {
    isFullScreen = true;
    FullScreenQuad()->SetActive(true);
    if (const Ref<Engine::Camera> main = Engine::Camera::Main())
        if (const Ref<Engine::SpriteRenderer> screen = Screen()) {
            Engine::Transform& t = screen->GetTransform();
            // Read before the lines below overwrite them, since NormalScreen needs the values from
            // the room.
            restPosition = t.LocalPosition();
            restScale = t.LocalScale();
            restOrder = screen->SortingOrder();
            const Engine::Vec3 eye = main->GetTransform().Position();
            const Engine::Rect view = main->WorldRect();
            const Engine::Vec2 size = defaultTexture ? defaultTexture->Size() : Engine::Vec2{2, 1.5f};
            // The smaller ratio keeps the whole picture in view: for a view of 16 x 9 and a still
            // of 2 x 1.5 the ratios are 8 and 6, so at a rest scale of 1 the screen becomes 12 x
            // 9.
            const float fill = std::min(view.width / size.x, view.height / size.y);
            // Just beyond the near clip plane; any nearer and the camera would cut the screen
            // away.
            t.SetPosition({eye.x, eye.y, eye.z + main->nearClipPlane + 0.01f});
            t.SetLocalScale({restScale.x * fill, restScale.y * fill, 1});
            screen->SetSortingLayerName("S_DRAGGABLE");
            screen->SetSortingOrder(TopOrder);
        }
    if (canvas)
        canvas->SetEnabled(true);
    if (exitFullscreenButton)
        exitFullscreenButton->OnClick.Add<&MWEVideoPlayer::ExitFullscreen>(this);
    if (const Ref<Engine::VideoPlayer> player = VideoPlayer())
        if (!player->IsPlaying() && !player->Url().empty()) {
            // Added before Play, so that the first frame is not missed.
            player->FrameReady.Add<&MWEVideoPlayer::ShowFrame>(this);
            player->Play();
        }
    for (const Ref<Core::MWUserInterface>& ui : Core::MWUserInterface::interfaces) {
        if (!ui)
            continue;
        if (const Ref<Engine::Canvas> c = ui->Get<Engine::Canvas>()) {
            // Only canvases that were on are remembered, so one that was already off stays off
            // after full screen.
            if (c->Enabled()) {
                c->SetEnabled(false);
                disabledCanvases.push_back(c);
            }
        } else {
            // An interface without a canvas on its object is hidden by a zero scale instead.
            // NormalScreen sets it to 1 in each direction, so such an interface is expected to
            // rest at that scale.
            ui->GetTransform().SetLocalScale({0, 0, 0});
            disabledInterfaces.push_back(ui);
        }
    }
}

void MWEVideoPlayer::ShowFrame(Ref<Engine::VideoPlayer>) {
    ShowClip();
}

void MWEVideoPlayer::NormalScreen() {
    isFullScreen = false;
    FullScreenQuad()->SetActive(false);
    if (const Ref<Engine::SpriteRenderer> screen = Screen()) {
        Engine::Transform& t = screen->GetTransform();
        // A saved scale of zero in both x and y would make the screen vanish, so in that case it
        // stays as it is.
        if (restScale.x != 0 || restScale.y != 0) {
            t.SetLocalPosition(restPosition);
            t.SetLocalScale(restScale);
            screen->SetSortingOrder(restOrder);
        }
    }
    if (canvas)
        canvas->SetEnabled(false);
    if (exitFullscreenButton)
        exitFullscreenButton->OnClick.Remove<&MWEVideoPlayer::ExitFullscreen>(this);
    // An interface may be gone by the time full screen ends, so each reference is checked first.
    for (const Ref<Engine::Canvas>& c : disabledCanvases)
        if (c)
            c->SetEnabled(true);
    for (const Ref<Core::MWUserInterface>& ui : disabledInterfaces)
        if (ui)
            ui->GetTransform().SetLocalScale({1, 1, 1});
    // Emptied so that the next return from full screen does not switch on canvases remembered from
    // this one.
    disabledCanvases.clear();
    disabledInterfaces.clear();
}

MW_ENUM(MWEVideoPlayer::Rezolution, P360, P720);
MW_STRUCT(MWEVideoPlayer::VideoEntry, url);
MW_COMPONENT(MWEVideoPlayer, Core::MWBehaviour, rezolution, canvas, exitFullscreenButton, defaultTexture, clickable,
             videoList);

} // namespace Mirrowen::Extensions
