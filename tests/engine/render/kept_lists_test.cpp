// A camera's list written over from its last one must be the list built afresh, whatever changed between the two.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include "engine/animation/animation_file.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/json.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/widget_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Two groups of three sprites and a sliced panel, in a camera of 4 x 4 world units around the origin.
struct KeptLists : Testing::WorldTest {
    KeptLists() {
        auto& c = Make("Camera");
        c.GetTransform().SetPosition({0, 0, -10});
        camera = &c.Add<Camera>();
        camera->orthographicSize = 2;
        camera->SetTargetSizeOverride(100, 100);
        red = Picture({255, 0, 0, 255});
        blue = Picture({0, 0, 255, 255});
        for (int g = 0; g < 2; ++g) {
            auto& group = Make("Group");
            groups[g] = &group.Add<SortingGroup>();
            groups[g]->SetSortingOrder(g);
            for (int i = 0; i < 3; ++i) {
                auto& o = Make("Toy", &group);
                o.GetTransform().SetPosition({-1.5f + static_cast<float>(i), -1.f + static_cast<float>(g), 0});
                toys[g * 3 + i] = &o.Add<SpriteRenderer>();
                toys[g * 3 + i]->SetSprite(i % 2 ? blue : red);
                toys[g * 3 + i]->SetSortingOrder(i);
            }
        }
        auto& p = Make("Panel");
        p.GetTransform().SetPosition({1, 1, 0});
        panel = &p.Add<SpriteRenderer>();
        panel->SetSprite(Sprite::Create(red->GetTexture(), {0, 0, 64, 64}, {0.5f, 0.5f}, 64, {8, 8, 8, 8}));
        panel->SetDrawMode(SpriteDrawMode::Sliced);
        panel->SetSize({1.5f, 0.5f});
        panel->SetSortingOrder(5);
    }

    Ref<Sprite> Picture(Color32 c) {
        auto* t = Texture::Create(64, 64);
        t->SetPixels(std::vector<Color32>(64 * 64, c));
        return Sprite::Create(t, {0, 0, 64, 64}, {0.5f, 0.5f}, 64);
    }

    // A mask over the upper toys, which show inside it; drawn twice, so that the second drawing takes the first's list.
    void Masked() {
        auto& o = Make("Mask");
        o.GetTransform().SetPosition({0, 0.5f, 0});
        mask = &o.Add<SpriteMask>();
        mask->sprite = red;
        for (int i = 3; i < 6; ++i)
            toys[i]->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        Drawn();
        Drawn();
    }

    // A frame of the world, in which behaviours and animators run.
    void Frame() { Frames(1); }
    using WorldTest::Frames;
    using WorldTest::Make;

    // The camera's list as the drawing makes it, from what the last drawing kept.
    const DrawList& Drawn() {
        live.CollectIfChanged();
        VisibleTo(*camera, live.masks, masks);
        return BuildCameraList(*camera, live, masks);
    }

    // The list of what a camera sees, sorted and built afresh.
    DrawList Fresh() { return Fresh(*camera); }
    static DrawList Fresh(const Camera& c) {
        DrawList list;
        std::vector<Renderer*> shownMasks;
        Graphics::VisibleMasks(c, shownMasks);
        BuildDrawList(Graphics::ResolvedOrder(c), shownMasks, c.WorldRect(), list);
        return list;
    }

    static void ExpectSame(const DrawList& drawn, const DrawList& fresh, const char* what) {
        ASSERT_EQ(drawn.vertices.size(), fresh.vertices.size()) << what;
        ASSERT_EQ(drawn.indices, fresh.indices) << what;
        ASSERT_EQ(drawn.batches.size(), fresh.batches.size()) << what;
        for (std::size_t i = 0; i < drawn.vertices.size(); ++i)
            EXPECT_EQ(std::memcmp(&drawn.vertices[i], &fresh.vertices[i], sizeof(Vertex)), 0)
                << what << ": vertex " << i;
        for (std::size_t i = 0; i < drawn.batches.size(); ++i) {
            const DrawBatch &a = drawn.batches[i], &b = fresh.batches[i];
            EXPECT_TRUE(a.kind == b.kind && a.texture == b.texture && a.material == b.material &&
                        a.overrides == b.overrides && a.stencil == b.stencil && a.first == b.first &&
                        a.count == b.count)
                << what << ": batch " << i;
        }
    }

    // What the walk of a kept list reads of a record it knows (StandingBounds) is what the record holds, of the
    // renderer in its place, and the transform it reads of a quad the list showed is its renderer's. How many it knows.
    std::size_t ExpectCopiesAreTheirRecords(const char* what) const {
        for (const KeptView& v : live.views)
            for (const KeptShown& e : v.shown) {
                const bool itsOwn =
                    e.place < live.drawnSorted.size() && e.transform == &live.drawnSorted[e.place]->GetTransform();
                EXPECT_TRUE(!e.quad || itsOwn) << what << ": shown at place " << e.place;
            }
        EXPECT_EQ(live.drawnStanding.size(), live.drawnBounds.size()) << what;
        std::size_t known = 0;
        for (std::size_t i = 0; i < live.drawnStanding.size() && i < live.drawnBounds.size(); ++i) {
            const StandingBounds& h = live.drawnStanding[i];
            if (!h.known)
                continue;
            ++known;
            const KeptBounds& k = live.drawnBounds[i];
            const Vec3 min = k.bounds.Min(), max = k.bounds.Max();
            EXPECT_TRUE(k.of == live.drawnSorted[i] && k.sprite) << what << ": place " << i;
            EXPECT_TRUE(h.slot == k.slot && h.version == k.version && h.settings == k.settings && h.layer == k.layer &&
                        h.moving == k.moving && h.minX == min.x && h.minY == min.y && h.maxX == max.x &&
                        h.maxY == max.y)
                << what << ": place " << i;
        }
        return known;
    }

