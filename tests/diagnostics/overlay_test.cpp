#include <gtest/gtest.h>

#include "diagnostics/currency_panel.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Diagnostics::Testing {
namespace {

// A panel that counts the checks it is asked for, as the verification pass asks them.
class CountingPanel : public AutoTestBase {
public:
    int checks = 0, starts = 0;
    void Verification() override { ++checks; }

protected:
    void WhenStarted() override { ++starts; }
};

} // namespace
} // namespace Mirrowen::Diagnostics::Testing

namespace Mirrowen::Diagnostics::Testing {
MW_COMPONENT(CountingPanel, AutoTestBase, checks);

namespace {

constexpr const char* Overlay = R"(
- name: Overlay
  Canvas: {}
  AutoTest: {}
  AutoTestButtonVerification: {_autoTestVerifications: [./Panel, ./Panel]}
  children:
    - {name: Panel, CountingPanel: {}}
)";

using OverlayTest = DiagnosticsTest;

TEST_F(OverlayTest, TheEditionIsToldByTheIdentifierArcadeFirst) {
    const struct {
        const char* id;
        Edition edition;
    } cases[] = {
        {"fennick.orlan", Edition::CoreApp},           {"fennick.orlan.arcade", Edition::Arcade},
        {"com.arcade.fennick.orlan", Edition::Arcade}, {"org.mirrowen.house", Edition::OtherGame},
        {"fennick.orlanx", Edition::CoreApp},          {"", Edition::OtherGame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(EditionOf(c.id), c.edition);
    }
}

// In any build but a development one the overlay is gone as it is made, and none of its panels starts.
TEST_F(OverlayTest, AReleaseBuildHasNoOverlay) {
    Engine::App::SetDebugBuild(false);
    LoadScene(Overlay);
    Frames(2);
    EXPECT_FALSE(Exists("Overlay"));
    EXPECT_FALSE(AutoTest::instance);
}

// The first overlay is kept across loads with what its panels show; a scene that brings another loses that copy at
// once, before its panels act.
TEST_F(OverlayTest, OneOverlayLivesAcrossSceneLoads) {
    Engine::Scene& first = LoadScene(Overlay, "first.yaml");
    Frames(1);
    Ref<AutoTest> kept = AutoTest::instance;
    ASSERT_TRUE(kept);
    auto& panel = *Find("Overlay/Panel").Get<CountingPanel>();
    EXPECT_EQ(panel.checks, 2); // once per entry of the list, in order
    EXPECT_EQ(kept->Owner().GetScene(), &world.PersistentScene());
    world.UnloadScene(first);
    LoadScene(Overlay, "second.yaml");
    Frames(2);
    EXPECT_EQ(AutoTest::instance, kept);
    int overlays = 0;
    for (Engine::Scene* scene : world.Scenes())
        for (Engine::SceneObject* root : scene->Roots())
            overlays += root->Name() == "Overlay";
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(panel.starts, 1);
    EXPECT_EQ(panel.checks, 2);
}

// Without a canvas the overlay is a plain part of its scene: it goes with it, and a later one can still register.
TEST_F(OverlayTest, AnOverlayWithoutACanvasIsNotKept) {
    Engine::Scene& first = LoadScene("- {name: Bare, AutoTest: {}, AutoTestButtonVerification: {}}", "first.yaml");
    Frames(1);
    EXPECT_TRUE(Exists("Bare"));
    EXPECT_FALSE(AutoTest::instance);
    world.UnloadScene(first);
    EXPECT_FALSE(Exists("Bare"));
    LoadScene(Overlay, "second.yaml");
    Frames(1);
    EXPECT_TRUE(AutoTest::instance);
}

} // namespace
} // namespace Mirrowen::Diagnostics::Testing
