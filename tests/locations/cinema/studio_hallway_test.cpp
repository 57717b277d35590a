// The studio hallway: the computer, the ceiling of stars, the magazines and their rack.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/cinema/studio_hallway/computer.hpp"
#include "locations/cinema/studio_hallway/twinkling_ceiling.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The rack's Pool has no children, so its spawner has nothing to hand out. The comic accepts four
// socket tags, which lets it lie in the rack, in Return or in either hand, and Return is the
// socket the rack watches for magazines put back. Star 3 is switched off to show that it is not
// gathered.
constexpr const char* Hallway = R"(
- name: Computer
  at: [-4, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaComputer: {screen: ["emoji:🎬", "emoji:🍿", "emoji:🦖"]}
  children:
    - {name: Screen, SpriteRenderer: {sprite: "emoji:🎬", enabled: false}}
- name: Stars
  at: [2, 2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaStartStartsRandomly: {}
  children:
    - {name: Star 1, children: [{name: Twinkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
    - {name: Star 2, children: [{name: Twinkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
    - {name: Star 3, active: false, children: [{name: Twinkle, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]}
- name: Rack
  use: toys/spawner
  at: [4, 0]
  with: {picture: "emoji:🗃️", tag: Cinema\Rack}
  MWIdentifier: {ID: 40}
  MWCCinemaMagazineHolder: {magazineSr: "./Magazines#SpriteRenderer", magazineSpawner: ".#MWClickSpawner", deleteMagazinesSocket: "/Return#MWSocket"}
  children:
    - {name: Magazines, SpriteRenderer: {sprite: "emoji:📚"}}
    - {name: Pool}
- {name: Comic, at: [-4, -3.3], use: toys/draggable, with: {id: 41, picture: "emoji:📕", tags: [{socketTag: {name: Cinema\Rack}}, {socketTag: {name: Cinema\Return}}, {socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}, MWEMagazine: {inHandSprite: "emoji:📖", onGroundSprite: "emoji:📗", dragSprite: "emoji:📰", shelf: {socketTag: {name: Cinema\Rack}}, cabinet: {socketTag: {name: Cinema\Return}}}}
- {name: Return, use: toys/socket, at: [0, -1], with: {id: 42, tag: Cinema\Return, size: [1, 1], capacity: 3}}
- {name: Girl, use: characters/girl, at: [-2, -3.4]}
)";

class HallwayTest : public LocationTest {
protected:
    void SetUp() override {
        // This comes before Room so that the message is already allowed if it is logged while the
        // room is being built. Set afterwards, it would be too late for such an error.
        AllowError("no items to pool from"); // the rack's magazines are all out
        Room(Hallway);
    }
    MWCCinemaComputer& computer() { return Component<MWCCinemaComputer>("Computer"); }
    Engine::SpriteRenderer& screen() { return Component<Engine::SpriteRenderer>("Screen"); }
    // Gives the name of the picture the comic shows now, which is how the tests tell the looks in
    // the hand, in the air and on the floor apart.
    std::string Magazine() { return Named("Comic").GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name(); }
};

TEST_F(HallwayTest, TheComputerTurnsToTheNextPictureOnEveryThirdTapWrapsAndSleepsAfterTenSeconds) {
    // The first tap just wakes the screen and does not count towards the three. The picture then
    // changes on the fourth, seventh and tenth tap, so nr goes 0, 1, 2 and back to 0.
    Tap({-4, 1});
    EXPECT_TRUE(screen().Enabled());
    const char* seen[] = {"emoji:🍿", "emoji:🦖", "emoji:🎬"};
    for (const char* picture : seen) {
        Tap({-4, 1});
        Tap({-4, 1});
        // After two of the three taps the old picture must still be there, which catches a count
        // that runs one short.
        EXPECT_NE(screen().GetSprite()->Name(), picture);
        Tap({-4, 1});
        EXPECT_EQ(screen().GetSprite()->Name(), picture);
    }
    EXPECT_EQ(computer().nr, 0) << "the last picture wrapped to the first";
    // The time runs from the last of the ten taps: 9.5 seconds leave the screen on, and 0.6 more
    // make 10.1 and put it to sleep.
    RunFor(9.5f);
    EXPECT_TRUE(screen().Enabled()) << "each tap starts the ten seconds again";
    RunFor(0.6f);
    EXPECT_FALSE(screen().Enabled());
    EXPECT_FALSE(computer().computerIsOn);
}

// Only the stars switched on are gathered; a star gone from the ceiling makes the list gather itself anew.
TEST_F(HallwayTest, TheStarsAreGatheredFromTheLitOnesAndAGoneStarMakesTheListGatherAgain) {
    auto& stars = Component<MWCCinemaStartStartsRandomly>("Stars");
    RunFor(1.1f);
    EXPECT_EQ(stars.StarCount(), 2u) << "the switched-off star is left out";
    // Just the particle system goes, while Star 1 itself stays in the room. The list is left
    // holding an entry whose target is gone, and the immediate form makes sure of that before the
    // next twinkle.
    Engine::DestroyImmediate(*Named("Star 1").GetInChildren<Engine::ParticleSystem>(true));
    // Scripting the draw as 0 makes the random pick take the first entry, Star 1. Left to chance,
    // the twinkle might pick Star 2 and the list would never notice the loss.
    Engine::ScriptDraws({0}); // the first twinkle picks the star that is gone
    RunFor(1.0f);
    EXPECT_EQ(stars.StarCount(), 0u) << "emptied to be gathered again";
    RunFor(1.1f);
    // Star 1 has no particle system any more and Star 3 is switched off, so Star 2 is the one left
    // to gather.
    EXPECT_EQ(stars.StarCount(), 1u);
    // The scripted draw must have been used up. If it were left over, no twinkle would have picked
    // with it, and a later random draw would get it instead.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

TEST_F(HallwayTest, AMagazineLooksCarriedInTheHandAndOnTheFloorAndTheRackEmptiesAndFillsAgain) {
    // The rack's last magazine is out: it lies on the floor, and the rack has none to hand out.
    auto& shown = Component<Engine::SpriteRenderer>("Magazines");
    // The picture is hidden by hand to set up an empty rack. Without this, the check that a
    // returned magazine shows it again would hold from the start and prove nothing.
    shown.SetEnabled(false);
    Ref<MWDraggableObject> magazine(&Thing("Comic"));
    auto& hand = *Component<Extensions::MWECharacterController>("Girl").socketData.rightHand;
    // The comic is put straight into the hand's socket, without a drag. The assertion stops the
    // test here if the hand refuses it, since everything after this depends on it.
    ASSERT_TRUE(hand.Receive(*magazine, false, true));
    Frames(2);
    EXPECT_EQ(Magazine(), "emoji:📖");
    hand.Remove(*magazine);
    Frames(1);
    EXPECT_EQ(Magazine(), "emoji:📰") << "taken out, it flutters";
    // Return is the socket named by the rack's deleteMagazinesSocket, so a magazine arriving here
    // both takes its floor picture and fills the rack again.
    ASSERT_TRUE(Component<MWSocket>("Return").Receive(*magazine, false, true));
    Frames(2);
    EXPECT_EQ(Magazine(), "emoji:📗");
    EXPECT_TRUE(shown.Enabled()) << "one put back shows the rack full again";
    // Taking the magazine out undoes that, and the rack looks empty one frame later.
    Component<MWSocket>("Return").Remove(*magazine);
    Frames(1);
    EXPECT_FALSE(shown.Enabled());
    // Out of a socket the comic still has its drag picture. The drop is started by hand and given
    // two seconds to reach the floor, where the picture changes.
    magazine->BeginDrop();
    RunFor(2);
    EXPECT_EQ(Magazine(), "emoji:📗") << "landed on the floor";
    // A load makes the rack work out its picture afresh from the spawner. Its pool is empty, so
    // the picture has to stay hidden.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(shown.Enabled()) << "after a load the rack shows what the spawner has";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
