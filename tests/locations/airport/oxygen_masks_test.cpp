// The oxygen masks under real touches: the hatch that drops the mask, the tube's reach, a mask put on a seated
// passenger and taken off by leaving the seat, the glide home and the stowing, and the tube's curve itself.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "locations/airport/cabin/mask_tube.hpp"
#include "locations/airport/cabin/oxygen_mask.hpp"
#include "locations/airport/cabin/oxygen_panel.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

class OxygenMasks : public AirportTest {
protected:
    void Build(const char* marker = "[1.4, -1.1]") {
        WakePoses();
        Room(std::string(R"(
- name: Panel
  use: airport/oxygen_panel
  at: [0, 1.2]
  with: {id: 1, mask_id: 2}
  children: [{name: Marker, at: )") +
             marker + R"(}]
- name: Seat
  at: [0, -2.6]
  layer: 8
  BoxCollider2D: {size: [2, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
  MWCAirportOxygenMaskRemover: {}
- name: Far seat
  at: [4.5, -2.6]
  layer: 8
  BoxCollider2D: {size: [2, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- {name: Girl, use: characters/girl, at: [0.3, -3.4]}
)");
    }
    MWSocket& PanelSocket() { return Component<MWSocket>("Panel/Holder/Socket"); }
    MWDraggableObject& Mask() { return Thing("Oxygen mask"); }
    MWCAirportOxygenDraggable& MaskBehaviour() { return Component<MWCAirportOxygenDraggable>("Oxygen mask"); }
    MWECharacterController& Girl() { return Component<MWECharacterController>("Girl"); }
    bool HatchHearsTaps() { return Find("Panel/Hatch").Get<Engine::Collider2D>()->Enabled(); }
    void Drop() {
        Tap({0, 1.15f});
        RunFor(2.5f);
    }
    void Seat(const char* seat) {
        Component<MWSocket>(seat).Receive(Thing("Girl"));
        RunFor(0.5f);
    }
    // Where the mask is let go so that its bottom senses the passenger's face.
    Vec2 Face() { return Girl().socketData.mask->WorldPosition() + Vec2{0, 0.2f}; }
    // Carries the mask by a real finger and lets go at `to`.
    void CarryMask(Vec2 to) {
        Press(Mask().WorldPosition());
        RunFor(0.3f);
        BringTo(Mask(), to);
        Frames(4);
        Release();
        RunFor(0.5f);
    }
};

TEST_F(OxygenMasks, TheHatchDropsTheMaskAndStaysShutToTapsWhileItIsOut) {
    Build();
    ASSERT_TRUE(PanelSocket().Contains(Mask()));
    Drop();
    EXPECT_FALSE(PanelSocket().Contains(Mask()));
    EXPECT_NEAR(Find("Panel/Holder").GetTransform().LocalPosition().y, -0.5f, 1e-4f);
    EXPECT_NEAR(Find("Panel/Hatch").GetTransform().LocalPosition().x, -0.6f, 1e-4f);
    EXPECT_FALSE(HatchHearsTaps());
    EXPECT_LT(Mask().WorldPositionY(), 0.f); // it fell out on its tube
    EXPECT_FALSE(Component<MWCAirportHose>("Panel/Tube").Points().empty());
}

TEST_F(OxygenMasks, TheTubeKeepsTheMaskWithinReachOfThePanel) {
    Build();
    Drop();
    Press(Mask().WorldPosition());
    RunFor(0.3f);
    DragTo({6, -3}, 12);
    Frames(3);
    // The square around the socket, which came down with the holder: 1.2 - 0.5 - 0.2 = 0.5.
    EXPECT_NEAR(Mask().WorldPositionX(), 1.8f, 0.01f);
    EXPECT_NEAR(Mask().WorldPositionY(), 0.5f - 1.8f, 0.01f);
    Release();
}

TEST_F(OxygenMasks, ASeatedPassengerWearsItAndLosesItWhenTakenOutOfTheSeat) {
    Build();
    Drop();
    // Standing right below the panel, the girl takes no mask.
    CarryMask(Face());
    EXPECT_FALSE(Girl().socketData.mask->Contains(Mask()));

    Seat("Seat");
    CarryMask(Face());
    ASSERT_TRUE(Girl().socketData.mask->Contains(Mask()));
    EXPECT_EQ(MaskBehaviour().lastWearer, Ref<MWECharacterController>(&Girl()));

    // A save keeps it on, and a load has it follow its wearer again.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_TRUE(Girl().socketData.mask->Contains(Mask()));
    EXPECT_EQ(MaskBehaviour().lastWearer, Ref<MWECharacterController>(&Girl()));

    Component<MWSocket>("Seat").Discard(Thing("Girl"));
    RunFor(0.5f);
    EXPECT_FALSE(Girl().socketData.mask->Contains(Mask()));
    EXPECT_FALSE(MaskBehaviour().lastWearer);
}

TEST_F(OxygenMasks, AWearerParkedOnTheShelfLosesTheMaskAndHasItOnAgainWhenBack) {
    Build();
    Drop();
    Seat("Seat");
    CarryMask(Face());
    ASSERT_TRUE(Girl().socketData.mask->Contains(Mask()));
    Ref<Extensions::MWEVisibility> marker = Girl().Visibility();
    ASSERT_TRUE(marker);
    marker->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Invisible;
    Girl().OnBecameInvisible.Raise(Ref<MWBehaviour>(&Girl()));
    RunFor(0.2f);
    EXPECT_FALSE(Girl().socketData.mask->Contains(Mask()));
    EXPECT_TRUE(MaskBehaviour().lastWearer) << "remembered while she is away";
    EXPECT_NEAR(Mask().WorldPositionX(), PanelSocket().WorldPositionX(), 0.01f);

    marker->isVisibleStatus = Extensions::MWEVisibility::VisibleStatus::Visible;
    Girl().OnBecameVisible.Raise(Ref<MWBehaviour>(&Girl()));
    RunFor(0.2f);
    EXPECT_TRUE(Girl().socketData.mask->Contains(Mask()));
}

TEST_F(OxygenMasks, APassengerTooFarToTheSideTakesNoMask) {
    Build();
    Drop();
    Seat("Far seat");
    EXPECT_TRUE(MaskBehaviour().IgnoreSocketInCase(Girl().socketData.mask));
    EXPECT_TRUE(MaskBehaviour().IgnoreSocketInCase(Ref<MWSocket>(&PanelSocket())));
}

TEST_F(OxygenMasks, PushedUpItGlidesHomeIsStowedAndDropsAgain) {
    Build();
    Drop();
    // Above the marker, 1.8 out where the marker is 1.4 out: it waits 0.29 s, then glides for a second.
    CarryMask({1.8f, 0.3f});
    EXPECT_FALSE(PanelSocket().Contains(Mask()));
    EXPECT_NEAR(Mask().WorldPositionY(), 0.1f, 0.2f);
    RunFor(1.0f);
    EXPECT_TRUE(PanelSocket().Contains(Mask()));
    RunFor(1.5f);
    EXPECT_NEAR(Find("Panel/Holder").GetTransform().LocalPosition().y, 0, 1e-4f);
    EXPECT_TRUE(HatchHearsTaps());
    EXPECT_TRUE(PanelSocket().Contains(Mask())); // it rose with the holder

    // The second drop brings the mask's physics back: it falls out again rather than hanging where it was stowed.
    Drop();
    EXPECT_TRUE(Mask().Physics()->Enabled());
    EXPECT_LT(Mask().WorldPositionY(), 0.f);
}

TEST_F(OxygenMasks, ReleasedBelowTheMarkerItStaysFree) {
    Build();
    Drop();
    CarryMask({0.7f, -0.5f});
    RunFor(2);
    EXPECT_FALSE(PanelSocket().Contains(Mask()));
}

TEST_F(OxygenMasks, AMarkerStraightAboveTheStowingPointStowsAtOnce) {
    Build("[0, -1.1]");
    Drop();
    CarryMask({1.0f, 0.4f});
    RunFor(0.1f);
    EXPECT_TRUE(PanelSocket().Contains(Mask()));
}

TEST(MaskTube, TheCurveStartsAtTheOriginAndEndsAtTheMask) {
    struct Case {
        float smoothness;
        std::size_t points;
    };
    for (Case c : {Case{0.5f, 3}, Case{1, 3}, Case{2.5f, 6}, Case{3, 9}}) {
        const auto curve = MWCAirportHose::MakeSmoothCurve({{0, 0}, {1, -3}, {2, -1}}, c.smoothness);
        ASSERT_EQ(curve.size(), c.points) << c.smoothness;
        EXPECT_EQ(curve.front().x, 0);
        EXPECT_EQ(curve.front().y, 0);
        EXPECT_FLOAT_EQ(curve.back().x, 2);
        EXPECT_FLOAT_EQ(curve.back().y, -1);
    }
}

TEST_F(OxygenMasks, TheTubeSagsBetweenItsLimitsAndSplitsAtTheCutCircle) {
    Build();
    auto& tube = Component<MWCAirportHose>("Panel/Tube");
    struct Case {
        Vec2 end;
        float sag; // how far below the midpoint the middle control point sits
    };
    for (Case c : {Case{{0, 0}, 2.1f}, Case{{1, 0}, 2.1f}, Case{{4, 0}, 3.1f}}) {
        tube.MoveRope(c.end);
        const auto curve = MWCAirportHose::MakeSmoothCurve({{0, 0}, {c.end.x / 2, std::max(-c.sag, -2.4f)}, c.end}, 3);
        const auto drawn = tube.Points();
        ASSERT_EQ(drawn.size(), curve.size());
        EXPECT_NEAR(drawn[4].y - tube.WorldPositionY(), curve[4].y, 1e-4f) << c.end.x;
    }
    // The first point is always behind: the back line never goes empty.
    EXPECT_TRUE(Find("Panel/Tube/Back").Get<Engine::LineRenderer>()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
