// The living room's television: a disc put into the player slides in, is held there and starts the film, and stops
// a running game; anything else falls out; a tap on the player or a start of the console slides the disc out again,
// free to be taken even though the tray has a collider of its own. The console's game runs its ship and its shots
// until the next tap, and both machines pick up where a stored room left them.
#include <gtest/gtest.h>

#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/apartment/living_room/disc_player.hpp"
#include "locations/apartment/living_room/game_console.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The screens' machine counts what it is sent: Film after "OnTrigger", Stopped after "OnSendClick".
std::string Television(bool discOn, bool gameOn) {
    // The text is cut in two places so that the isOn flags, a room's stored state, can be spliced
    // in. Screens, player and console refer to each other by ID (9860, 9861, 9862), so a changed
    // number must change in the references too. The teddy carries the same tag as the film CD: the
    // tray's tag alone does not tell them apart, which is what the falling-out test needs.
    return std::string(R"(
- name: Screens
  MWIdentifier: {ID: 9860}
  StateMachine:
    machineName: Screens
    startState: Idle
    states:
      - {name: Idle, transitions: [{event: OnTrigger, to: Film}, {event: OnSendClick, to: Stopped}]}
      - {name: Film, transitions: [{event: OnTrigger, to: Film}, {event: OnSendClick, to: Stopped}]}
      - {name: Stopped, transitions: [{event: OnTrigger, to: Film}, {event: OnSendClick, to: Stopped}]}
- {name: Background, at: [0, 3.4], SpriteRenderer: {sprite: "emoji:⬛"}}
- {name: Ship, at: [-1, 3.4], SpriteRenderer: {sprite: "emoji:🚀"}}
- {name: Missile, at: [0, 3.4], SpriteRenderer: {sprite: "emoji:✨"}}
- name: Player
  at: [-3, -1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWIdentifier: {ID: 9861}
  MWClickableObject: {actAsBackground: false}
  MWSocket: {socketTag: {name: Apartment\Disc}, GoToAnchorX: true, GoToAnchorY: true}
  MWCApartmentDVDPlayer: {outsidePoint: [-0.5, 0.3, 0], insidePoint: [0.2, 0, 0], screens: {_objectId: 9860}, ps: {_objectId: 9862}, isOn: )") +
           (discOn ? "true" : "false") + R"(}
- name: Console
  at: [3, -1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWIdentifier: {ID: 9862}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentPlayStation: {backgroundMusic: sounds/game_music, shootingSounds: [sounds/laser_zap], bgSprite: "/Background#SpriteRenderer", ship: "/Ship#SpriteRenderer", fireMissile: "/Missile#SpriteRenderer", dvdSocket: {_objectId: 9861}, isOn: )" +
           (gameOn ? "true" : "false") + R"(}
- {name: Film CD, use: toys/draggable, at: [-5, 2], with: {id: 9863, picture: "emoji:💿", tags: [{socketTag: {name: Apartment\Disc}}]}}
- {name: Teddy, use: toys/draggable, at: [5, 2], with: {id: 9864, picture: "emoji:🧸", tags: [{socketTag: {name: Apartment\Disc}}]}}
)";
}

// The room is not built in a constructor, because each test chooses the stored state it starts
// from.
class TelevisionTest : public LocationTest {
protected:
    // Two frames pass before a test looks, so what player and console do with their stored flags
    // at the start is already visible. discOn sets only the player's flag; it puts no disc into
    // the tray.
    void Build(bool discOn = false, bool gameOn = false) {
        Room(Television(discOn, gameOn));
        Frames(2);
    }
    MWCApartmentDVDPlayer& Player() { return Component<MWCApartmentDVDPlayer>("Player"); }
    MWCApartmentPlayStation& Console() { return Component<MWCApartmentPlayStation>("Console"); }
    MWSocket& Tray() { return Component<MWSocket>("Player"); }
    std::string Screen() { return Component<Engine::StateMachine>("Screens").ActiveStateName(); }
    // Reads the renderer's switch and not whether the object is active, so hiding a sprite this
    // way leaves its position readable.
    bool Shown(const char* sprite) { return Component<Engine::SpriteRenderer>(sprite).Enabled(); }
    // One disabled collider is enough to make the disc count as held; a disc without a box
    // collider would count as free.
    bool DiscFree() {
        for (const Ref<Engine::BoxCollider2D>& c : Named("Film CD").GetAll<Engine::BoxCollider2D>())
            if (!c->Enabled())
                return false;
        return true;
    }
    // Hands the disc straight to the socket, with no finger involved. A failed ASSERT leaves only
    // this helper, not the test that called it, so the checks after it still run.
    void InsertDisc() {
        ASSERT_TRUE(Tray().Receive(Thing("Film CD"), false, true));
        Frames(2);
    }
    // Local, so while the tray holds the disc the result compares directly with the player's
    // insidePoint (0.2, 0) and outsidePoint (-0.5, 0.3).
    Vec3 DiscAt() { return Named("Film CD").GetTransform().LocalPosition(); }
};

TEST_F(TelevisionTest, ADiscSlidesInAndIsHeldWhileItsFilmPlays) {
    Build();
    InsertDisc();
    EXPECT_TRUE(Player().isOn);
    EXPECT_EQ(Screen(), "Film");
    EXPECT_FALSE(DiscFree()) << "no finger takes a disc from inside the player";
    // A jump would read 0.2, the x of insidePoint, at once; anything below 0.15 after a tenth of a
    // second means the slide is still under way.
    RunFor(0.1f);
    EXPECT_LT(DiscAt().x, 0.15f) << "it slides, it does not jump";
    RunFor(1.5f);
    EXPECT_NEAR(DiscAt().x, 0.2f, 1e-3);
}

TEST_F(TelevisionTest, AnythingButADiscFallsOutOfTheTray) {
    Build();
    Tray().Receive(Thing("Teddy"), false, true);
    Frames(2);
    EXPECT_EQ(Tray().Count(), 0);
    EXPECT_FALSE(Player().isOn);
    EXPECT_EQ(Screen(), "Idle");
}

TEST_F(TelevisionTest, ATapEjectsTheDiscFreeToTakeThoughTheTrayHasItsOwnCollider) {
    Build();
    InsertDisc();
    RunFor(2);
    Tap({-3, -1});
    EXPECT_FALSE(Player().isOn);
    EXPECT_EQ(Screen(), "Stopped");
    EXPECT_TRUE(DiscFree());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Player").Enabled()) << "the tray stays a tray";
    // The way out runs from 0.2 to -0.5, which is 0.7 units. At an x of -0.22, 0.42 of them are
    // done, or 60 percent.
    RunFor(0.35f); // and the tap's own four frames
    EXPECT_NEAR(DiscAt().x, -0.22f, 0.03f) << "halfway out, at an even pace";
    RunFor(0.5f);
    EXPECT_NEAR(DiscAt().x, -0.5f, 1e-3);
    EXPECT_NEAR(DiscAt().y, 0.3f, 1e-3);
    EXPECT_EQ(Tray().Count(), 1) << "the disc waits in the tray";
}

TEST_F(TelevisionTest, ATapOnAnEmptyPlayerOnlyClearsItsFlag) {
    Build(true);
    RunFor(0.1f);
    EXPECT_EQ(Screen(), "Stopped") << "a stored film resumes: the screens hear the player once bound";
    // Stopped answers OnSendClick by staying Stopped, so a click sent to the screens would not
    // show. Moving them to Film first makes it visible.
    Component<Engine::StateMachine>("Screens").SendEvent("OnTrigger");
    Tap({-3, -1});
    EXPECT_FALSE(Player().isOn);
    EXPECT_EQ(Screen(), "Film") << "with no disc the screens hear nothing";
}

TEST_F(TelevisionTest, TheGameRunsItsShipAndShotsUntilTheNextTap) {
    Build();
    EXPECT_FALSE(Shown("Background"));
    EXPECT_FALSE(Shown("Ship"));
    EXPECT_FALSE(Shown("Missile"));
    Tap({3, -1});
    EXPECT_TRUE(Console().isOn);
    EXPECT_TRUE(Console().Running());
    EXPECT_TRUE(Sounding(Console().backgroundMusic));
    EXPECT_TRUE(Shown("Background"));
    EXPECT_TRUE(Shown("Ship"));
    EXPECT_FALSE(Shown("Missile")) << "the first flight goes unseen";
    float low = 10, high = 0;
    bool missileSeen = false;
    // Positions are sampled every second frame over 300 frames, so the ship's turning points can
    // fall between two samples; the 0.02 tolerance allows for that. One sighting of the missile is
    // remembered, as it need not be visible at the last sample.
    for (int i = 0; i < 150; ++i) {
        Frames(2);
        const float y = Named("Ship").GetTransform().Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        missileSeen = missileSeen || Shown("Missile");
    }
    EXPECT_NEAR(low, MWCApartmentPlayStation::shipLow, 0.02f);
    EXPECT_NEAR(high, MWCApartmentPlayStation::shipHigh, 0.02f);
    EXPECT_TRUE(missileSeen);
    Tap({3, -1});
    EXPECT_FALSE(Console().isOn);
    EXPECT_FALSE(Console().Running());
    EXPECT_FALSE(Sounding(Console().backgroundMusic));
    EXPECT_FALSE(Shown("Background"));
    EXPECT_FALSE(Shown("Ship"));
    EXPECT_FALSE(Shown("Missile"));
}

TEST_F(TelevisionTest, AShotFliesRightToADrawnHeightAndStartsAgainFromTheShip) {
    Build();
    Engine::ScriptDraws({3.6f, 0}); // the first shot's height, then its sound
    Tap({3, -1});
    RunFor(0.3f);
    // Nothing left in the queue means the shot has drawn both its height and its sound within the
    // 0.3 s.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_NEAR(Named("Missile").GetTransform().Position().x, 1, 1e-3) << "a unit to the right of where it was";
    EXPECT_NEAR(Named("Missile").GetTransform().Position().y, 3.6f, 1e-3);
    EXPECT_FALSE(Shown("Missile"));
    RunFor(0.45f); // into the second flight, which starts 0.7 s after the first
    EXPECT_TRUE(Shown("Missile")) << "the next shot leaves the ship";
    // The ship stands at x -1 and the first flight ended at 1. A second flight going on from there
    // would read 1 or more; one from the ship lies between -1 and 0.
    const float x = Named("Missile").GetTransform().Position().x;
    EXPECT_GT(x, -1.01f);
    EXPECT_LT(x, 0) << "on its way from the ship, not from where the last one ended";
}

TEST_F(TelevisionTest, ADiscStopsTheGameAndTheGameEjectsTheDisc) {
    Build();
    Tap({3, -1});
    ASSERT_TRUE(Console().Running());
    InsertDisc();
    EXPECT_FALSE(Console().isOn);
    EXPECT_FALSE(Console().Running());
    EXPECT_FALSE(Sounding(Console().backgroundMusic));
    EXPECT_FALSE(Shown("Ship"));
    // Lets the slide in finish, so the eject that the console's start causes begins at
    // insidePoint.
    RunFor(2);
    Tap({3, -1});
    EXPECT_TRUE(Console().isOn) << "the game starts again at the next tap";
    EXPECT_FALSE(Player().isOn);
    EXPECT_EQ(Screen(), "Stopped");
    EXPECT_TRUE(DiscFree());
    RunFor(1);
    EXPECT_NEAR(DiscAt().x, -0.5f, 1e-3);
}

TEST_F(TelevisionTest, AStoredGameResumesWhenTheRoomStarts) {
    // The sprite renderers are written the same in both rooms: with isOn false the start hides
    // them, here the ship stays on without a tap.
    Build(false, true);
    EXPECT_TRUE(Console().Running());
    EXPECT_TRUE(Sounding(Console().backgroundMusic));
    EXPECT_TRUE(Shown("Ship")) << "its pictures as the room left them";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
