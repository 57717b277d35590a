// The grandparents' yard: the lawn mower and its patches of grass, the tufts and the place they are cut at.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/grandparents/yard/grass_tuft.hpp"
#include "locations/grandparents/yard/lawn_mower.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The objects of a scene as the children of one room object, so that they name each other as siblings.
std::string InYard(const std::string& things) {
    // Puts four more spaces before each line, which makes every top-level object a child of Yard
    // and keeps the nesting below it. Empty lines are dropped, such as the one left where a raw
    // string begins with a line break.
    std::string out = "- name: Yard\n  children:\n";
    std::size_t from = 0;
    while (from < things.size()) {
        const std::size_t end = things.find('\n', from);
        const std::string line = things.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!line.empty())
            out += "    " + line + "\n";
        // The last line may lack a line break. Without this exit, npos + 1 would wrap to 0 and the
        // loop would start again from the first line.
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    return out;
}

// --- The mower: a lawn from x -4 to 4; the mower stands at its right end, its front wheel 0.9 left of it and its
// blade under its middle. Two patches of the mower's list lie on the lawn, and a third that is not in the list.

class LawnMowerTest : public LocationTest {
protected:
    // One patch of grass, a unit wide and centred on x, stored uncut: Long is shown and Short is
    // disabled. The id has to match the _objectId in the mower's list for a patch that the list
    // names.
    static std::string Patch(const char* name, float x, int id) {
        return std::string("- {name: ") + name + ", at: [" + std::to_string(x) +
               ", -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: " +
               std::to_string(id) +
               "}, children: [{name: Long, SpriteRenderer: {sprite: \"emoji:🌿\"}}, {name: Short, SpriteRenderer: "
               "{sprite: \"emoji:🌱\", enabled: false}}]}\n";
    }
    // cutFlags holds hasBeenCut for the near and the far patch, in that order, divided by a comma.
    // "true, false" is split into "true" and " false", and YAML ignores the extra space. A string
    // without a comma would go whole to both patches.
    void Lawn(float mowerX, const std::string& cutFlags = "false, false") {
        const std::size_t comma = cutFlags.find(',');
        LoadRoom(InYard(
            "- {name: GrassLayer, at: [0, -3], layer: 8, BoxCollider2D: {size: [8, 1.4], isTrigger: true}}\n" +
            Patch("Grass1 near", 1, 901) + Patch("Grass1 far", -1, 902) + Patch("Grass1 stray", -2.5f, 903) +
            R"(
- name: Mower
  use: toys/draggable
  at: [)" + std::to_string(mowerX) +
            R"(, -2.6]
  with: {id: 900, picture: "emoji:🚗", size: [2, 1]}
  MWCGrandparentsLawnMower:
    grasses: [{grass: {_target: ../Grass1 near, _objectId: 901}, hasBeenCut: )" +
            cutFlags.substr(0, comma) +
            "}, {grass: {_target: ../Grass1 far, _objectId: 902}, hasBeenCut: " + cutFlags.substr(comma + 1) + R"(}]
    regenTime: 4
    lawnMowerSound: sounds/truck_drive
    switchHandle: "./Switch#MWClickableObject"
    handleHandle: "./Handle#MWClickableObject"
    firstWheel: "./Front wheel#Transform"
    betweenWheels: "./Blade#Transform"
  children:
    - {name: Front wheel, at: [-0.9, -0.4]}
    - {name: Blade, at: [0, -0.4]}
    - {name: Switch, at: [0.4, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Handle, at: [1.6, 2], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)"));
        Frames(2);
        mower = &Component<MWCGrandparentsLawnMower>("Mower");
    }
    // Both pictures must have changed over. A patch showing both of them, or neither, does not
    // count as cut.
    bool Cut(const char* patch) {
        return !Named("Yard/" + std::string(patch) + "/Long").Get<Engine::SpriteRenderer>()->Enabled() &&
               Named("Yard/" + std::string(patch) + "/Short").Get<Engine::SpriteRenderer>()->Enabled();
    }
    float X() { return Named("Mower").GetTransform().Position().x; }
    // The world position of a part at this moment. The switch and the handle are children of the
    // mower, so with the mower at (3.5, -2.6) the switch is tapped at (3.9, -0.6), and the point
    // moves along as the mower drives.
    Vec2 At(const char* part) {
        const Vec3 at = Named(part).GetTransform().Position();
        return {at.x, at.y};
    }

    MWCGrandparentsLawnMower* mower = nullptr;
};

TEST_F(LawnMowerTest, SwitchedOnItMowsItsPatchesAcrossTheLawnStopsBeyondItAndTheGrassComesBack) {
    // Puts the front wheel at 3.5 - 0.9 = 2.6, well inside the lawn's right edge at 4, so the
    // mower may start.
    Lawn(3.5f);
    Tap(At("Switch"));
    ASSERT_TRUE(mower->SwitchedOn());
    // Long enough for the blade to reach the near patch, which spans 0.5 to 1.5, but not the far
    // one, which spans -1.5 to -0.5.
    Frames(110);
    EXPECT_NEAR(X(), 3.5f - 112 * MWCGrandparentsLawnMower::Step, 0.1f) << "a step a frame";
    EXPECT_TRUE(Cut("Grass1 near"));
    EXPECT_TRUE(mower->grasses[0].hasBeenCut);
    EXPECT_FALSE(Cut("Grass1 far"));
    Frames(300); // past the lawn's left end: it stops there by itself
    EXPECT_FALSE(mower->SwitchedOn());
    const float stopped = X();
    EXPECT_NEAR(stopped, -4 + 0.9f, 0.1f) << "its front wheel has just left the lawn";
    EXPECT_TRUE(Cut("Grass1 far"));
    // The stray patch spans -3 to -2 and the mower stops near -3.1, so the blade has passed right
    // over it. Its absence from the list is what spares it.
    EXPECT_FALSE(Cut("Grass1 stray")) << "a patch not in the mower's list is never cut";
    Frames(10);
    EXPECT_FLOAT_EQ(X(), stopped);
    // regenTime is 4 and both patches were cut some frames ago, so both are due to have grown back
    // by the end of this run.
    RunFor(4);
    EXPECT_FALSE(Cut("Grass1 near"));
    EXPECT_FALSE(Cut("Grass1 far"));
    EXPECT_FALSE(mower->grasses[1].hasBeenCut);
}

TEST_F(LawnMowerTest, SwitchedOnOffTheLawnItSwitchesItselfOffAtOnce) {
    // Here the front wheel stands at 7.1, beyond the lawn's edge at 4. The exact check of X below
    // shows that not even one step was taken.
    Lawn(8);
    Tap(At("Switch"));
    EXPECT_FALSE(mower->SwitchedOn()) << "no lawn under its front wheel";
    EXPECT_FLOAT_EQ(X(), 8);
}

TEST_F(LawnMowerTest, ATapOnTheMowerOnlyEverSwitchesItOff) {
    Lawn(3.5f);
    Tap({3.5f, -2.6f}); // on the body: the mower is only picked up
    EXPECT_FALSE(mower->SwitchedOn());
    Tap(At("Switch"));
    ASSERT_TRUE(mower->SwitchedOn());
    // X is read again because the mower has been driving since it was switched on and may have
    // left its starting place.
    Tap({X(), -2.6f});
    EXPECT_FALSE(mower->SwitchedOn());
    const float stopped = X();
    Frames(10);
    EXPECT_FLOAT_EQ(X(), stopped);
    Tap(At("Handle")); // the handle goes up and down and drives nothing
    EXPECT_TRUE(mower->HandleUp());
    EXPECT_FALSE(mower->SwitchedOn());
}

TEST_F(LawnMowerTest, APatchStoredAsCutGrowsBack) {
    // The flag is stored as cut while the patch still shows its long grass. The mower stands off
    // the lawn and stays switched off, so whatever changes here comes from the regrowth alone.
    Lawn(8, "true, false");
    EXPECT_TRUE(mower->grasses[0].hasBeenCut);
    // Slightly more than the regenTime of 4, to leave room for the frame in which the patch comes
    // back.
    RunFor(4.2f);
    EXPECT_FALSE(mower->grasses[0].hasBeenCut);
    EXPECT_FALSE(Cut("Grass1 near"));
}

// --- The tufts: one tuft and the place it is cut at.

class GrassTuftTest : public LocationTest {
protected:
    // canBeCut sets three things that have to agree: the flag on the tuft, the same flag on its
    // cutting place, and the stubble, which shows when the tuft cannot be cut. height is the y
    // scale of the blades, 1 being full grown.
    void Tuft(bool canBeCut, float height) {
        Room(InYard(std::string(R"(
- name: Tuft
  MWCGrandparentsGrassSprite: {trimmed: "./Stubble#SpriteRenderer", growThis: "./Blades#Transform", delayToGrow: 2, canBeCut: )") +
                    (canBeCut ? "true" : "false") + R"(}
  MWIdentifier: {ID: 910}
  children:
    - {name: Blades, scale: [1, )" +
                    std::to_string(height) + R"(], SpriteRenderer: {sprite: "emoji:🌿"}}
    - {name: Stubble, SpriteRenderer: {sprite: "emoji:🌱", enabled: )" +
                    (canBeCut ? "false" : "true") + R"(}}
- {name: Cut place, MWCGrandparentsGrassSocket: {grassSprite: {_target: "../Tuft#Transform", _objectId: 910}, canBeCut: )" +
                    (canBeCut ? "true" : "false") + R"(}}
)"));
        tuft = &Component<MWCGrandparentsGrassSprite>("Tuft");
        place = &Component<MWCGrandparentsGrassSocket>("Cut place");
    }
    float Height() { return Named("Yard/Tuft/Blades").GetTransform().LocalScale().y; }
    bool Stubble() { return Named("Yard/Tuft/Stubble").Get<Engine::SpriteRenderer>()->Enabled(); }

    MWCGrandparentsGrassSprite* tuft = nullptr;
    MWCGrandparentsGrassSocket* place = nullptr;
};

TEST_F(GrassTuftTest, ACutTuftLiesFlatThenGrowsBackOverFiveSecondsAndOnlyThenCutsAgain) {
    Tuft(true, 1);
    // The cut goes in through the place, which hands it to the tuft, so both flags have to drop.
    place->CutGrass();
    EXPECT_FALSE(place->canBeCut);
    EXPECT_FALSE(tuft->canBeCut);
    EXPECT_FLOAT_EQ(Height(), MWCGrandparentsGrassSprite::Flat);
    EXPECT_TRUE(Stubble());
    // Goes straight to the tuft, past the place, to show that the tuft refuses by itself as well.
    EXPECT_FALSE(tuft->CutGrass()) << "a second cut does nothing";
    RunFor(1.8f);
    EXPECT_FLOAT_EQ(Height(), MWCGrandparentsGrassSprite::Flat) << "short until delayToGrow has passed";
    // 1.8 + 2.7 is 4.5 seconds since the cut. Less the delay of 2, that is half of the five
    // seconds of growth, hence a height near 0.5. The tolerance covers a few frames of growth.
    RunFor(2.7f); // 2.5 s into the regrowth
    EXPECT_FALSE(Stubble());
    EXPECT_NEAR(Height(), 0.5f, 0.06f);
    // A cut that got through would flatten the blades at once, so a height above 0.4 shows that it
    // was refused.
    place->CutGrass();
    EXPECT_GT(Height(), 0.4f) << "the place refuses while the tuft grows";
    // Now 7.2 seconds have passed since the cut, just over the 2 of delay and the 5 of growth
    // together.
    RunFor(2.7f);
    EXPECT_FLOAT_EQ(Height(), 1);
    EXPECT_TRUE(tuft->canBeCut);
    EXPECT_TRUE(place->canBeCut);
    place->CutGrass();
    EXPECT_FLOAT_EQ(Height(), MWCGrandparentsGrassSprite::Flat);
}

TEST_F(GrassTuftTest, ATuftStoredShortGrowsBackAndItsPlaceCutsItAgain) {
    Tuft(false, MWCGrandparentsGrassSprite::Flat);
    // The scene stored the stubble as shown, so it was the start of the tuft that hid it.
    EXPECT_FALSE(Stubble());
    // Enough for the five seconds of growth but not for the delay of 2 as well, so a tuft stored
    // short begins to grow without waiting.
    RunFor(5.2f);
    EXPECT_FLOAT_EQ(Height(), 1);
    // The place was stored as not cuttable, so this flag can have changed only because the tuft
    // finished growing.
    EXPECT_TRUE(place->canBeCut);
    place->CutGrass();
    EXPECT_FLOAT_EQ(Height(), MWCGrandparentsGrassSprite::Flat);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
