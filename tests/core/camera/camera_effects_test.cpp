// The camera's transition under real frames, drawn off screen and read back: the frozen picture, its fade or
// darkening over the live view, its growth, and the overlays it hides meanwhile.
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera/camera_fixture.hpp"
#include "core/camera/mw_camera_effects.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Rect;

// The same 16:9 shape as the 1280 x 720 screen the fixture sets, at an eighth of its size each
// way.
constexpr int W = 160, H = 90;
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Starts the game and moves it to the Kitchen, because a request made in the start room, the Hall,
// is ignored. The panels are placed once from the view as it stands there, so the pixel checks
// hold only while the camera stays put.
struct CameraEffects : CameraTest {
    CameraEffects() {
        StartGame();
        target = Engine::RenderTarget::Create(W, H);
        view->targetTexture = target;
        camera->GoToRoom("Kitchen", 0.5f, 0);
        Frames(1);
        effects = &view->Owner().Add<MWCameraEffects>();
        effects->fadeComplete = [this] { ++completed; };
        // A wall over the whole view, and a stripe over its right quarter.
        const Rect r = view->WorldRect();
        wall = &Panel("Wall", {r.x + r.width / 2, r.y + r.height / 2}, {r.width * 2, r.height * 2}, 0);
        // Centred at 0.75 + 0.5 = 1.25 view widths and one width wide, it spans 0.75 to 1.75, so
        // its left edge is a line in the picture whose growth can be measured. Its order of 1 puts
        // it over the wall's 0.
        stripe =
            &Panel("Stripe", {r.x + 0.75f * r.width + r.width / 2, r.y + r.height / 2}, {r.width, r.height * 2}, 1);
        Paint(Red, Green);
        Frames(1);
    }

    // The sprite is one white texel, made on the first call and shared; it spans one world unit,
    // so the scale is the panel's size and SetColor alone decides its colour.
    Engine::SpriteRenderer& Panel(std::string name, Vec2 at, Vec2 size, int order) {
        if (!white) {
            auto* t = Engine::Texture::Create(1, 1);
            t->SetPixels(std::vector<Color32>{{255, 255, 255, 255}});
            t->Apply();
            white = Engine::Sprite::Create(t, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
        }
        auto& o = Make(std::move(name));
        o.GetTransform().SetPosition({at.x, at.y, 0});
        o.GetTransform().SetLocalScale({size.x, size.y, 1});
        auto& r = o.Add<Engine::SpriteRenderer>();
        r.SetSprite(white);
        r.SetSortingOrder(order);
        return r;
    }
    void Paint(Color wallColour, Color stripeColour) {
        wall->SetColor(wallColour);
        stripe->SetColor(stripeColour);
    }
    // One drawn frame after one game frame, as the window draws; returns the opacity the effect should now have.
    float Frame(float o) {
        Frames(1);
        Engine::Graphics::RenderCamera(*view, *target);
        pixels = target->ReadPixels();
        if (o > 0)
            o -= (1.f / 60) / 5;
        return o <= 0 ? 0 : o / (1 + (1 - o) / 10);
    }
    // Takes fractions of the view, not pixels, and reads the picture the last Frame left. The
    // clamp keeps 1.0 inside: 1.0 * 160 = 160 becomes column 159.
    Color At(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx * W), 0, W - 1),
                  y = std::clamp(static_cast<int>(fy * H), 0, H - 1);
        return pixels[static_cast<std::size_t>(y) * W + x].ToColor();
    }
    // Allows four steps of an 8-bit channel for rounding in blending and read-back. Alpha is not
    // compared.
    static void ExpectColour(Color got, Color want, const std::string& what) {
        constexpr float tolerance = 4 / 255.f;
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }
    // Ordinary blending of `over` at `alpha` on an opaque `under`: red on blue at 0.4 gives (0.4,
    // 0, 0.6).
    static Color Mix(Color over, Color under, float alpha) {
        return {over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha),
                over.b * alpha + under.b * (1 - alpha), 1};
    }

    Ref<Engine::RenderTarget> target;
    MWCameraEffects* effects = nullptr;
    Engine::SpriteRenderer *wall = nullptr, *stripe = nullptr;
    Ref<Engine::Sprite> white;
    std::vector<Color32> pixels;
    int completed = 0;
};

