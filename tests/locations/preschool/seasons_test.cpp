// The classroom's season machine and the arrows of its board: a season's button swaps the season behind the
// shutter, and the arrows step the sets of the season on show.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/location_fixture.hpp"
#include "locations/preschool/classroom/season_board.hpp"
#include "locations/preschool/classroom/season_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Two seasons of three sets each, a shutter standing open, two buttons and the two arrows.
std::string Season(const char* name, int y) {
    // NAME and Y are placeholders that the loop below fills in. The text opens with a line break
    // and its entry is indented four spaces, so that it fits under the children of Seasons in
    // Machine(). Set 0 is the one left active, while sets 1 and 2 start hidden.
    std::string s = R"(
    - name: NAME
      at: [0, Y]
      MWEScrollableObjectList: {objectsParent: ./Things, rightButton: "./Right#MWClickableObject", leftButton: "./Left#MWClickableObject", colsPerPage: 1, rowsPerPage: 1}
      children:
        - {name: NAME 0}
        - {name: NAME 1, active: false}
        - {name: NAME 2, active: false}
        - {name: Things, children: [{name: NAME thing A}, {name: NAME thing B}]}
        - {name: Left, at: [-6, 0], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
        - {name: Right, at: [-5, 0], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";
    // Each search starts again from the beginning of the text, so a name that itself held NAME
    // would never let the loop end. The name goes in first, so a capital Y in it, or in a key
    // added to the template, would be replaced by the number as well.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"NAME", name}, {"Y", std::to_string(y)}})
        for (std::size_t at; (at = s.find(from)) != std::string::npos;)
            s.replace(at, from.size(), to);
    return s;
}

std::string Machine() {
    // Seasons stands at y -3, so Winter at local y 3 is at world y 0 and Summer at local y 15 is
    // at 12, out of the way. The shutter's pictures are Shut at index 0 and Open at index 1, and
    // index 1 makes it start open. The Arrow starts at 45 degrees, the angle of the Winter button,
    // to match the season on show.
    return "- name: Seasons\n  at: [0, -3]\n  children:" + Season("Winter", 3) + Season("Summer", 15) + R"(
- name: Shutter
  at: [0, 2]
  MWIdentifier: {ID: 75290}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1, index: 1, inverse: true}
  children: [{name: Shut, active: false}, {name: Open}]
- name: Dial
  at: [0, -2]
  MWCPreschoolSeasonSelector:
    arrow: ./Arrow
    seasons: [/Seasons/Winter, /Seasons/Summer]
    seasonSounds: [sounds/chime, sounds/fanfare]
    doorAnimScript: {_target: /Shutter, _objectId: 75290, _typeId: "Game:Mirrowen.Extensions.MWEClickObjectAnimation"}
  children:
    - {name: Winter button, at: [-2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCPreschoolSeasonButton: {angleFromArrow: 45}}
    - {name: Summer button, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCPreschoolSeasonButton: {angleFromArrow: -45}}
    - {name: Arrow, rotation: [0, 0, 45]}
- {name: Back, at: [-4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCPreschoolControlBoard: {seasonSelectorScript: "/Dial#MWCPreschoolSeasonSelector", type: Previous}}
- {name: Next, at: [4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCPreschoolControlBoard: {seasonSelectorScript: "/Dial#MWCPreschoolSeasonSelector", type: Next}}
)";
}

// World points: the two buttons are children of Dial at (0, -2), so their local x of -2 and 2
// gives (-2, -2) and (2, -2). Back and Next have no parent and keep their own positions. Moving
// one of them in Machine() means changing its point here.
constexpr Vec2 WinterButton{-2, -2}, SummerButton{2, -2}, BackArrow{-4, -2}, NextArrow{4, -2};

class SeasonsTest : public LocationTest {
protected:
    void SetUp() override {
        // The room has to be built first, because both pointers below refer to components inside
        // it.
        Room(Machine());
        machine = &Component<MWCPreschoolSeasonSelector>("Dial");
        door = &Component<Extensions::MWEClickObjectAnimation>("Shutter");
    }
    // Which sets of a season show, as "0" or "02".
    std::string Showing(const std::string& season) {
        // The numbers are joined in rising order, so a test that compares with "2" also checks
        // that sets 0 and 1 are hidden.
        std::string out;
        for (int i = 0; i < 3; ++i)
            if (Named(season + " " + std::to_string(i)).ActiveSelf())
                out += std::to_string(i);
        return out;
    }
    float LocalY(const char* season) { return Named(season).GetTransform().LocalPosition().y; }
    // True needs both buttons on, while false needs only one of them to be off.
    bool PageButtonsOn(const char* season) {
        const std::string path = std::string("Seasons/") + season;
        return Find(path + "/Left").Get<Engine::BoxCollider2D>()->Enabled() &&
               Find(path + "/Right").Get<Engine::BoxCollider2D>()->Enabled();
    }
    // Long enough for a whole change, with the door shutting and opening again, to be over before
    // a test reads the end state.
    void Settle() { RunFor(1.5f); }

    MWCPreschoolSeasonSelector* machine = nullptr;
    Extensions::MWEClickObjectAnimation* door = nullptr;
};

TEST_F(SeasonsTest, ASeasonButtonShutsTheDoorTurnsTheArrowSwapsTheSeasonAndOpensAgain) {
    EXPECT_NEAR(LocalY("Winter"), MWCPreschoolSeasonSelector::yTranslate, 1e-4f);
    EXPECT_NEAR(LocalY("Summer"), MWCPreschoolSeasonSelector::yAway, 1e-4f);
    Tap(SummerButton);
    EXPECT_TRUE(machine->inProgress);
    EXPECT_FALSE(PageButtonsOn("Winter"));
    EXPECT_NEAR(Named("Arrow").GetTransform().LocalEulerAngles().z, 45, 0.01f) << "the arrow waits for the door";
    Tap(WinterButton); // ignored while the machine changes
    RunFor(0.1f);
    EXPECT_EQ(door->index, 0) << "shut";
    Settle();
    EXPECT_FALSE(machine->inProgress);
    // Index 1 is Summer in the selector's seasons list. Had the tap on Winter above been taken,
    // this would not hold.
    EXPECT_EQ(machine->selectedSeason, 1);
    // Summer's angleFromArrow of -45 reads back as 360 - 45 = 315.
    EXPECT_NEAR(Named("Arrow").GetTransform().LocalEulerAngles().z, 315, 0.01f);
    EXPECT_NEAR(LocalY("Summer"), MWCPreschoolSeasonSelector::yTranslate, 1e-4f);
    EXPECT_NEAR(LocalY("Winter"), MWCPreschoolSeasonSelector::yAway, 1e-4f);
    EXPECT_NE(door->index, 0) << "open again";
    EXPECT_TRUE(PageButtonsOn("Summer"));
}

TEST_F(SeasonsTest, TheSeasonAlreadyShownShutsTheDoorAndKeepsItsPageButtonsWorking) {
    Tap(WinterButton);
    // Winter is already on show, so there is nothing to swap: the tap moves only the door and the
    // machine is not busy after it.
    EXPECT_FALSE(machine->inProgress);
    EXPECT_TRUE(PageButtonsOn("Winter"));
    Settle();
    // Nothing opens the door again after such a tap, so it is still shut once the time has run.
    EXPECT_EQ(door->index, 0);
    EXPECT_NEAR(Named("Arrow").GetTransform().LocalEulerAngles().z, 45, 0.01f);
    // A change that begins with the door shut opens it at the end.
    Tap(SummerButton);
    Settle();
    EXPECT_NE(door->index, 0);
    EXPECT_EQ(machine->selectedSeason, 1);
}

TEST_F(SeasonsTest, TheArrowsStepTheSetsRoundBothWaysBehindTheShutDoor) {
    RunFor(0.1f);
    Tap(BackArrow);
    RunFor(0.15f);
    EXPECT_EQ(door->index, 0) << "the door shuts before the set changes";
    Tap(NextArrow); // the other arrow waits for the change
    Tap(WinterButton);
    Settle();
    // One step back from set 0 goes round to set 2. Had the tap on Next been taken too, set 0
    // would show again.
    EXPECT_EQ(Showing("Winter"), "2") << "back from the first set is the last";
    EXPECT_NE(door->index, 0);
    EXPECT_EQ(machine->selectedSet, 2);
    Tap(NextArrow);
    Settle();
    EXPECT_EQ(Showing("Winter"), "0") << "next from the last set is the first";
    Tap(NextArrow);
    Settle();
    EXPECT_EQ(Showing("Winter"), "1");
}

TEST_F(SeasonsTest, WithTheDoorAlreadyShutAnArrowChangesTheSetAtOnceAndOpensIt) {
    Tap(WinterButton);
    Settle();
    ASSERT_EQ(door->index, 0);
    Tap(NextArrow);
    EXPECT_EQ(Showing("Winter"), "1") << "no door to shut first";
    // The set has changed but the door has not begun to move yet; it opens in the time run below.
    EXPECT_FALSE(door->isPlaying);
    Settle();
    EXPECT_NE(door->index, 0);
}

TEST_F(SeasonsTest, ASeasonLeftAndShownAgainComesBackWithItsFirstSet) {
    RunFor(0.1f);
    Tap(NextArrow);
    Settle();
    EXPECT_EQ(Showing("Winter"), "1");
    Tap(SummerButton);
    Settle();
    Tap(NextArrow);
    Settle();
    EXPECT_EQ(Showing("Summer"), "1");
    // Winter was left on set 1. It is back on set 0 while it is still away, not only once it is
    // shown again.
    EXPECT_EQ(Showing("Winter"), "0");
    // The other arrow last worked on winter: it goes on from the set summer shows.
    Tap(BackArrow);
    Settle();
    EXPECT_EQ(Showing("Summer"), "0");
    Tap(WinterButton);
    Settle();
    EXPECT_TRUE(Named("Winter").ActiveSelf()) << "the season the arrows left stays there to be shown";
    EXPECT_NEAR(LocalY("Winter"), MWCPreschoolSeasonSelector::yTranslate, 1e-4f);
    EXPECT_EQ(Showing("Winter"), "0");
    Tap(NextArrow);
    Settle();
    // One step on from set 0. A machine that still remembered the set 1 winter was left on would
    // show 2 here.
    EXPECT_EQ(Showing("Winter"), "1");
}

TEST_F(SeasonsTest, ASetsListLeavesOutWhatTheSeasonsListKeepsBelowIt) {
    // Winter has six children: three sets, then Things, Left and Right. The last three are the
    // objectsParent and the two buttons of its MWEScrollableObjectList; counted as sets, they
    // would become stops for the arrows.
    const auto sets = MWCPreschoolSeasonSelector::SetsOf(Named("Winter").GetTransform());
    ASSERT_EQ(sets.size(), 3u);
    // The list keeps the order of the children, which is what lets the arrows use an index as the
    // set's number.
    EXPECT_EQ(sets[2]->Owner().Name(), "Winter 2");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