    Camera* camera;
    LiveRenderers live;
    std::vector<Renderer*> masks;
    Ref<Sprite> red, blue;
    SortingGroup* groups[2];
    SpriteRenderer* toys[6];
    SpriteRenderer* panel;
    SpriteMask* mask = nullptr;
};

// A change between two drawings, and whether the drawing can take its last list and write the change over it.
struct Change {
    const char* what;
    void (*change)(KeptLists&);
    bool writtenOver;
};

struct WrittenOver : KeptLists, ::testing::WithParamInterface<Change> {};

const Change changes[] = {
    {"nothing changed", [](KeptLists&) {}, true},
    {"a toy moved",
     [](KeptLists& t) {
         t.toys[1]->GetTransform().SetPosition({-0.3f, -0.8f, 0});
     },
     true},
    {"a flipped toy moved",
     [](KeptLists& t) {
         t.toys[2]->SetFlipX(true);
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, 0});
     },
     true},
    {"every toy of a group moved with it",
     [](KeptLists& t) {
         t.groups[0]->GetTransform().SetPosition({0.25f, 0.1f, 0});
     },
     true},
    {"a group moved while a toy of it changed colour",
     [](KeptLists& t) {
         t.groups[1]->GetTransform().SetPosition({0.2f, 0.1f, 0});
         t.toys[4]->SetColor({0, 1, 0, 1});
     },
     true},
    // The view is 4 units wide around the origin, a toy 1 unit: near an edge only the box kept tells what shows.
    {"a toy moved against the view's edge",
     [](KeptLists& t) {
         t.toys[2]->GetTransform().SetPosition({1.5f, -1, 0});
     },
     true},
    {"a toy moved to touch the view's edge from outside",
     [](KeptLists& t) {
         t.toys[2]->GetTransform().SetPosition({2.5f, -1, 0});
     },
     true},
    {"a toy moved, then stood for a drawing",
     [](KeptLists& t) {
         t.toys[1]->GetTransform().SetPosition({-0.3f, -0.8f, 0});
         t.Drawn();
         t.Drawn();
     },
     true},
    // What the drawing reads of a transform that stands is its entry in the table of versions.
    {"a toy moved again after its pose was read",
     [](KeptLists& t) {
         t.toys[1]->GetTransform().SetPosition({-0.3f, -0.8f, 0});
         t.toys[1]->GetTransform().Position();
         t.toys[1]->GetTransform().SetPosition({-0.2f, -0.7f, 0});
     },
     true},
    {"a toy moved after a drawing saw it move",
     [](KeptLists& t) {
         t.toys[1]->GetTransform().SetPosition({-0.3f, -0.8f, 0});
         t.Drawn();
         t.toys[1]->GetTransform().SetPosition({-0.2f, -0.7f, 0});
     },
     true},
    // A toy that keeps moving is read from what the list showed of it, not from its record.
    {"a moving toy moved against the view's edge",
     [](KeptLists& t) {
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, 0});
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({1.5f, -1, 0});
     },
     true},
    {"a moving toy moved out of view",
     [](KeptLists& t) {
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, 0});
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({9, -1, 0});
     },
     true},
    {"a moving flipped toy moved",
     [](KeptLists& t) {
         t.toys[2]->SetFlipY(true);
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, 0});
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({0.6f, -0.8f, 0});
     },
     true},
    {"a moving toy moved in front of the others",
     [](KeptLists& t) {
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, 0});
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({0.7f, -0.9f, -1});
     },
     false},
    {"a toy went to another parent with its local pose",
     [](KeptLists& t) { t.toys[1]->GetTransform().SetParent(&t.toys[0]->GetTransform(), false); }, false},
    {"a toy went with the other group",
     [](KeptLists& t) { t.toys[1]->GetTransform().SetParent(&t.groups[1]->GetTransform()); }, false},
    {"a toy was destroyed and another made on its transform's slot",
     [](KeptLists& t) {
         DestroyImmediate(t.toys[1]->Owner());
         t.Frames(3); // its memory and its slot go
         auto& o = t.Make("Toy", &t.groups[0]->Owner());
         o.GetTransform().SetPosition({0.5f, -1, 0});
         t.toys[1] = &o.Add<SpriteRenderer>();
         t.toys[1]->SetSprite(t.blue);
         t.toys[1]->SetSortingOrder(1);
     },
     false},
    {"a toy out of view moved and stayed out",
     [](KeptLists& t) {
         t.toys[0]->GetTransform().SetPosition({9, 0, 0});
         t.Drawn();
         t.Drawn();
         t.toys[0]->GetTransform().SetPosition({9, 1, 0});
     },
     true},
    {"a toy turned", [](KeptLists& t) { t.toys[4]->GetTransform().SetRotation(Quat::Euler(0, 0, 30)); }, true},
    {"a toy changed colour",
     [](KeptLists& t) {
         t.toys[3]->SetColor({1, 1, 1, 0.5f});
     },
     true},
    {"the panel grew",
     [](KeptLists& t) {
         t.panel->SetSize({2, 0.5f});
     },
     true},
    {"the panel moved",
     [](KeptLists& t) {
         t.panel->GetTransform().SetPosition({1, 0.5f, 0});
     },
     true},
    // A renderer that comes to show or stops showing is spliced into the list or out of it, while the others keep
    // their places.
    {"a toy moved out of view",
     [](KeptLists& t) {
         t.toys[0]->GetTransform().SetPosition({9, 0, 0});
     },
     true},
    {"a toy came into view",
     [](KeptLists& t) {
         t.toys[0]->GetTransform().SetPosition({9, 0, 0});
         t.Drawn();
         t.Drawn();
         t.toys[0]->GetTransform().SetPosition({0, 0, 0});
     },
     true},
    {"a toy came into view at another place in the order",
     [](KeptLists& t) {
         t.toys[0]->GetTransform().SetPosition({9, 0, 0});
         t.Drawn();
         t.toys[0]->SetSortingOrder(10);
         t.Drawn();
         t.toys[0]->GetTransform().SetPosition({0, 0, 0});
     },
     false},
    {"a toy moved in front of the others",
     [](KeptLists& t) {
         t.toys[0]->GetTransform().SetPosition({0, 0, -1});
     },
     false},
    {"a toy's order changed", [](KeptLists& t) { t.toys[2]->SetSortingOrder(-1); }, false},
    {"a group's order changed", [](KeptLists& t) { t.groups[1]->sortingOrder = -1; }, false},
    {"a group moved in depth after it moved at its depth",
     [](KeptLists& t) {
         t.groups[0]->GetTransform().SetPosition({0.25f, 0.1f, 0});
         t.Drawn();
         t.groups[0]->GetTransform().SetPosition({0.25f, 0.1f, -2});
     },
     false},
    {"a group moved in depth",
     [](KeptLists& t) {
         t.groups[0]->GetTransform().SetPosition({0, 0, -2});
     },
     false},
    {"a toy shows another sprite", [](KeptLists& t) { t.toys[0]->SetSpriteKeepingSize(t.blue); }, true},
    {"a toy was flipped", [](KeptLists& t) { t.toys[1]->SetFlipY(true); }, true},
    {"a toy shows another picture of the same texture",
     [](KeptLists& t) {
         t.toys[0]->SetSpriteKeepingSize(Sprite::Create(t.red->GetTexture(), {0, 0, 32, 48}, {0.2f, 0.5f}, 64));
     },
     true},
    {"a toy out of view shows another sprite",
     [](KeptLists& t) {
         t.toys[3]->GetTransform().SetPosition({9, 0, 0});
         t.Drawn();
         t.Drawn();
         t.toys[3]->SetSprite(t.blue);
     },
     true},
    // Drawn otherwise at the same place in the order, a toy is spliced in again where it was.
    {"a toy between two of another picture shows a sprite of theirs",
     [](KeptLists& t) { t.toys[1]->SetSpriteKeepingSize(t.red); }, true},
    {"the panel shows a sprite of another texture",
     [](KeptLists& t) {
         t.panel->SetSprite(Sprite::Create(t.blue->GetTexture(), {0, 0, 64, 64}, {0.5f, 0.5f}, 64, {8, 8, 8, 8}));
     },
     true},
    {"a toy inside the mask shows a sprite of another texture",
     [](KeptLists& t) {
         t.Masked();
         t.toys[5]->SetSpriteKeepingSize(t.blue);
     },
     false},
    {"a toy took a material of its own", [](KeptLists& t) { t.toys[1]->SetSharedMaterial(Material::Create()); }, true},
    {"a toy's material values were overridden", [](KeptLists& t) { t.toys[1]->Overrides().SetFloat(1, 0.5f); }, true},
    {"a toy's object went to a layer the camera does not draw",
     [](KeptLists& t) {
         t.camera->cullingMask = {~(1u << 3)};
         t.Drawn();
         t.toys[5]->Owner().SetLayer(3);
     },
     false},
    // Toys alternate red and blue, each group's in order, and the panel draws from the red texture: red, blue, red red,
    // blue, red and panel are the batches. Switched off, a toy's batch shrinks or goes and its neighbours join;
    // switched on again (later than the others, which weighs in its key), it joins the batch before or after or cuts
    // one in two.
    {"a toy was switched off", [](KeptLists& t) { t.toys[4]->SetEnabled(false); }, true},
    {"the first toy in the order was switched off", [](KeptLists& t) { t.toys[0]->SetEnabled(false); }, true},
    {"the panel, last in the order, was switched off", [](KeptLists& t) { t.panel->SetEnabled(false); }, true},
    {"a toy between two of the other picture was switched off", [](KeptLists& t) { t.toys[1]->SetEnabled(false); },
     true},
    {"a toy was switched off and on again before the drawing",
     [](KeptLists& t) {
         t.toys[2]->SetEnabled(false);
         t.toys[2]->SetEnabled(true);
     },
     true},
    {"a toy was switched on again into the batch before it",
     [](KeptLists& t) {
         t.toys[3]->SetEnabled(false);
         t.Drawn();
         t.toys[3]->SetEnabled(true);
     },
     true},
    {"a toy was switched on again into the batch after it",
     [](KeptLists& t) {
         t.toys[2]->SetEnabled(false);
         t.Drawn();
         t.toys[2]->SetEnabled(true);
     },
     true},
    {"a toy was switched on again in the middle of a batch of the other picture",
     [](KeptLists& t) {
         t.toys[1]->SetEnabled(false);
         t.Drawn();
         t.toys[1]->SetEnabled(true);
     },
     true},
    {"the first toy in the order was switched on again",
     [](KeptLists& t) {
         t.toys[0]->SetEnabled(false);
         t.Drawn();
         t.toys[0]->SetEnabled(true);
     },
     true},
    {"the panel was switched on again",
     [](KeptLists& t) {
         t.panel->SetEnabled(false);
         t.Drawn();
         t.panel->SetEnabled(true);
     },
     true},
    {"a toy was switched on again and moved",
     [](KeptLists& t) {
         t.toys[4]->SetEnabled(false);
         t.Drawn();
         t.toys[4]->SetEnabled(true);
         t.toys[4]->GetTransform().SetPosition({0.3f, 0.4f, 0});
         t.toys[4]->SetColor({0, 1, 0, 1});
     },
     true},
    {"a toy was switched off and another on",
     [](KeptLists& t) {
         t.toys[5]->SetEnabled(false);
         t.Drawn();
         t.toys[5]->SetEnabled(true);
         t.toys[0]->SetEnabled(false);
     },
     true},
    {"a toy was switched on again out of view",
     [](KeptLists& t) {
         t.toys[2]->SetEnabled(false);
         t.Drawn();
         t.toys[2]->GetTransform().SetPosition({9, 0, 0});
         t.toys[2]->SetEnabled(true);
     },
     true},
    {"a toy was switched on again at another place in the order",
     [](KeptLists& t) {
         t.toys[1]->SetEnabled(false);
         t.Drawn();
         t.toys[1]->SetSortingOrder(7);
         t.toys[1]->SetEnabled(true);
     },
     true},
    {"every toy was switched off",
     [](KeptLists& t) {
         for (SpriteRenderer* toy : t.toys)
             toy->SetEnabled(false);
     },
     true},
    {"a toy outside the mask was switched off and another on while the mask is drawn",
     [](KeptLists& t) {
         t.Masked();
         t.toys[0]->SetEnabled(false);
         t.Drawn();
         t.toys[0]->SetEnabled(true);
         t.toys[2]->SetEnabled(false);
     },
     true},
    {"a toy inside the mask was switched off",
     [](KeptLists& t) {
         t.Masked();
         t.toys[4]->SetEnabled(false);
     },
     false},
    {"a toy inside the mask was switched on again",
     [](KeptLists& t) {
         t.Masked();
         t.toys[4]->SetEnabled(false);
         t.Drawn();
         t.toys[4]->SetEnabled(true);
     },
     false},
    {"a picture moved to another texture",
     [](KeptLists& t) {
         auto* atlas = Texture::Create(128, 64);
         t.blue->MoveTo(atlas, {64, 0, 64, 64});
     },
     false},
    {"a picture's texture was resized", [](KeptLists& t) { t.red->GetTexture()->Reinitialize(32, 32); }, false},
    {"a picture was destroyed", [](KeptLists& t) { DestroyImmediate(*t.blue.Get()); }, false},
    {"a toy inside a mask moved while the mask stood",
     [](KeptLists& t) {
         t.Masked();
         t.toys[5]->GetTransform().SetPosition({0.4f, 0.6f, 0});
     },
     true},
    {"the mask moved",
     [](KeptLists& t) {
         t.Masked();
         t.mask->GetTransform().SetPosition({0.2f, 0, 0});
     },
     false},
    {"the camera moved",
     [](KeptLists& t) {
         t.camera->GetTransform().SetPosition({0.5f, 0, -10});
     },
     false},
    {"a toy's drawing mode changed",
     [](KeptLists& t) {
         t.toys[0]->SetDrawMode(SpriteDrawMode::Tiled);
         t.toys[0]->SetSize({0.5f, 0.5f});
     },
     true}, // Every setter counts in the renderer's settings version: a list written over where the renderer's
            // settings were
    // not read would keep what they drew before.
    {"a toy was flipped across", [](KeptLists& t) { t.toys[4]->SetFlipX(true); }, true},
    {"a toy faded", [](KeptLists& t) { t.toys[2]->SetAlpha(0.25f); }, true},
    {"a toy went to another sorting layer", [](KeptLists& t) { t.toys[1]->SetSortingLayerId(12345); }, false},
    {"a toy's mask interaction changed",
     [](KeptLists& t) {
         t.Masked();
         t.toys[0]->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
     },
     false},
    {"a toy's material was taken as its own", [](KeptLists& t) { t.toys[3]->OwnMaterial(); }, true},
    {"a toy was drawn sliced", [](KeptLists& t) { t.toys[5]->SetDrawMode(SpriteDrawMode::Sliced); }, true},
    // Writes through the registry count as the setters' do: a scene's values read into a renderer, and a clip's track.
    {"a toy's settings were read from text",
     [](KeptLists& t) { FromJson(R"({"flipY": true, "color": {"r": 0, "g": 1, "b": 0, "a": 1}})", *t.toys[1]); }, true},
    // The walk reads the renderers written from the log of them alone.
    {"a toy was written twice",
     [](KeptLists& t) {
         t.toys[3]->SetColor({0, 1, 0, 1});
         t.toys[3]->SetFlipX(true);
     },
     true},
    {"a toy faded again after a drawing",
     [](KeptLists& t) {
         t.toys[3]->SetAlpha(0.5f);
         t.Drawn();
         t.toys[3]->SetAlpha(0.25f);
     },
     true},
    {"a toy faded again after one before it left the order",
     [](KeptLists& t) {
         t.toys[5]->SetAlpha(0.5f);
         t.Drawn();
         t.toys[1]->SetEnabled(false);
         t.Drawn();
         t.toys[5]->SetAlpha(0.25f);
     },
     true},
    {"a toy faded while switched off, and again once on",
     [](KeptLists& t) {
         t.toys[3]->SetEnabled(false);
         t.toys[3]->SetAlpha(0.5f);
         t.Drawn();
         t.toys[3]->SetEnabled(true);
         t.Drawn();
         t.toys[3]->SetAlpha(0.25f);
     },
     true},
    {"a toy was written and destroyed",
     [](KeptLists& t) {
         t.toys[2]->SetColor({0, 1, 0, 1});
         t.toys[4]->SetFlipY(true);
         DestroyImmediate(t.toys[2]->Owner());
         t.Frames(3); // its memory goes
     },
     false},
    {"a toy faded among more renderers written than the log is followed for",
     [](KeptLists& t) {
         for (int i = 0; i < 40; ++i) {
             auto& o = t.Make("Away");
             o.SetActive(false);
             o.Add<SpriteRenderer>().SetColor({0, 0, 1, 1});
         }
         t.toys[4]->SetAlpha(0.5f);
     },
     true},
    {"a toy's colour was animated",
     [](KeptLists& t) {
         t.toys[4]->Owner().Add<Animator>().SetController(ReadAnimatorController(R"(
name: Fade
defaultState: fade
states:
  - name: fade
    clip:
      name: fade
      length: 1
      tracks: [{property: SpriteRenderer.color.g, keys: [[0, 0.2], [1, 0.8]]}]
)"));
         t.Frame();
         t.Drawn();
         t.Frame();
     },
     true},
};