TEST_F(CameraEffects, TheNextDrawnPictureIsFrozenAndFadesOutOverTheLiveViewWhileItGrows) {
    MWCameraEffects::BeginTransition();
    EXPECT_FALSE(MWCameraEffects::IsTransitioning()) << "the picture waits for the next drawn frame";
    EXPECT_FALSE(effects->TempTexture());
    Paint(Red, Green); // as it stands when drawn, not when asked for
    // This one frame both takes the picture and makes the first step of the fade, so the expected
    // opacity is already a little under 1.
    float o = Frame(1);
    EXPECT_TRUE(MWCameraEffects::IsTransitioning());
    ASSERT_TRUE(effects->TempTexture());
    EXPECT_NEAR(effects->Opacity(), o, 1e-6f);
    // Draws again without a game frame in between: the fade must advance with the game's frames,
    // not with the number of drawings.
    Engine::Graphics::RenderCamera(*view, *target);
    EXPECT_NEAR(effects->Opacity(), o, 1e-6f) << "a second drawing in one frame (a shot) shows the same moment";

    Paint(Blue, Blue); // the live view changes under the frozen picture
    int frames = 1;
    bool checkedMiddle = false;
    // The cap ends the loop if a transition never finishes; the frame count below then fails.
    while (MWCameraEffects::IsTransitioning() && frames < 200) {
        o = Frame(o);
        ++frames;
        // On the closing frame the expected value is 0 while the effect has already put its
        // opacity back to 1, so the two are not compared.
        if (o > 0) {
            EXPECT_NEAR(effects->Opacity(), o, 1e-5f) << frames;
        }
        if (!checkedMiddle && o < 0.5f) {
            checkedMiddle = true;
            // The picture spans k..K of the view: the stripe's edge, at 0.75 of it, has moved outwards.
            const float k = -(1 - o) / 5, K = 1 + (1 - o) / 5, edge = k + 0.75f * (K - k);
            // The edge has moved by (1 - o) / 10, about 0.05 when o is just under a half: k =
            // -0.1, K = 1.1, edge = 0.8. A shift above 0.04 puts the sample at edge - 0.03 beyond
            // 0.75, where a picture that had not grown would show green instead of red.
            ASSERT_GT(edge - 0.75f, 0.04f);
            ExpectColour(At(0.5f, 0.5f), Mix(Red, Blue, o), "the middle: the frozen wall over the live view");
            ExpectColour(At(edge - 0.03f, 0.5f), Mix(Red, Blue, o), "just inside the grown stripe's edge");
            ExpectColour(At(edge + 0.03f, 0.5f), Mix(Green, Blue, o), "just past it");
        }
    }
    EXPECT_TRUE(checkedMiddle);
    // The constant step alone would need 300 frames; the division, which bites hardest around the
    // middle of the fade, brings it down to about 66.
    EXPECT_NEAR(frames, 66, 3) << "about 1.1 s at 60 frames a second";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effects->TempTexture()) << "released at the end";
    EXPECT_EQ(effects->Opacity(), 1);
    ExpectColour(At(0.5f, 0.5f), Blue, "the last frame shows the live view");
    Frame(1);
    ExpectColour(At(0.9f, 0.5f), Blue, "and so does the next");
    EXPECT_EQ(completed, 1);
}

// The live view is painted blue, yet the expected mixes contain only the frozen colour and black,
// so blue showing through at either point fails. The stripe's edge grows to 0.85 at most, which
// leaves the sample at 0.98 on the stripe throughout.
TEST_F(CameraEffects, WithoutTransparencyThePictureHidesTheLiveViewAndDarkensToBlack) {
    MWCameraEffects::BeginTransition(false);
    float o = Frame(1);
    Paint(Blue, Blue);
    int frames = 1;
    while (MWCameraEffects::IsTransitioning() && frames < 200) {
        const float before = o;
        o = Frame(o);
        ++frames;
        const std::string when = "frame " + std::to_string(frames);
        if (o > 0) {
            ExpectColour(At(0.5f, 0.5f), Mix(Red, Color::Black(), o), when + ", the middle");
            ExpectColour(At(0.98f, 0.5f), Mix(Green, Color::Black(), o), when + ", the stripe");
        } else {
            ExpectColour(At(0.5f, 0.5f), Color::Black(), "the last frame is black");
            // The frame before still had some opacity, so the black frame comes directly after the
            // last visible one and is not repeated.
            EXPECT_GT(before, 0);
        }
    }
    EXPECT_EQ(completed, 1);
    Frame(1);
    ExpectColour(At(0.5f, 0.5f), Blue, "then the live view");
}

