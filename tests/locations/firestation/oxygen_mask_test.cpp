// The oxygen mask on its hose under real touches: the reach of the hose, a mask put on a patient by a drop near her
// head and sent home by a drop elsewhere, the patient leaving the bed, and a mask saved on a patient.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/shared/hospital_mask.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

class OxygenMask : public FireStationTest {
protected:
    // `equipped`: the mask as saved on a patient; `inBed`: the girl lies in the bed from the start; `tankAnimator`: the
    // tank has an animator, so it gives air only once told.
    void Build(bool equipped = false, bool inBed = false, bool tankAnimator = false) {
        WakePoses();
        std::string scene = R"(
- name: Tank
  at: [-3, 0]
  MWIdentifier: {ID: 1}
  MWCHospitalMask: {draggable: {_target: "/Oxygen mask#MWDraggableObject"}, bed: {_target: "/Bed#MWSocket"}, Masksocket: {_target: "/Holder#MWSocket"}, bedPos: {_target: /Head}, startPos: {_target: /Holder},
                    lengthX: 4, lengthY: 4, alwaysUpdate: true, breathSound: sounds/tap, isEquiped: EQUIPPED}
  LineRenderer: {}
  children:
    - {name: Link, at: [0, -0.5]}

- {name: Holder, use: toys/socket, at: [-3, -1], with: {id: 2, tag: Default\Mask, size: [0.8, 0.8]}}
- name: Oxygen mask
  use: toys/draggable
  at: [-3, -1]
  with: {id: 3, picture: "emoji:😷", size: [0.6, 0.6], tags: [{socketTag: {name: Default\Mask}}]}
  children:
    - name: Sprites
      children: [{name: Hose end, at: [0, 0.3]}]
- {name: Bed, use: toys/socket, at: [1, -2.6], with: {id: 4, tag: Default\CharSleepAreaRight, size: [3, 1.2]}}
- {name: Head, at: [0, -1], MWIdentifier: {ID: 5}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Box, use: toys/draggable, at: [5.5, -3.3], with: {id: 6, picture: "emoji:📦"}}
)";
        scene.replace(scene.find("EQUIPPED"), 8, equipped ? "true" : "false");
        if (inBed) {
            const std::string alone = "- {name: Girl, use: characters/girl, at: [4, -3.4]}\n";
            scene.erase(scene.find(alone), alone.size());
            const std::string bed = "size: [3, 1.2]}}";
            scene.replace(scene.find(bed), bed.size(),
                          "size: [3, 1.2]}, children: [{name: Girl, use: characters/girl}]}");
        }
        if (tankAnimator) {
            const std::string always = "alwaysUpdate: true,";
            scene.replace(scene.find(always), always.size(), always + " animator: {_target: \"/Tank#Animator\"},");
            const std::string line = "  LineRenderer: {}";
            scene.replace(scene.find(line), line.size(), "  Animator: {}\n" + line);
        }
        Room(scene);
        RunFor(0.5f);
    }
    MWCHospitalMask& Tank() { return Component<MWCHospitalMask>("Tank"); }
    MWDraggableObject& Mask() { return Thing("Oxygen mask"); }
    MWSocket& Bed() { return Component<MWSocket>("Bed"); }
    void LayDown(const char* who) {
        Bed().Receive(Thing(who));
        RunFor(0.5f);
    }
    // Carries the mask by a real finger and lets go with the finger at `at`.
    void DropMaskAt(Vec2 at) {
        Press(Mask().WorldPosition());
        RunFor(0.3f);
        DragTo(at, 10);
        Frames(2);
        Release();
    }
    bool Breathing() {
        for (auto& c : Tank().Owner().GetAllInChildren<MWAudioController>(true))
            if (c->IsPlaying())
                return true;
        return false;
    }
    Vec2 Rest() { return Component<MWSocket>("Holder").WorldPosition(); }
};

TEST_F(OxygenMask, TheHeldMaskStaysInsideTheHosesReach) {
    Build();
    Press(Mask().WorldPosition());
    RunFor(0.3f);
    DragTo({5, 3}, 12);
    Frames(2);
    // A box 4 by 4 around the rest point (-3, -1).
    EXPECT_NEAR(Mask().WorldPositionX(), -1, 0.01f);
    EXPECT_NEAR(Mask().WorldPositionY(), 1, 0.01f);
    const auto& line = *Find("Tank").Get<Engine::LineRenderer>();
    ASSERT_EQ(line.positions.size(), 3u) << "the tank, its link and the mask's end";
    for (const Vec3& p : line.positions) {
        EXPECT_LE(p.x, -1 + 1e-4f);
        EXPECT_LE(p.y, 1 + 1e-4f);
    }
    Release();
}