TEST_P(WrittenOver, IsTheListBuiltAfresh) {
    const Change& c = GetParam();
    Drawn();
    Drawn(); // the second takes the first's list
    EXPECT_GT(ExpectCopiesAreTheirRecords("before the change"), 0u);
    c.change(*this);
    const std::uint64_t before = live.ViewOf(*camera).writtenOver;
    const DrawList& drawn = Drawn();
    ExpectSame(drawn, Fresh(), c.what);
    EXPECT_EQ(live.ViewOf(*camera).writtenOver != before, c.writtenOver);
    ExpectCopiesAreTheirRecords(c.what);
    ExpectSame(Drawn(), Fresh(), "and drawn once more");
    ExpectCopiesAreTheirRecords("and drawn once more");
}

INSTANTIATE_TEST_SUITE_P(KeptLists, WrittenOver, ::testing::ValuesIn(changes),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* p = info.param.what; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) {
                                     name +=
                                         upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
                                     upper = false;
                                 } else {
                                     upper = true;
                                 }
                             }
                             return name;
                         });

// Two cameras share what is kept of each renderer: one taking its list after the other drew a change finds the
// change too.
TEST_F(KeptLists, EachCameraWritesOverItsOwnList) {
    auto& o = Make("Second");
    o.GetTransform().SetPosition({0, 0, -10});
    Camera& second = o.Add<Camera>();
    second.orthographicSize = 2;
    second.SetTargetSizeOverride(100, 100);
    const auto drawnBy = [&](Camera& c) -> const DrawList& {
        live.CollectIfChanged();
        VisibleTo(c, live.masks, masks);
        return BuildCameraList(c, live, masks);
    };
    for (int i = 0; i < 2; ++i) {
        drawnBy(*camera);
        drawnBy(second);
    }
    toys[1]->GetTransform().SetPosition({0.2f, 0.3f, 0});
    toys[2]->SetColor({0, 1, 0, 1});
    drawnBy(*camera);
    ExpectSame(drawnBy(second), Fresh(), "the second camera");
    ExpectSame(drawnBy(*camera), Fresh(), "the first camera again");
    // Written after the first camera drew and before the second did, while nothing else changed: the first finds it
    // at its next drawing.
    toys[0]->SetFlipX(true);
    toys[4]->SetColor({1, 1, 0, 1});
    ExpectSame(drawnBy(second), Fresh(), "the second camera, after a flip");
    ExpectSame(drawnBy(*camera), Fresh(), "the first camera, after the flip");
    ExpectSame(drawnBy(second), Fresh(), "the second camera once more");
}

