// The log of renderers whose settings were written holds each renderer written since a read once, whatever wrote it,
// and never a renderer that is gone.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/reflect/json.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct SettingsLogTest : Testing::WorldTest {
    SettingsLogTest() {
        for (SpriteRenderer*& r : lamps)
            r = &Make("Lamp").Add<SpriteRenderer>();
        from = Renderer::ReadSettingsLog();
    }

    // The log's entries since the fixture read it.
    std::vector<const Renderer*> Entries() const {
        std::span<Renderer* const> entries;
        EXPECT_TRUE(Renderer::SettingsLog(from, Renderer::ReadSettingsLog(), entries));
        return {entries.begin(), entries.end()};
    }

    using WorldTest::Frames;
    using WorldTest::world;
    SpriteRenderer* lamps[3];
    std::uint64_t from = 0;
};

struct Write {
    const char* what;
    void (*write)(SettingsLogTest&);
    std::vector<int> logged; // the lamps on the log in its order; -1 for an entry left by a renderer gone
};

const Write writes[] = {
    {"its colour",
     [](SettingsLogTest& t) {
         t.lamps[0]->SetColor({1, 0, 0, 1});
     },
     {0}},
    {"its alpha", [](SettingsLogTest& t) { t.lamps[1]->SetAlpha(0.5f); }, {1}},
    {"its sprite",
     [](SettingsLogTest& t) {
         t.lamps[0]->SetSprite(Sprite::Create(Texture::Create(8, 8), {0, 0, 8, 8}, {0, 0}, 8));
     },
     {0}},
    {"a flip", [](SettingsLogTest& t) { t.lamps[2]->SetFlipY(true); }, {2}},
    {"its sorting order", [](SettingsLogTest& t) { t.lamps[1]->SetSortingOrder(4); }, {1}},
    {"its sorting layer", [](SettingsLogTest& t) { t.lamps[1]->SetSortingLayerId(77); }, {1}},
    {"its material", [](SettingsLogTest& t) { t.lamps[2]->SetSharedMaterial(Material::Create()); }, {2}},
    {"its material's values overridden", [](SettingsLogTest& t) { t.lamps[0]->Overrides().SetFloat(1, 2); }, {0}},
    {"its values read from text", [](SettingsLogTest& t) { FromJson(R"({"flipX": true})", *t.lamps[2]); }, {2}},
    // Being switched is no setting: the live renderers' changes tell it.
    {"switched off and on",
     [](SettingsLogTest& t) {
         t.lamps[0]->SetEnabled(false);
         t.lamps[1]->Owner().SetActive(false);
         t.lamps[1]->Owner().SetActive(true);
     },
     {}},
    {"one written twice, another between",
     [](SettingsLogTest& t) {
         t.lamps[2]->SetColor({0, 1, 0, 1});
         t.lamps[0]->SetFlipX(true);
         t.lamps[2]->SetSortingOrder(3);
     },
     {2, 0}},
    // Written again after a read, it goes to the end, and its place before is left empty.
    {"one written, the log read, written again",
     [](SettingsLogTest& t) {
         t.lamps[1]->SetColor({0, 1, 0, 1});
         t.lamps[2]->SetColor({0, 1, 0, 1});
         Renderer::ReadSettingsLog();
         t.lamps[1]->SetFlipX(true);
     },
     {-1, 2, 1}},
    {"one written and destroyed",
     [](SettingsLogTest& t) {
         t.lamps[0]->SetColor({0, 1, 0, 1});
         t.lamps[1]->SetColor({0, 1, 0, 1});
         DestroyImmediate(t.lamps[0]->Owner());
         t.Frames(3); // its memory goes
     },
     {-1, 1}},
    {"a scene written and unloaded",
     [](SettingsLogTest& t) {
         Scene& room = t.world.CreateScene("room");
         for (int i = 0; i < 2; ++i)
             SceneObject::Create("Toy", &room)->Add<SpriteRenderer>().SetColor({0, 0, 1, 1});
         t.lamps[2]->SetAlpha(0.5f);
         t.world.UnloadScene(room);
         t.Frames(3);
     },
     {-1, -1, 2}},
};

struct Logged : SettingsLogTest, ::testing::WithParamInterface<Write> {};

TEST_P(Logged, AreTheRenderersWritten) {
    const Write& w = GetParam();
    w.write(*this);
    std::vector<const Renderer*> expected;
    for (int i : w.logged)
        expected.push_back(i < 0 ? nullptr : lamps[i]);
    EXPECT_EQ(Entries(), expected) << w.what;
}

INSTANTIATE_TEST_SUITE_P(SettingsLog, Logged, ::testing::ValuesIn(writes),
                         [](const ::testing::TestParamInfo<Write>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* p = info.param.what; *p; ++p) {
                                 const auto c = static_cast<unsigned char>(*p);
                                 if (std::isalnum(c))
                                     name += upper ? static_cast<char>(std::toupper(c)) : *p;
                                 upper = !std::isalnum(c);
                             }
                             return name;
                         });

// The log keeps a few thousand entries: a reader from before those finds that it cannot follow, and one from after them
// follows again; entries let go are gone for readers from before too.
TEST_F(SettingsLogTest, AReaderOfEntriesLetGoIsTold) {
    for (int i = 0; i < 5000; ++i) {
        lamps[0]->SetAlpha(static_cast<float>(i % 2));
        Renderer::ReadSettingsLog();
    }
    std::span<Renderer* const> entries;
    EXPECT_FALSE(Renderer::SettingsLog(from, Renderer::ReadSettingsLog(), entries));
    const std::uint64_t after = Renderer::ReadSettingsLog();
    lamps[1]->SetAlpha(0.5f);
    const std::uint64_t now = Renderer::ReadSettingsLog();
    ASSERT_TRUE(Renderer::SettingsLog(after, now, entries));
    EXPECT_EQ(std::vector<const Renderer*>(entries.begin(), entries.end()), std::vector<const Renderer*>{lamps[1]});
    Renderer::ForgetSettingsLogBefore(now);
    EXPECT_FALSE(Renderer::SettingsLog(after, now, entries));
    EXPECT_TRUE(Renderer::SettingsLog(now, now, entries));
}

} // namespace
} // namespace Mirrowen::Engine