// Three refusals in turn. Each is followed by a drawn frame, since a request takes effect only at
// a drawing and checking straight after it would prove nothing.
TEST_F(CameraEffects, ARequestInTheStartRoomWithoutAnInstanceOrDuringATransitionDoesNothing) {
    MWCameraEffects::BeginTransition();
    float o = Frame(1);
    o = Frame(o);
    // Asks for the other mode, so a request wrongly accepted would show both in useTransparency
    // and in an opacity back near 1.
    MWCameraEffects::BeginTransition(false);
    o = Frame(o);
    EXPECT_TRUE(effects->useTransparency) << "a request while running is ignored";
    EXPECT_NEAR(effects->Opacity(), o, 1e-5f) << "and does not start it over";
    while (MWCameraEffects::IsTransitioning())
        Frame(0);

    camera->GoToRoom("Hall", 0.5f, 0);
    MWCameraEffects::BeginTransition();
    Frame(1);
    EXPECT_FALSE(MWCameraEffects::IsTransitioning()) << "the start room";
    EXPECT_FALSE(effects->TempTexture());

    camera->GoToRoom("Kitchen", 0.5f, 0);
    // Back in the Kitchen first, so that the missing instance is the only thing left to stop the
    // request.
    Engine::DestroyImmediate(*effects);
    MWCameraEffects::BeginTransition();
    Frame(1);
    EXPECT_FALSE(MWCameraEffects::Instance());
    EXPECT_FALSE(MWCameraEffects::IsTransitioning());
    // Only the first transition ran to its end.
    EXPECT_EQ(completed, 1);
}

TEST_F(CameraEffects, OtherOverlaysAreHiddenWhileItRunsAndThoseAlreadyHiddenStaySo) {
    // `enabled` counts only together with `canvas`; an overlay without a canvas ignores it. The
    // hit tester is left as created, switched on.
    auto overlay = [&](std::string name, bool canvas, bool enabled) -> MWUserInterface& {
        auto& o = Make(std::move(name));
        if (canvas) {
            o.Add<Engine::Canvas>().SetEnabled(enabled);
            o.Add<Engine::CanvasHitTester>();
        }
        return o.Add<MWUserInterface>();
    };
    MWUserInterface& plain = overlay("Plain", false, true);
    MWUserInterface& shown = overlay("Shown", true, true);
    MWUserInterface& hidden = overlay("Hidden", true, false);
    // Reads back the two ways of hiding: an overlay without a canvas has its whole object
    // deactivated, one with a canvas keeps its object and loses canvas and touches.
    auto state = [](MWUserInterface& ui) {
        const Ref<Engine::Canvas> c = ui.Get<Engine::Canvas>();
        if (!c)
            return std::string(ui.Owner().ActiveSelf() ? "active" : "inactive");
        return std::string(c->Enabled() ? "canvas on" : "canvas off") +
               (c->Get<Engine::CanvasHitTester>()->Enabled() ? ", touches on" : ", touches off");
    };
    using Strings = std::vector<std::string>;
    auto all = [&] { return Strings{state(plain), state(shown), state(hidden)}; };
    const Strings before = all();

    MWCameraEffects::BeginTransition();
    EXPECT_EQ(all(), before) << "nothing is hidden before the picture is taken";
    float o = Frame(1);
    // The overlay that was already off keeps its touches on, which shows that it was passed over
    // and not hidden a second time.
    EXPECT_EQ(all(), (Strings{"inactive", "canvas off, touches off", "canvas off, touches on"}));
    while (MWCameraEffects::IsTransitioning())
        o = Frame(o);
    EXPECT_EQ(all(), before);

    // Called directly, without a transition: the overlay passed in is spared, the others are
    // hidden as before.
    effects->HideOtherUI(&shown);
    EXPECT_EQ(all(), (Strings{"inactive", "canvas on, touches on", "canvas off, touches on"})) << "its own overlay";
    effects->ShowOtherUI();
    EXPECT_EQ(all(), before);

    MWCameraEffects::BeginTransition();
    Frame(1);
    // Without this the last check could pass simply because nothing had been hidden.
    ASSERT_NE(all(), before);
    Engine::DestroyImmediate(*effects);
    EXPECT_EQ(all(), before) << "a transition cut short shows them again";
}

} // namespace
} // namespace Mirrowen::Core::Testing
