// The yard's garden hose: the chain of links, the nozzle dragged and let go, and the water that grows and washes.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/grandparents/yard/garden_hose.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tap at (-6, 0), the nozzle's rest at (-2, 0); a seed hole and a puppy stand at (4, -3), where the nozzle's
// spray lands when it is dragged to (4, -1).
class GardenHoseTest : public LocationTest {
protected:
    // The spray point hangs two units below the nozzle, so a nozzle at (4, -1) sprays at (4, -3),
    // the middle of the hole. The puppy at (4.3, -3.2) is about 0.36 away, inside the cast radius
    // of 0.8, so one check can reach both.
    void SetUp() override {
        Room(R"(
- name: Yard
  children:
    - {name: Tap, at: [-6, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Rest, at: [-2, 0]}
    - {name: Start, at: [-6, -0.5], Rigidbody2D: {bodyType: Static}}
    - name: Nozzle
      at: [-3, 1]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      Rigidbody2D: {bodyType: Kinematic}
      children: [{name: Spray point, at: [0, -2]}]
    - {name: Links}
    - name: Hose
      MWCGrandparentNewHose:
        hoseSwitch: "../Tap#MWClickableObject"
        hoseDrag: "../Nozzle#MWClickableObject"
        lineParent: "../Links#Transform"
        hoseDefaultPos: "../Rest#Transform"
        segments: 6
        distanceBetweenJoints: 0.4
        castTarget: "../Nozzle/Spray point#Transform"
        castRadius: 0.8
        lineEndBody: "../Nozzle#Rigidbody2D"
        lineStartBody: "../Start#Rigidbody2D"
        minYOffset: -3
    - name: Hole
      at: [4, -3]
      layer: 8
      BoxCollider2D: {size: [1, 0.5], isTrigger: true}
      MWESeedHole: {plant: "./Plant#SpriteRenderer", hasPlant: true, isPlowed: true, growBySprites: true, spriteSwitchLimit: 100, localGrowSprites: ["emoji:🌱", "emoji:🌿", "emoji:🌳"]}
      children: [{name: Plant, SpriteRenderer: {sprite: "emoji:🌱"}}]
    - {name: Puppy, use: pets/dog, at: [4.3, -3.2]}
)");
        hose = &Component<MWCGrandparentNewHose>("Hose");
        hole = &Component<Extensions::MWESeedHole>("Hole");
        pet = &Component<Extensions::MWEPetController>("Puppy");
        // The puppy is given its dirt here, so that a wash has something to take away.
        pet->SetDirtPatterns();
    }
    Vec3 Nozzle() { return Named("Nozzle").GetTransform().Position(); }

    MWCGrandparentNewHose* hose = nullptr;
    Extensions::MWESeedHole* hole = nullptr;
    Extensions::MWEPetController* pet = nullptr;
};

TEST_F(GardenHoseTest, ItHangsAsAChainOfLinesFromTheNozzleAndLiesStillAfterFiveSeconds) {
    // The room places the nozzle at (-3, 1). Finding it at x = -2 shows that the hose itself moved
    // it to hoseDefaultPos.
    EXPECT_FLOAT_EQ(Nozzle().x, -2) << "the nozzle starts at its rest";
    // There is one line for each of the 6 segments, and each has its own child under Links.
    ASSERT_EQ(hose->Lines().size(), 6u);
    EXPECT_EQ(Named("Links").GetTransform().ChildCount(), 6);
    // The joints are made while the game runs and are marked to stay out of the save.
    EXPECT_TRUE(Named("Joint0").IsDontSave());
    EXPECT_TRUE(hose->Moving());
    RunFor(5.1f);
    EXPECT_FALSE(hose->Moving());
    // The lines run in order from the nozzle to the tap: point 0 of the first lies on the nozzle,
    // and point 1 of the last on the start body at x = -6.
    const Ref<Engine::LineRenderer>& first = hose->Lines().front();
    EXPECT_FLOAT_EQ(first->GetPosition(0).x, -2) << "the first line starts at the nozzle";
    EXPECT_FLOAT_EQ(hose->Lines().back()->GetPosition(1).x, -6) << "the last ends at the tap";
    for (const Ref<Engine::LineRenderer>& line : hose->Lines())
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(line->GetPosition(i).x, -6);
            EXPECT_LE(line->GetPosition(i).x, -2) << "the resting hose lies between the tap and the rest";
        }
    // A joint from the middle of the chain stands for the rest: once the hose is still its body is
    // static, so physics no longer moves it.
    EXPECT_EQ(Named("Joint3").Get<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Static);
}

TEST_F(GardenHoseTest, WithTheWaterOnTheDraggedNozzleGrowsThePlantAndWashesThePetUntilTheHoseFreezes) {
    Tap({-6, 0});
    EXPECT_TRUE(hose->isOn);
    // The press stays down through the drag and the wait, since letting go would send the nozzle
    // back to its rest before the first check.
    Press({-2, 0});
    DragTo({4, -1});
    EXPECT_NEAR(Nozzle().x, 4, 0.05f);
    EXPECT_TRUE(pet->IsDirty());
    EXPECT_EQ(hole->_currentGrowValue, 0);
    RunFor(2.1f); // the first check, two seconds after the grab
    // Growth was 0 just after the drag and is exactly one GrowSteps now, so one check has run. The
    // same check has washed the puppy.
    EXPECT_EQ(hole->_currentGrowValue, MWCGrandparentNewHose::GrowSteps);
    EXPECT_FALSE(pet->IsDirty());
    Release();
    EXPECT_FLOAT_EQ(Nozzle().x, -2) << "let go, it springs back to its rest";
    EXPECT_TRUE(hose->Moving());
    // The check goes on at the spray point, now over nothing, until the hose freezes four seconds later.
    Named("Nozzle").GetTransform().SetPosition({4, -1, 0});
    // The release took the nozzle away from the plant, so it was put back by hand. Exactly one
    // more check falls within these 3.5 s, which brings the growth from one GrowSteps to two.
    RunFor(3.5f);
    EXPECT_EQ(hole->_currentGrowValue, 2 * MWCGrandparentNewHose::GrowSteps);
    RunFor(4);
    EXPECT_FALSE(hose->Moving());
    EXPECT_EQ(hole->_currentGrowValue, 2 * MWCGrandparentNewHose::GrowSteps) << "no check once frozen";
}

TEST_F(GardenHoseTest, WithTheWaterOffNothingIsReachedAndATapTurnsItOffAgain) {
    // The first tap turns the water on and the second turns it off again, so the drag below is
    // made with a dry hose.
    Tap({-6, 0});
    Tap({-6, 0});
    EXPECT_FALSE(hose->isOn);
    Press({-2, 0});
    DragTo({4, -1});
    // This is well past the two seconds after which the first check reaches the plant when the
    // water is on.
    RunFor(5.5f);
    EXPECT_EQ(hole->_currentGrowValue, 0);
    EXPECT_TRUE(pet->IsDirty());
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
