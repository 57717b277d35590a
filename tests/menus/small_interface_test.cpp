// Objects hidden in the start room or in the play rooms, as the camera changes rooms under real frames.
#include <gtest/gtest.h>

#include "core/camera/camera_fixture.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "menus/interface/hidden_in_rooms.hpp"
#include "menus/interface/small_interface.hpp"

namespace Mirrowen::Menus::Testing {
namespace {

using Moment = HideObjectBehaviour::HideMoment;

// StartGame runs in the constructor, so what Hidden makes joins a running game. Hidden keeps its
// object inactive until every HideIn is set, so each rule already has its moment when the object
// is switched on.
struct Hiding : Core::Testing::CameraTest {
    Hiding() { StartGame(); }
    Engine::SceneObject& Hidden(const char* name, std::initializer_list<Moment> rules) {
        auto& o = Make(name);
        o.SetActive(false);
        o.Add<Core::RefCountedHideBehaviour>();
        // Each moment gets a HideObjectBehaviour of its own, so an object with two moments carries
        // two rules beside the one counter added above.
        for (Moment m : rules)
            o.Add<HideObjectBehaviour>().HideIn = m;
        o.SetActive(true);
        return o;
    }
};

TEST_F(Hiding, EachRuleHidesInItsRoomsAndTwoRulesHideWheneverEitherDoes) {
    auto& menuOnly = Hidden("Play button", {Moment::HideInGame});
    auto& gameOnly = Hidden("Room arrows", {Moment::HideInMain});
    auto& both = Hidden("Both", {Moment::HideInMain, Moment::HideInGame});
    auto& neither = Hidden("Neither", {Moment::None});
    Frames(2);
    struct Step {
        const char* room;
        bool menuShown, gameShown;
    };
    // Hall comes round twice, so a hide made in Kitchen must also be undone on the way back. For
    // Both, each step ends one rule's hide as the other's begins, and it has to stay hidden
    // through the change.
    for (const Step& s : {Step{"Hall", true, false}, Step{"Kitchen", false, true}, Step{"Hall", true, false}}) {
        camera->GoToRoom(s.room, 0.5f, 0);
        Frames(2);
        EXPECT_EQ(menuOnly.ActiveSelf(), s.menuShown) << s.room;
        EXPECT_EQ(gameOnly.ActiveSelf(), s.gameShown) << s.room;
        EXPECT_FALSE(both.ActiveSelf()) << s.room;
        EXPECT_TRUE(neither.ActiveSelf()) << s.room;
    }
}

TEST_F(Hiding, OverlaysAreListedWhileTheyLive) {
    auto& o = Make("Overlay");
    o.Add<Core::MWUserInterface>();
    ASSERT_EQ(Core::MWUserInterface::interfaces.size(), 1u);
    // No frame runs between the destruction and the check, so the overlay has to leave the static
    // list at once.
    Engine::DestroyImmediate(o);
    EXPECT_TRUE(Core::MWUserInterface::interfaces.empty());
}

} // namespace
} // namespace Mirrowen::Menus::Testing