// Two cameras follow each other's splices: the first to show a toy switched on again puts it at its place in the
// renderers' kept order, and the other finds it there. Each list is written over and is the list built afresh,
// whichever camera draws first.
TEST_F(KeptLists, TwoCamerasSpliceTheSameToys) {
    auto& o = Make("Left");
    o.GetTransform().SetPosition({-1, 0, -10});
    Camera& left = o.Add<Camera>();
    left.orthographicSize = 1;
    left.SetTargetSizeOverride(100, 100);
    const auto drawnBy = [&](Camera& c) -> const DrawList& {
        live.CollectIfChanged();
        VisibleTo(c, live.masks, masks);
        return BuildCameraList(c, live, masks);
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leftFirst;
    };
    const std::vector<Step> steps = {
        {"the first toy was switched off", [&] { toys[0]->SetEnabled(false); }, false},
        {"the first toy was switched on again", [&] { toys[0]->SetEnabled(true); }, false},
        {"a toy both show was switched off", [&] { toys[1]->SetEnabled(false); }, true},
        {"the toy was switched on again", [&] { toys[1]->SetEnabled(true); }, true},
        {"a toy and the panel were switched off",
         [&] {
             toys[3]->SetEnabled(false);
             panel->SetEnabled(false);
         },
         false},
        {"they were switched on again, the other way round",
         [&] {
             panel->SetEnabled(true);
             toys[3]->SetEnabled(true);
         },
         true},
    };
    for (int i = 0; i < 2; ++i) {
        drawnBy(*camera);
        drawnBy(left);
    }
    for (const Step& k : steps) {
        SCOPED_TRACE(k.what);
        k.change();
        const std::uint64_t main = live.ViewOf(*camera).writtenOver, side = live.ViewOf(left).writtenOver;
        Camera& first = k.leftFirst ? left : *camera;
        Camera& second = k.leftFirst ? *camera : left;
        ExpectSame(drawnBy(first), Fresh(first), k.what);
        ExpectSame(drawnBy(second), Fresh(second), k.what);
        EXPECT_EQ(live.ViewOf(*camera).writtenOver, main + 1);
        EXPECT_EQ(live.ViewOf(left).writtenOver, side + 1);
        ExpectSame(drawnBy(*camera), Fresh(), "and drawn once more");
        ExpectSame(drawnBy(left), Fresh(left), "and drawn once more");
    }
}