// A line at rest is left as drawn while nothing it is drawn from moves; a point or the rest point moved, the rest point
// swapped for another thing and the reach changed are each drawn from at the next frame.
TEST_F(OxygenMask, TheLineAtRestIsDrawnAgainWhenAPointTheRestPointOrTheReachChanges) {
    Build();
    const auto& line = *Find("Tank").Get<Engine::LineRenderer>();
    auto drawn = [&] {
        std::vector<Vec2> out;
        for (const Vec3& p : line.positions)
            out.push_back(p.XY());
        return out;
    };
    auto expected = [&] {
        MWCHospitalMask& tank = Tank();
        const Vec2 centre = tank.StartPos() + Vec2{tank.offsetX, tank.offsetY};
        std::vector<Vec2> out;
        for (const Ref<Engine::Transform>& point : tank.Points()) {
            const Vec2 p = point->Position().XY();
            out.push_back({std::clamp(p.x, centre.x - tank.lengthX / 2, centre.x + tank.lengthX / 2),
                           std::clamp(p.y, centre.y - tank.lengthY / 2, centre.y + tank.lengthY / 2)});
        }
        return out;
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the link moved",
         [&] {
             Find("Tank/Link").GetTransform().SetPosition({-9, -1.5f, 0});
         }},
        {"the rest point moved",
         [&] {
             Find("Holder").GetTransform().SetPosition({-1, -1, 0});
         }},
        {"the rest point swapped for another thing", [&] { Tank().startPos.SetTarget(&Find("Head")); }},
        {"the reach narrowed", [&] { Tank().lengthX = 0.5f; }},
    };
    world.GetClock().timeScale = 0; // nothing moves but what the case moves
    for (const auto& c : cases) {
        Frames(2);
        ASSERT_EQ(drawn(), expected()) << "at rest, before " << c.change;
        const std::vector<Vec2> before = drawn();
        c.make();
        Frames(1);
        EXPECT_NE(drawn(), before) << c.change << " moves the line";
        EXPECT_EQ(drawn(), expected()) << c.change;
    }
}

struct Drop {
    const char* patient; // none for an empty bed
    Vec2 at;
    bool worn;
    const char* name;
};

class OxygenMaskDrop : public OxygenMask, public testing::WithParamInterface<Drop> {};

TEST_P(OxygenMaskDrop, NearThePatientsHeadPutsItOnAndAnywhereElseSendsItHome) {
    const Drop c = GetParam();
    Build();
    if (c.patient)
        LayDown(c.patient);
    DropMaskAt(c.at);
    RunFor(1);
    EXPECT_EQ(Tank().isEquiped, c.worn);
    EXPECT_EQ(Breathing(), c.worn);
    const Vec2 to = c.worn ? Component<MWECharacterController>("Girl").socketData.mouth->WorldPosition() : Rest();
    EXPECT_NEAR(Mask().WorldPositionX(), to.x, 0.01f);
    EXPECT_NEAR(Mask().WorldPositionY(), to.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drops, OxygenMaskDrop,
                         testing::Values(Drop{"Girl", {0.3f, -1}, true, "AtTheGirlsHead"},
                                         Drop{"Girl", {0.6f, -1}, false, "PastTheGirlsHead"},
                                         Drop{"Box", {0.3f, -1}, false, "ABoxOnTheBed"},
                                         Drop{nullptr, {0.3f, -1}, false, "OnAnEmptyBed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OxygenMask, ThePatientLeavingTheBedSendsTheMaskHomeAndStopsTheBreath) {
    Build();
    LayDown("Girl");
    DropMaskAt({0.2f, -1});
    RunFor(1);
    ASSERT_TRUE(Tank().isEquiped);
    Bed().Discard(Thing("Girl"));
    RunFor(1);
    EXPECT_FALSE(Tank().isEquiped);
    EXPECT_FALSE(Breathing());
    EXPECT_NEAR(Mask().WorldPositionX(), Rest().x, 0.01f);
    EXPECT_NEAR(Mask().WorldPositionY(), Rest().y, 0.01f);
}

TEST_F(OxygenMask, PickingUpTheWornMaskTakesItOffAtOnce) {
    Build();
    LayDown("Girl");
    DropMaskAt({0.2f, -1});
    RunFor(1);
    ASSERT_TRUE(Tank().isEquiped);
    Press(Mask().WorldPosition());
    Frames(2);
    EXPECT_FALSE(Tank().isEquiped);
    Release();
}

TEST_F(OxygenMask, AMaskSavedOnALyingPatientStaysOnHerAfterALoad) {
    Build();
    LayDown("Girl");
    DropMaskAt({0.2f, -1});
    RunFor(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(1);
    EXPECT_TRUE(Tank().isEquiped);
    EXPECT_TRUE(Breathing());
    const Vec2 mouth = Component<MWECharacterController>("Girl").socketData.mouth->WorldPosition();
    EXPECT_NEAR(Mask().WorldPositionX(), mouth.x, 0.01f);
}

struct SavedWorn {
    bool inBed, tankAnimator;
    bool worn, breathing;
    const char* name;
};

class OxygenMaskSavedWorn : public OxygenMask, public testing::WithParamInterface<SavedWorn> {};

// A mask saved as worn comes back on her mouth when she still lies in the bed, breathing only with air from the tank;
// saved as worn over an empty bed, it comes back to rest and silent.
TEST_P(OxygenMaskSavedWorn, StaysOnALyingPatientAndGoesHomeSilentFromAnEmptyBed) {
    const SavedWorn c = GetParam();
    Build(true, c.inBed, c.tankAnimator);
    RunFor(1);
    ASSERT_EQ(Bed().Count(), c.inBed ? 1 : 0);
    EXPECT_EQ(Tank().isEquiped, c.worn);
    EXPECT_EQ(Breathing(), c.breathing);
    const Vec2 to = c.worn ? Component<MWECharacterController>("Girl").socketData.mouth->WorldPosition() : Rest();
    EXPECT_NEAR(Mask().WorldPositionX(), to.x, 0.01f);
    EXPECT_NEAR(Mask().WorldPositionY(), to.y, 0.01f);
    if (c.tankAnimator) {
        Tank().SetTank(true);
        Frames(2);
        EXPECT_TRUE(Breathing()) << "the tank's air starts the breath at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, OxygenMaskSavedWorn,
                         testing::Values(SavedWorn{true, false, true, true, "OnAPatient"},
                                         SavedWorn{true, true, true, false, "OnAPatientBeforeTheTanksAir"},
                                         SavedWorn{false, false, false, false, "OverAnEmptyBed"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Mirrowen::Locations::Testing
