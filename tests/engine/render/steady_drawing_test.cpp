// Once a room has been drawn a while, drawing it again allocates nothing, also when a picture in it is switched on and
// off now and then, or a carried thing passes in front of and behind the pictures it crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// A camera of 16 x 9 world units over a row of props, each in a sorting group of its own and drawn from one of three
// pictures, so that the list holds many batches, and another camera over the room's right half. The row is 64 quads:
// a list that grew quad by quad to hold them is full, and one more quad is more than it has room for.
struct SteadyDrawing : Testing::WorldTest {
    SteadyDrawing() {
        auto& c = Make("Camera");
        c.GetTransform().SetPosition({0, 0, -10});
        Camera& main = c.Add<Camera>();
        main.orthographicSize = 4.5f;
        auto& s = Make("Side camera");
        s.GetTransform().SetPosition({4, 0, -10});
        Camera& side = s.Add<Camera>();
        side.orthographicSize = 2;
        side.depth = 1;
        side.rect = {0.6f, 0.6f, 0.4f, 0.4f};
        for (const Color32 c : {Color32{200, 40, 40, 255}, Color32{40, 40, 200, 255}, Color32{40, 160, 40, 255}})
            pictures.push_back(Picture(c));
        for (int i = 0; i < 16; ++i) {
            auto& prop = Make("Prop " + std::to_string(i));
            prop.GetTransform().SetPosition({-7.5f + 1.f * static_cast<float>(i), -1.f + (i % 3) * 0.8f, 0});
            groups.push_back(&prop.Add<SortingGroup>());
            groups.back()->SetSortingOrder(2 * i);
            for (int part = 0; part < 4; ++part) {
                auto& o = Make("Part", &prop);
                o.GetTransform().SetLocalPosition({0, 0.25f * static_cast<float>(part), 0});
                auto& r = o.Add<SpriteRenderer>();
                r.SetSprite(pictures[(i + part) % pictures.size()]);
                r.SetSortingOrder(part);
            }
        }
        target = RenderTarget::Create(320, 180);
    }

    Ref<Sprite> Picture(Color32 c) {
        auto* t = Texture::Create(32, 32);
        t->SetPixels(std::vector<Color32>(32 * 32, c));
        t->Apply();
        return Sprite::Create(t, {0, 0, 32, 32}, {0.5f, 0.5f}, 32);
    }

    // A frame of the world and of every camera; what its drawing allocates is added to `drawing`.
    void Frame() {
        Frames(1);
        const Testing::AllocationWatch watch;
        Graphics::RenderAllCameras(*target);
        drawing += watch.Count();
    }

    std::vector<Ref<Sprite>> pictures;
    std::vector<SortingGroup*> groups;
    Ref<RenderTarget> target;
    std::uint64_t drawing = 0;
};

// An eyelid over a prop, switched on for a few frames now and then, as a blink is: the room it takes in the lists was
// there before its first blink.
TEST_F(SteadyDrawing, APictureSwitchedOnAndOffAllocatesNothing) {
    if (!Graphics::Available())
        GTEST_SKIP() << "no drawing context";
    auto& lid = Make("Eyelid", &Find("Prop 9"));
    lid.GetTransform().SetLocalPosition({0.1f, 0.5f, 0});
    auto& eyelid = lid.Add<SpriteRenderer>();
    eyelid.SetSprite(pictures[2]);
    eyelid.SetSortingOrder(5);
    eyelid.SetEnabled(false);
    const auto blinks = [&](int count) {
        for (int blink = 0; blink < count; ++blink) {
            for (int frame = 0; frame < 14; ++frame) {
                eyelid.SetEnabled(frame >= 10);
                Frame();
            }
        }
        eyelid.SetEnabled(false);
        Frame();
    };
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    Testing::NoteDrawingDriver();
    drawing = 0;
    blinks(20);
    Graphics::Finish();
    EXPECT_EQ(drawing, 0u) << "allocations in the drawing of 20 blinks";
}

// A carried thing drawn in a group of its own crosses the row of props, back and forth: over each prop it takes the
// order just in front of it, so that it comes before some and after others as it goes, and the batches around it are
// cut and joined. Held still over one prop a while, it then crosses the row both ways without allocating.
TEST_F(SteadyDrawing, AThingCarriedAcrossPicturesAllocatesNothing) {
    if (!Graphics::Available())
        GTEST_SKIP() << "no drawing context";
    auto& doll = Make("Doll");
    SortingGroup& group = doll.Add<SortingGroup>();
    for (int part = 0; part < 4; ++part) {
        auto& o = Make("Doll part", &doll);
        o.GetTransform().SetLocalPosition({0.2f * static_cast<float>(part % 2), 0.4f * static_cast<float>(part), 0});
        auto& r = o.Add<SpriteRenderer>();
        r.SetSprite(pictures[part % 2 ? 0 : 1]);
        r.SetSortingOrder(part);
    }
    const auto cross = [&](int times) {
        for (int pass = 0; pass < times; ++pass)
            for (int step = 0; step <= 160; ++step) {
                const float t = static_cast<float>(pass % 2 ? 160 - step : step) / 160.f;
                const float x = -8.f + 16.f * t;
                doll.GetTransform().SetPosition({x, -0.5f, 0});
                const int under = static_cast<int>(x + 8.f);
                group.SetSortingOrder(2 * std::clamp(under, 0, 15) + 1);
                Frame();
            }
    };
    doll.GetTransform().SetPosition({-7.5f, -0.5f, 0});
    group.SetSortingOrder(1);
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    Testing::NoteDrawingDriver();
    drawing = 0;
    cross(2);
    Graphics::Finish();
    EXPECT_EQ(drawing, 0u) << "allocations in the drawing of two crossings";
}

// Pastries put out one by one on a shelf out of view, while a prop's sorting group is switched off and on (as a doll's
// is when it goes into a socket and out): each drawing then collects the live renderers again, one more each time,
// into sets that keep room ahead, and do not grow renderer by renderer.
TEST_F(SteadyDrawing, RenderersJoiningBetweenCollectionsAllocateNothing) {
    if (!Graphics::Available())
        GTEST_SKIP() << "no drawing context";
    std::vector<SpriteRenderer*> pastries;
    for (int i = 0; i < 16; ++i) {
        auto& o = Make("Pastry");
        o.GetTransform().SetPosition({-6.f + 0.7f * static_cast<float>(i), 6.f, 0});
        SpriteRenderer& r = o.Add<SpriteRenderer>();
        r.SetSprite(pictures[i % pictures.size()]);
        r.SetEnabled(false);
        pastries.push_back(&r);
    }
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    Testing::NoteDrawingDriver();
    drawing = 0;
    for (SpriteRenderer* pastry : pastries) {
        pastry->SetEnabled(true);
        groups[3]->SetEnabled(!groups[3]->Enabled());
        Frame();
    }
    Graphics::Finish();
    EXPECT_EQ(drawing, 0u) << "allocations in the drawing of 16 pastries put out";
}

} // namespace
} // namespace Mirrowen::Engine