// A camera of a layer nothing is on shows nothing without looking at the renderers, and shows what comes onto it: a
// renderer whose object is put on the layer, and one switched on there.
TEST_F(KeptLists, ACameraOfAnEmptyLayerShowsWhatComesOntoIt) {
    auto& o = Make("Interface");
    o.GetTransform().SetPosition({0, 0, -10});
    Camera& layered = o.Add<Camera>();
    layered.orthographicSize = 2;
    layered.SetTargetSizeOverride(100, 100);
    layered.cullingMask = {1u << 5};
    const auto drawnBy = [&](Camera& c) -> const DrawList& {
        live.CollectIfChanged();
        VisibleTo(c, live.masks, masks);
        return BuildCameraList(c, live, masks);
    };
    auto& lamp = Make("Lamp");
    lamp.SetLayer(5);
    SpriteRenderer& light = lamp.Add<SpriteRenderer>();
    light.SetSprite(blue);
    light.SetEnabled(false);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool shows;
    };
    const std::vector<Step> steps = {
        {"nothing is on its layer", [] {}, false},
        {"a toy went onto its layer", [&] { toys[2]->Owner().SetLayer(5); }, true},
        {"the toy went back", [&] { toys[2]->Owner().SetLayer(0); }, false},
        {"a lamp on its layer was switched on", [&] { light.SetEnabled(true); }, true},
        {"the lamp was switched off", [&] { light.SetEnabled(false); }, false},
    };
    for (const Step& k : steps) {
        k.change();
        drawnBy(*camera);
        const DrawList fresh = Fresh(layered);
        EXPECT_EQ(fresh.vertices.empty(), !k.shows) << k.what;
        ExpectSame(drawnBy(layered), fresh, k.what);
        ExpectSame(drawnBy(layered), fresh, k.what);
        ExpectSame(drawnBy(*camera), Fresh(), k.what);
    }
}

