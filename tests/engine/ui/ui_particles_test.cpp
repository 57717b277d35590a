// Particles drawn with a canvas: at their places in the widget's space, turning with it, between the widgets before
// and after them, tinted by their colour, and not at all while the canvas is off. Drawn as a shot is.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_particles.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

// A 400 by 300 screen with an overlay canvas: a blue backdrop, the stars, and a green widget over the right half.
struct CanvasParticles : Testing::WorldTest {
    CanvasParticles() {
        auto& c = Make("Main Camera");
        c.SetTag("MainCamera");
        c.GetTransform().SetPosition({0, 3.84f, -10});
        c.Add<Camera>().backgroundColor = Color::Black();
        Screen::SetSize(400, 300);
        auto& canvasObject = Make("Canvas");
        canvasObject.Add<RectTransform>();
        canvas = &canvasObject.Add<Canvas>();
        canvas->mode = CanvasMode::Overlay;
        Widget("Backdrop", {0, 0}, {1, 1}).Add<Image>().color = Color{0, 0, 1, 1};
        stars = &Widget("Stars", {0.5f, 0.5f}, {0.5f, 0.5f});
        system = &stars->Add<ParticleSystem>();
        system->playOnAwake = false;
        system->emission = false;
        system->startSpeed = {0, 0};
        system->startLifetime = {3600, 3600};
        system->startSize = {20, 20};
        system->startColor = Color{1, 0, 0, 1};
        particles = &stars->Add<UIParticles>();
        Widget("Front", {0.75f, 0}, {1, 1}).Add<Image>().color = Color{0, 1, 0, 1};
        Frames(1);
    }
    ~CanvasParticles() override { Screen::SetSize(1280, 720); }

    SceneObject& Widget(std::string name, Vec2 anchorMin, Vec2 anchorMax) {
        auto& o = Make(std::move(name), &canvas->Owner());
        auto& r = o.Add<RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetSizeDelta({0, 0});
        return o;
    }
    // A star at a point of the stars' own space.
    void Star(Vec2 at) { system->EmitAt(stars->GetTransform().TransformPoint({at.x, at.y, 0}), 1); }
    Color32 At(int x, int y) {
        if (pixels.empty()) {
            RenderTarget target(400, 300);
            Graphics::RenderAllCameras(target);
            pixels = target.ReadPixels();
        }
        return pixels[static_cast<std::size_t>(y) * 400 + x];
    }
    void Redraw() {
        Frames(1);
        pixels.clear();
    }

    Canvas* canvas = nullptr;
    SceneObject* stars = nullptr;
    ParticleSystem* system = nullptr;
    UIParticles* particles = nullptr;
    std::vector<Color32> pixels;
};

TEST_F(CanvasParticles, EachIsDrawnAtItsPlaceBetweenTheWidgetsBeforeAndAfterIt) {
    Star({-100, 50});
    Star({130, -40}); // under the green widget, which comes after the stars
    Redraw();
    EXPECT_EQ(At(100, 200), Red) << "a star over the backdrop";
    EXPECT_EQ(At(108, 200), Red) << "ten units to its side is still inside its square of twenty";
    EXPECT_EQ(At(113, 200), Blue) << "and past it the backdrop";
    EXPECT_EQ(At(330, 110), Green) << "the widget after the stars covers them";
    EXPECT_EQ(At(200, 150), Blue);
    EXPECT_EQ(particles->raycastTarget, false) << "stars take no touch";
}

TEST_F(CanvasParticles, TheyTurnWithTheirObjectAndTakeTheGraphicsTint) {
    Star({-100, 50});
    stars->GetTransform().SetLocalEulerAngles({0, 0, 90});
    particles->color = Color{1, 1, 1, 0.5f};
    Redraw();
    const Color32 turned = At(150, 50); // (-100, 50) a quarter turn round: (-50, -100)
    EXPECT_NEAR(turned.r, 128, 2) << "half of the red over the blue";
    EXPECT_NEAR(turned.b, 127, 2);
    EXPECT_EQ(At(100, 200), Blue) << "nothing is left where it was before the turn";
}

TEST_F(CanvasParticles, NoneIsDrawnWhileTheCanvasOrTheGraphicIsOff) {
    Star({-100, 50});
    canvas->SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(100, 200), Black);
    canvas->SetEnabled(true);
    particles->SetEnabled(false);
    Redraw();
    EXPECT_EQ(At(100, 200), Blue);
    particles->SetEnabled(true);
    system->Clear();
    Redraw();
    EXPECT_EQ(At(100, 200), Blue) << "a cleared system draws nothing";
}

} // namespace
} // namespace Mirrowen::Engine
