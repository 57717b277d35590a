// A bed's place lays each doll by her size and kind, a baby of either kind where babies lie, and rinses the shampoo
// bubbles off whoever it takes.
#include <gtest/gtest.h>

#include <string>

#include "extensions/characters/doll.hpp"
#include "locations/hospital/ward/bed_place.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// Two beds alike but for the shifting companion on the second; the doll comes in as DOLL.
constexpr const char* Beds = R"(
- {name: Plain, use: toys/socket, at: [-3, -1], with: {id: 921, tag: Default\CharSleepAreaRight, size: [3, 1.2]}}
- name: Shifted
  use: toys/socket
  at: [3, -1]
  with: {id: 922, tag: Default\CharSleepAreaRight, size: [3, 1.2]}
  MWCSetCharacterInSocket:
    {adultMaleOffset: [0.1, 0], adultFemaleOffset: [0.2, 0], teenMaleOffset: [0.3, 0], teenFemaleOffset: [0.4, 0],
     kidMaleOffset: [0.5, 0], kidFemaleOffset: [0.6, 0], babyOffset: [0.7, 0.1]}
  MWCRemoveBedBubbles: {}
- {name: Doll, use: characters/doll, at: [0, -3.4], with: {name: Doll, DOLL}}
- {name: Bubbles, active: false, children: [{name: Foam, ParticleSystem: {duration: 30}}]}
)";

// One case of the table: the text put into the scene, the shift expected from it, and a name that
// googletest adds to the test's own, so it must be unique and hold no spaces.
struct Lying {
    const char* doll; // the doll template's body and gender
    Vec2 offset;
    const char* name;
};

// Shared by the table of dolls and by one plain test. Only the TEST_P may call GetParam, since a
// TEST_F has no parameter.
class BedPlace : public LocationTest, public testing::WithParamInterface<Lying> {};

// The doll is laid in the plain bed first and her place there is subtracted. That cancels whatever
// the socket and her pose add, and leaves the companion's shift: (0.1, 0) for a man.
TEST_P(BedPlace, ShiftsEachDollByHerSizeAndKind) {
    WakePoses();
    std::string scene = Beds;
    // The search minds case, so it passes over the name Doll and finds the placeholder.
    scene.replace(scene.find("DOLL"), 4, GetParam().doll);
    Room(scene);
    RunFor(0.3f);
    MWDraggableObject& doll = Thing("Doll");
    ASSERT_TRUE(Component<MWSocket>("Plain").Receive(doll));
    RunFor(1);
    const Vec2 plain = doll.LocalPosition();
    ASSERT_TRUE(Component<MWSocket>("Plain").Remove(doll));
    ASSERT_TRUE(Component<MWSocket>("Shifted").Receive(doll));
    RunFor(1);
    // Local positions leave out where the beds stand; in world positions the 6 between them would
    // be added to x.
    const Vec2 shift = doll.LocalPosition() - plain;
    EXPECT_NEAR(shift.x, GetParam().offset.x, 1e-3f);
    EXPECT_NEAR(shift.y, GetParam().offset.y, 1e-3f);
}

// The expected shifts repeat those in the scene and differ for each size and kind, so a wrong
// choice shows. Both babies expect (0.7, 0.1), as there is a single baby offset.
INSTANTIATE_TEST_SUITE_P(Dolls, BedPlace,
                         testing::Values(Lying{"body: Adult, gender: Male", {0.1f, 0}, "AMan"},
                                         Lying{"body: Adult, gender: Female", {0.2f, 0}, "AWoman"},
                                         Lying{"body: Teenager, gender: Female", {0.4f, 0}, "ATeenageGirl"},
                                         Lying{"body: Child, gender: Male", {0.5f, 0}, "ABoy"},
                                         Lying{"body: Baby, gender: Male", {0.7f, 0.1f}, "ABabyBoy"},
                                         Lying{"body: Baby, gender: Female", {0.7f, 0.1f}, "ABabyGirl"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BedPlace, RinsesTheShampooBubblesOffWhoeverItTakes) {
    WakePoses();
    std::string scene = Beds;
    scene.replace(scene.find("DOLL"), 4, "gender: Female");
    Room(scene);
    RunFor(0.3f);
    MWECharacterController& doll = Component<MWECharacterController>("Doll");
    doll.addShampoo(Ref<Engine::SceneObject>(&Find("Bubbles")), {}, 30);
    Frames(1);
    ASSERT_TRUE(doll.hasShampooPS());
    // Only the second bed carries the part that removes bubbles, so the plain one would not do
    // here.
    ASSERT_TRUE(Component<MWSocket>("Shifted").Receive(Thing("Doll")));
    Frames(2);
    EXPECT_FALSE(doll.hasShampooPS());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