// The overlay's list written over is the list built afresh too: each change is laid out by a frame, then the list
// drawn from what the last drawing kept is compared with one that keeps nothing.
TEST_F(KeptLists, TheOverlayWrittenOverIsTheOverlayBuiltAfresh) {
    auto& c = Make("Canvas");
    c.Add<RectTransform>();
    Canvas& canvas = c.Add<Canvas>();
    canvas.mode = CanvasMode::Overlay;
    const auto widget = [&](std::string name, Vec2 at) -> Image& {
        auto& o = Make(std::move(name), &c);
        auto& r = o.Add<RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({40, 30});
        r.SetAnchoredPosition(at);
        Image& image = o.Add<Image>();
        image.sprite = red;
        return image;
    };
    Image& play = widget("Play", {20, 20});
    Image& back = widget("Back", {60, 20});
    const Rect pixels{0, 0, 100, 100};
    struct Case {
        const char* what;
        std::function<void()> change;
        bool writtenOver;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, true},
        {"a widget changed colour",
         [&] {
             play.color = {0, 1, 0, 0.5f};
         },
         true},
        {"a widget moved",
         [&] {
             back.Owner().Get<RectTransform>()->SetAnchoredPosition({70, 40});
         },
         true},
        {"a widget's fill shrank", [&] { play.SetFillAmount(0.5f); }, true},
        {"a widget moved behind its widget's back",
         [&] {
             play.GetTransform().SetLocalPosition({30, 50, 0});
         },
         true},
        {"a widget flattened",
         [&] {
             back.GetTransform().SetLocalScale({0, 1, 1});
         },
         false},
        // A widget found flattened is passed over while its transform's version stands.
        {"the flattened widget moved",
         [&] {
             back.Owner().Get<RectTransform>()->SetAnchoredPosition({65, 30});
         },
         true},
        {"a widget unflattened",
         [&] {
             back.GetTransform().SetLocalScale({1, 1, 1});
         },
         false},
        {"a widget put under another",
         [&] {
             auto& o = Make("Badge", &play.Owner());
             o.Add<RectTransform>().SetSizeDelta({10, 10});
             o.Add<Image>().sprite = blue;
         },
         false},
        {"the widget above it moved behind its widget's back",
         [&] {
             play.GetTransform().SetLocalPosition({40, 60, 0});
         },
         true},
        {"the widget above it turned",
         [&] {
             play.GetTransform().SetLocalEulerAngles({0, 0, 10});
         },
         true},
        {"the widget above it flattened",
         [&] {
             play.GetTransform().SetLocalScale({1, 0, 1});
         },
         false},
        {"the widget above it unflattened",
         [&] {
             play.GetTransform().SetLocalScale({1, 1, 1});
         },
         false},
        {"a widget shows another sprite", [&] { back.sprite = blue; }, false},
        {"a toy in the room was switched off", [&] { toys[4]->SetEnabled(false); }, true},
        {"a toy in the room was switched on again", [&] { toys[4]->SetEnabled(true); }, true},
        {"a widget was switched off", [&] { play.SetEnabled(false); }, false},
        {"a widget was switched on again", [&] { play.SetEnabled(true); }, false},
        {"a widget went behind the other", [&] { back.GetTransform().SetAsFirstSibling(); }, false},
        {"the canvas came to the front", [&] { canvas.sortingOrder = 10; }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Frames(1);
        live.CollectIfChanged();
        BuildOverlayList(live, pixels);
        const std::uint64_t before = live.overlayView.writtenOver;
        k.change();
        Frames(1);
        live.CollectIfChanged();
        const DrawList* drawn = BuildOverlayList(live, pixels);
        LiveRenderers fresh;
        fresh.CollectIfChanged();
        const DrawList* afresh = BuildOverlayList(fresh, pixels);
        ASSERT_EQ(drawn != nullptr, afresh != nullptr);
        if (drawn)
            ExpectSame(*drawn, *afresh, k.what);
        EXPECT_EQ(live.overlayView.writtenOver != before, k.writtenOver);
    }
}

