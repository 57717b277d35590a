#include "core/camera/mw_camera_effects.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_image.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_target.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWCameraEffects, Engine::Behaviour) {
    type.Field<&MWCameraEffects::useTransparency>("useTransparency");
}

void MWCameraEffects::WhenCreated() {
    instance = Ref<MWCameraEffects>(this);
}

void MWCameraEffects::WhenStarted() {
    material = Engine::Material::Create("Sprites/Default");
}

void MWCameraEffects::WhenEnabled() {
    if (Ref<Engine::Camera> camera = Get<Engine::Camera>()) {
        camera->OnBeforeDrawing.Add<&MWCameraEffects::BeforeDrawing>(this);
        camera->OnImageDone.Add<&MWCameraEffects::ImageDone>(this);
    }
}

void MWCameraEffects::WhenDisabled() {
    if (Ref<Engine::Camera> camera = Get<Engine::Camera>()) {
        camera->OnBeforeDrawing.Remove<&MWCameraEffects::BeforeDrawing>(this);
        camera->OnImageDone.Remove<&MWCameraEffects::ImageDone>(this);
    }
}

void MWCameraEffects::WhenDestroyed() {
    ShowOtherUI(); // a transition cut short must not leave the overlays hidden for good
    ReleasePicture();
    if (material)
        Engine::Destroy(*material);
    if (instance.Get() == this || !instance)
        instance.Reset();
}

bool MWCameraEffects::IsTransitioning() {
    return instance && instance->opacity != 1;
}

void MWCameraEffects::BeginTransition(bool useTransparency) {
    const MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
    const MWCameraManager* cameras = MWCameraManager::Instance.Get();
    if (general && cameras && general->IsStartRoom(cameras->CurrentRoom()))
        return;
    if (!instance || IsTransitioning())
        return;
    instance->useTransparency = useTransparency;
    instance->transition = true;
}

void MWCameraEffects::BeforeDrawing(Ref<Engine::Camera> camera) {
    if (Engine::CameraImage* image = camera->DrawingImage())
        image->Clear({0, 0, 0, 1});
}

void MWCameraEffects::ImageDone(Ref<Engine::Camera> camera) {
    // The effect draws over the camera's finished picture in place, which is then the picture shown.
    if (Engine::CameraImage* image = camera->DrawingImage())
        FadeFunction(*image);
}

void MWCameraEffects::FadeFunction(Engine::CameraImage& source) {
    // Only a whole picture is frozen; one drawn for a single pixel read off the screen waits for the next.
    if (transition && source.Whole()) {
        HideOtherUI({});
        ReleasePicture();
        // The size of the picture it freezes: the screen's in the window, a shot's when drawn off screen.
        tempTexture = Engine::RenderTarget::Create(source.Width(), source.Height());
        source.CopyTo(*tempTexture);
        transition = false;
        steppedFrame = ~0ull;
    }
    if (!tempTexture)
        return;
    if (!material)
        material = Engine::Material::Create("Sprites/Default"); // drawn before it was started

    // One step per game frame, however often the display draws: a second drawing in one frame (a fast display, a
    // shot) shows the same moment again.
    float o = opacity;
    if (const std::uint64_t frame = Engine::FrameCount(); frame != steppedFrame) {
        steppedFrame = frame;
        if (o > 0)
            o -= Engine::DeltaTime() / 5;
        o = o <= 0 ? 0 : o / (1 + (1 - o) / 10);
        opacity = o;
    }

    // The picture grows about the centre, from covering the view exactly to 1.4 times its size.
    const float k = -(1 - o) / 5, K = 1 + (1 - o) / 5;
    const std::array<Vec2, 4> corners = {Vec2{k, k}, Vec2{K, k}, Vec2{K, K}, Vec2{k, K}};
    if (useTransparency)
        material->SetColor(Engine::MaterialProperties::Color, {1, 1, 1, o});
    source.DrawPicture(*tempTexture, *material, corners);
    if (!useTransparency) {
        // Drawn again, darkened, over the first: it stays opaque and goes to black.
        material->SetColor(Engine::MaterialProperties::Color, {o, o, o, 1});
        source.DrawPicture(*tempTexture, *material, corners);
    }

    if (o == 0) {
        ShowOtherUI();
        material->SetColor(Engine::MaterialProperties::Color, {1, 1, 1, 1});
        opacity = 1;
        ReleasePicture();
        if (fadeComplete)
            fadeComplete();
    }
}

void MWCameraEffects::HideOtherUI(Ref<MWUserInterface> myInterface) {
    for (const Ref<MWUserInterface>& ui : MWUserInterface::interfaces) {
        if (!ui || ui == myInterface)
            continue;
        const Ref<Engine::Canvas> canvas = ui->Get<Engine::Canvas>();
        if (!canvas) {
            ui->Owner().SetActive(false);
            disabledInterfaces.push_back(ui);
        } else if (canvas->Enabled()) {
            canvas->SetEnabled(false);
            if (Ref<Engine::CanvasHitTester> touches = canvas->Get<Engine::CanvasHitTester>())
                touches->SetEnabled(false);
            disabledInterfaces.push_back(ui);
        }
    }
}

void MWCameraEffects::ShowOtherUI() {
    for (const Ref<MWUserInterface>& ui : disabledInterfaces) {
        if (!ui)
            continue;
        if (const Ref<Engine::Canvas> canvas = ui->Get<Engine::Canvas>()) {
            if (Ref<Engine::CanvasHitTester> touches = canvas->Get<Engine::CanvasHitTester>())
                touches->SetEnabled(true);
            canvas->SetEnabled(true);
        } else {
            ui->Owner().SetActive(true);
        }
    }
    disabledInterfaces.clear();
}

void MWCameraEffects::ReleasePicture() {
    if (tempTexture)
        Engine::DestroyImmediate(*tempTexture);
    tempTexture.Reset();
}

} // namespace Mirrowen::Core
