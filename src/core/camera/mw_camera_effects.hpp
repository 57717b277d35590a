// The game camera's transition: when one starts, the next picture the camera draws is frozen, and from then on the
// frozen picture is drawn over the live view every frame, growing about the centre while it fades out (or darkens
// to black), with every other interface overlay hidden until it is over. Sits on the game camera's object; one
// instance, reached as Instance.
//
// A transition lasts about 1.1 s at 60 frames a second: in each game frame that is drawn, the opacity falls by a
// fifth of the frame time and then eases, so it is counted in frames, not in seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Engine {
class Camera;
class CameraImage;
class Material;
class RenderTarget;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {

class MWUserInterface;

class MWCameraEffects : public Engine::Behaviour {
public:
    // The instance, set when it is created.
    static Ref<MWCameraEffects> Instance() { return instance; }
    static void SetInstance(Ref<MWCameraEffects> effects) { instance = effects; }

    // Called once each time a transition ends.
    std::function<void()> fadeComplete;
    // True: the frozen picture fades out over the live view; false: it stays opaque and darkens to black.
    bool useTransparency = true;

    // A transition is running: the opacity is below 1.
    static bool IsTransitioning();
    // Starts a transition, whose picture is taken at the camera's next drawn frame. Does nothing in the start room,
    // without an instance, or while one runs.
    static void BeginTransition(bool useTransparency = true);

    // Hides every overlay but the one given: those without a canvas are deactivated, those with an enabled canvas
    // lose the canvas and its touches; an overlay already hidden is left alone, and is not shown again later.
    void HideOtherUI(Ref<MWUserInterface> myInterface);
    // Shows again what HideOtherUI hid.
    void ShowOtherUI();

    // 1 while idle; falls to 0 during a transition.
    float Opacity() const { return opacity; }
    // The frozen picture: set only while a transition runs.
    Ref<Engine::RenderTarget> TempTexture() const { return tempTexture; }

    // One drawn frame of the transition, over the camera's finished picture.
    void FadeFunction(Engine::CameraImage& source);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCameraEffects);
    void BeforeDrawing(Ref<Engine::Camera> camera);
    void ImageDone(Ref<Engine::Camera> camera);
    void ReleasePicture();

    static inline Ref<MWCameraEffects> instance;
    Ref<Engine::Material> material;
    float opacity = 1;
    bool transition = false;            // the picture is to be taken at the next drawn frame
    std::uint64_t steppedFrame = ~0ull; // the game frame the opacity last moved in
    Ref<Engine::RenderTarget> tempTexture;
    std::vector<Ref<MWUserInterface>> disabledInterfaces;
};

} // namespace Mirrowen::Core