// Collected again from the start (after a change of the drawing's structure, or more renderers joined or left than
// are followed one by one), the lists the cameras draw from are filled into the lists of the collection before last:
// each grows once, not renderer by renderer.
TEST_F(KeptLists, ACollectionAfreshGrowsEachListOnce) {
    for (int i = 0; i < 300; ++i)
        Make("Crowd").Add<SpriteRenderer>().SetSprite(red);
    live.Collect(); // the crowd joins: what is kept of it grows
    for (int round = 0; round < 2; ++round) {
        Make("Late").Add<SpriteRenderer>().SetSprite(blue);
        const Testing::AllocationWatch watch;
        live.Collect();
        EXPECT_LE(watch.Count(), 4u) << "collection " << round;
    }
}

// A world text in a camera's kept list keeps the quad it built there while what it is built from stands, each part
// read afresh: whatever changed, the list written over is the list built afresh, and the text builds its quad anew
// exactly when something it comes from changed.
TEST_F(KeptLists, AWorldTextsKeptQuadIsTheQuadBuiltAfresh) {
    Ref<Font> plain(Font::Create(Font::PlainPath()));
    auto& holder = Make("Board");
    auto& o = Make("Label", &holder);
    o.GetTransform().SetPosition({0.5f, -0.5f, 0});
    WorldText& text = o.Add<WorldText>();
    text.text = "25";
    text.fontSize = 30;
    text.SetSortingOrder(3);
    // A picture drawn again at another size, or another place in the order, has the list built afresh; the rest is
    // written over.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool kept;
        bool afresh = false;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, true},
        {"a toy moved",
         [&] {
             toys[0]->GetTransform().SetPosition({-1.2f, -0.8f, 0});
         },
         true},
        {"its text, written past any setter", [&] { text.text = "30"; }, false, true},
        {"its text, longer", [&] { text.text = "125"; }, false, true},
        {"its font", [&] { text.font = plain; }, false, true},
        {"its font destroyed", [&] { DestroyImmediate(*plain); }, false, true},
        {"no font again", [&] { text.font = {}; }, false, true},
        {"its font size", [&] { text.fontSize = 44; }, false, true},
        {"its style", [&] { text.fontStyle = FontStyle::Bold; }, false, true},
        {"its alignment", [&] { text.alignment = TextAlignment::Left; }, false},
        {"its character size", [&] { text.characterSize = 1.5f; }, false},
        {"its anchor", [&] { text.anchor = TextAnchor::LowerRight; }, false},
        {"its colour",
         [&] {
             text.color = {1, 0.5f, 0, 0.75f};
         },
         false},
        {"its depth", [&] { text.offsetZ = -0.25f; }, false},
        {"moved",
         [&] {
             o.GetTransform().SetLocalPosition({0.25f, -0.75f, 0});
         },
         false},
        {"turned",
         [&] {
             o.GetTransform().SetLocalEulerAngles({0, 0, 20});
         },
         false},
        {"what it hangs from scaled",
         [&] {
             holder.GetTransform().SetLocalScale({1.5f, 1.25f, 1});
         },
         false},
        {"measured elsewhere after a change",
         [&] {
             text.text = "7";
             (void)text.WorldBounds();
         },
         false, true},
        {"emptied and filled again",
         [&] {
             text.text.clear();
             Drawn();
             text.text = "7";
         },
         false, true},
        {"its sorting order", [&] { text.SetSortingOrder(4); }, true, true},
    };
    // What it builds is what a copy of it that keeps nothing builds, a picture of the same size.
    const auto sameAsACopy = [&](const char* what) {
        Geometry kept, afresh;
        text.BuildGeometry(kept);
        SceneObject* copy = SceneObject::Instantiate(o, o.GetTransform().Parent());
        copy->Get<WorldText>()->BuildGeometry(afresh);
        ASSERT_EQ(kept.vertices.size(), afresh.vertices.size()) << what;
        for (std::size_t i = 0; i < kept.vertices.size(); ++i)
            EXPECT_EQ(std::memcmp(&kept.vertices[i], &afresh.vertices[i], sizeof(Vertex)), 0) << what << ": " << i;
        ASSERT_TRUE(kept.GetTexture() && afresh.GetTexture()) << what;
        EXPECT_EQ(kept.GetTexture()->Width(), afresh.GetTexture()->Width()) << what;
        EXPECT_EQ(kept.GetTexture()->Height(), afresh.GetTexture()->Height()) << what;
        world.DestroyImmediate(*copy);
    };
    for (const Case& k : cases) {
        Drawn();
        const std::uint64_t before = text.KeptStamp();
        ASSERT_NE(before, 0u) << k.what;
        k.change();
        const KeptListCounts counts = CameraListCounts();
        ExpectSame(Drawn(), Fresh(), k.what);
        if (!k.afresh) {
            EXPECT_EQ(CameraListCounts().writtenOver, counts.writtenOver + 1) << k.what;
        }
        EXPECT_EQ(text.KeptStamp() == before, k.kept) << k.what;
        sameAsACopy(k.what);
    }
}

// A widget drawn in one quad keeps the corners it last built while what they are built from stands, each read afresh:
// whatever changed, what it builds is what a copy of it that keeps nothing builds, and it works its corners out anew
// exactly when something they come from changed.
TEST_F(KeptLists, AWidgetsKeptQuadIsTheQuadItsCopyBuilds) {
    auto& c = Make("Canvas");
    c.Add<RectTransform>();
    c.Add<Canvas>().mode = CanvasMode::Overlay;
    auto& g = Make("Group", &c);
    g.Add<RectTransform>();
    CanvasGroup& group = g.Add<CanvasGroup>();
    const auto widget = [&](std::string name, Vec2 at) -> SceneObject& {
        auto& o = Make(std::move(name), &g);
        auto& r = o.Add<RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({40, 30});
        r.SetAnchoredPosition(at);
        return o;
    };
    SceneObject& play = widget("Play", {20, 20});
    Image& image = play.Add<Image>();
    image.sprite = red;
    SceneObject& label = widget("Label", {60, 20});
    Text& text = label.Add<Text>();
    text.text = "Play";
    text.fontSize = 20;
    const auto built = [](const SceneObject& o) {
        Geometry geometry;
        o.Get<WidgetRenderer>()->BuildGeometry(geometry);
        return geometry;
    };
    const auto stamp = [](const SceneObject& o) { return o.Get<WidgetRenderer>()->KeptStamp(); };
    const auto sameAsACopy = [&](const SceneObject& o, const Geometry& kept, const char* what) {
        SceneObject* copy = SceneObject::Instantiate(o, o.GetTransform().Parent());
        const Geometry afresh = built(*copy);
        world.DestroyImmediate(*copy);
        ASSERT_EQ(kept.vertices.size(), afresh.vertices.size()) << what;
        EXPECT_EQ(kept.indices, afresh.indices) << what;
        for (std::size_t i = 0; i < kept.vertices.size(); ++i)
            EXPECT_EQ(std::memcmp(&kept.vertices[i], &afresh.vertices[i], sizeof(Vertex)), 0) << what << ": " << i;
        EXPECT_EQ(kept.GetTexture() != nullptr, afresh.GetTexture() != nullptr) << what;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool imageKept, textKept;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, true, true},
        {"its colour, written past any setter",
         [&] {
             image.color = {0, 1, 0, 0.5f};
         },
         false, true},
        {"the group above faded", [&] { group.alpha = 0.5f; }, false, false},
        {"its sprite", [&] { image.sprite = blue; }, false, true},
        {"its fill", [&] { image.SetFillAmount(0.5f); }, false, true},
        {"its text, written past any setter", [&] { text.text = "Stop"; }, true, false},
        {"moved by its widget",
         [&] {
             play.Get<RectTransform>()->SetAnchoredPosition({25, 40});
         },
         false, true},
        {"moved behind its widget's back",
         [&] {
             label.GetTransform().SetLocalPosition({10, 10, 0});
         },
         true, false},
        {"its size",
         [&] {
             label.Get<RectTransform>()->SetSizeDelta({80, 40});
         },
         true, false},
        {"the group above turned",
         [&] {
             g.GetTransform().SetLocalEulerAngles({0, 0, 10});
         },
         false, false},
        {"a clip rectangle above them", [&] { g.Add<ClipRect>(); }, false, false},
    };
    for (const Case& k : cases) {
        Frames(1);
        built(play);
        built(label);
        const std::uint64_t imageBefore = stamp(play), textBefore = stamp(label);
        k.change();
        Frames(1);
        const Geometry imageNow = built(play), textNow = built(label);
        EXPECT_EQ(stamp(play) == imageBefore, k.imageKept) << k.what;
        EXPECT_EQ(stamp(label) == textBefore, k.textKept) << k.what;
        EXPECT_FALSE(imageNow.vertices.empty()) << k.what;
        EXPECT_FALSE(textNow.vertices.empty()) << k.what;
        sameAsACopy(play, imageNow, k.what);
        sameAsACopy(label, textNow, k.what);
    }
    EXPECT_EQ(stamp(play), 0u); // under a clip, nothing is kept
}

} // namespace
} // namespace Mirrowen::Engine
