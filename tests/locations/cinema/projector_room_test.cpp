// The projector room: the projector runs only with a film shut in its case, the speed lever blows it up at the
// fastest, a load keeps it as it was saved; the film cap hides the film under it; the safe opens after knocks; the
// picture dances once per tap.
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/sharing_hooks.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "locations/cinema/projector_room/film_cap.hpp"
#include "locations/cinema/projector_room/film_case.hpp"
#include "locations/cinema/projector_room/projector.hpp"
#include "locations/cinema/projector_room/safe.hpp"
#include "locations/cinema/projector_room/speed_lever.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The scene joins projector, film case, speed lever and fire by references, and the tests work it
// mostly by taps: film into the holder, case shut, lever set, projector tapped. The case is tapped
// at x = -4.8 because its collider is shifted by -0.8 from x = -4 and covers -5.1 to -4.5, while
// the holder inside covers -4.5 to -3.5. A tap at the case's own centre would land on the holder.
// The reel turns on ev0 and stops on ev1, which lets the tests read its motion as a state name.
const char* const ProjectorRoom = R"(
- name: Room
  children:
    - name: Stand
      children:
      - name: Projector
        at: [0, 1]
        layer: 8
        BoxCollider2D: {size: [2, 1.4], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
        SpriteRenderer: {sprite: "emoji:⬛"}
        MWCCinemaProjector: {loopSound: sounds/whirr, onSprite: "emoji:🟨", offSprite: "emoji:⬛", projectorLight: "./Beam#SpriteRenderer", rightFilmCase: "../Case#MWCCinemaRightFilmCase", setSpeed: "../../Lever#MWCCinemaSetSpeed", leftRotationTransform: "../Reel#StateMachine"}
        children:
          - {name: Beam, at: [3, 0], active: false, SpriteRenderer: {}}
      - name: Reel
        at: [0, 3]
        StateMachine:
          machineName: Reel
          startState: Still
          states:
            - {name: Still, transitions: [{event: ev0, to: Turning}]}
            - {name: Turning, transitions: [{event: ev1, to: Still}]}
      - name: Case
        at: [-4, 1]
        layer: 8
        BoxCollider2D: {size: [0.6, 1], offset: [-0.8, 0], isTrigger: true}
        MWClickableObject: {actAsBackground: false}
        MWCCinemaRightFilmCase: {caseContainer: "./Holder#MWSocket", openState: "./Open#SpriteRenderer", fullFilmCap: "./Full#SpriteRenderer", emptyFilmCap: "./Empty#SpriteRenderer"}
        children:
          - {name: Open, SpriteRenderer: {}}
          - {name: Full, SpriteRenderer: {}}
          - {name: Empty, SpriteRenderer: {}}
          - name: Holder
            layer: 8
            BoxCollider2D: {size: [1, 1], isTrigger: true}
            MWSocket: {socketTag: {name: Cinema\Film}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
      - {name: Fire, use: fire_and_water/fire, at: [0, -1]}
    - name: Lever
      at: [4, 1]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaSetSpeed: {tp: "../Stand/Projector#MWCCinemaProjector", fire: "../Stand/Fire#MWEFire", smokes: ["./Smoke#MWEInstantiateParticleSystem"]}
      children:
        - {name: Smoke, MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false}}
    - {name: Film, use: toys/draggable, at: [-2, -3], with: {id: 95, picture: "emoji:🎞️", size: [0.6, 0.6], tags: [{socketTag: {name: Cinema\Film}}]}}
)";

class ProjectorTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(ProjectorRoom);
        Frames(2);
    }
    MWCCinemaProjector& Projector() { return Component<MWCCinemaProjector>("Projector"); }
    MWCCinemaRightFilmCase& Case() { return Component<MWCCinemaRightFilmCase>("Case"); }
    MWCCinemaSetSpeed& Lever() { return Component<MWCCinemaSetSpeed>("Lever"); }
    Extensions::MWEFire& Fire() { return Component<Extensions::MWEFire>("Fire"); }
    // The picture on show is compared with the projector's own onSprite, so a short flicker and a
    // real run both count as lit. Tests that need to tell them apart read isOn as well.
    bool Lit() { return Named("Projector").Get<Engine::SpriteRenderer>()->GetSprite() == Projector().onSprite; }
    bool Turning() { return Named("Reel").Get<Engine::StateMachine>()->ActiveStateName() == "Turning"; }
    // The case starts open, so a single tap shuts it. The film has to go in first, and the two
    // frames let the case notice it. A failed ASSERT here leaves only the helper, so the calling
    // test would still go on.
    void LoadAndShut() {
        ASSERT_TRUE(Component<MWSocket>("Holder").Receive(Thing("Film")));
        Frames(2);
        Tap({-4.8f, 1});
        ASSERT_FALSE(Case().isOpen);
    }
    // Taps as often as needed, wherever the lever stands now. The place asked for must be one the
    // lever passes through, such as the 1, 2 and 3 used here; with any other the loop would never
    // end.
    void LeverTo(int place) {
        while (Lever().stateNr != place)
            Tap({4, 1});
    }
};

TEST_F(ProjectorTest, WithoutAFilmShutInItsCaseTheProjectorOnlyFlickers) {
    // No film, and then a film with the case still open: each tap lights it for half a second, nothing more.
    for (bool withFilm : {false, true}) {
        // The pass without a film must come first, because the film put in here stays in the
        // holder until the test ends.
        if (withFilm) {
            ASSERT_TRUE(Component<MWSocket>("Holder").Receive(Thing("Film")));
        }
        Frames(2);
        Tap({0, 1});
        EXPECT_FALSE(Projector().isOn);
        EXPECT_TRUE(Lit());
        // The 0.6 seconds reach past the half second of light. The picture is dark again then, so
        // the second pass starts from the same state as the first.
        RunFor(0.6f);
        EXPECT_FALSE(Lit());
        EXPECT_FALSE(Named("Beam").ActiveSelf());
        EXPECT_FALSE(Projector().MotorRunning());
    }
}

TEST_F(ProjectorTest, AFilmShutInRunsItTheNextTapStopsItAndOpeningTheCaseStopsItToo) {
    LoadAndShut();
    // The case shows one of two pictures, full or empty, so both are checked to rule out their
    // being drawn together.
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Full").Enabled());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Empty").Enabled());
    EXPECT_FALSE(Thing("Film").Get<Engine::Collider2D>()->Enabled()) << "the film is locked in";
    Tap({0, 1});
    EXPECT_TRUE(Projector().isOn);
    EXPECT_TRUE(Turning());
    EXPECT_TRUE(Named("Beam").ActiveSelf());
    EXPECT_TRUE(Projector().MotorRunning());
    Tap({0, 1});
    EXPECT_FALSE(Projector().isOn);
    EXPECT_FALSE(Turning());
    EXPECT_FALSE(Projector().MotorRunning());

    Tap({0, 1});
    // Fatal, because the checks below would prove nothing about the case if the projector had not
    // been running when it was opened.
    ASSERT_TRUE(Projector().isOn);
    Tap({-4.8f, 1});
    EXPECT_TRUE(Case().isOpen);
    EXPECT_FALSE(Projector().isOn) << "opening the case stops it";
    EXPECT_FALSE(Named("Beam").ActiveSelf());
    EXPECT_TRUE(Thing("Film").Get<Engine::Collider2D>()->Enabled()) << "and the film can be taken again";
}

TEST_F(ProjectorTest, AtTheFastestARunningProjectorBlowsUpAfterThreeSecondsAndCanBeStartedAgain) {
    LoadAndShut();
    // The lever is set before the projector is started, so the three seconds begin with the tap
    // that switches it on.
    LeverTo(3);
    Tap({0, 1});
    ASSERT_TRUE(Projector().isOn);
    // The two waits stand on either side of the three seconds: at 2.8 the projector still runs,
    // and at 3.2 it has blown up.
    RunFor(2.8f);
    EXPECT_TRUE(Projector().isOn);
    // This fails only if the fire burns and its collider is on as well. The later checks read the
    // collider alone.
    EXPECT_FALSE(Fire().IsBurning() && Named("Fire").Get<Engine::Collider2D>()->Enabled());
    RunFor(0.4f);
    EXPECT_FALSE(Projector().isOn);
    EXPECT_FALSE(Turning());
    // The smoke does not loop, so it is looked for straight after the blow-up, ahead of the extra
    // second given to the fire.
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Smoke").isPlaying);
    RunFor(1);
    EXPECT_TRUE(Named("Fire").Get<Engine::Collider2D>()->Enabled()) << "the fire burns";
    // The lever must have cleared its own flag by now. It still stands at the fastest place, and
    // the next tap has to start the projector all the same.
    EXPECT_FALSE(Lever().fireIsOn);
    Tap({0, 1});
    EXPECT_TRUE(Projector().isOn) << "at once again";
}

TEST_F(ProjectorTest, BelowTheFastestOrStoppedInTimeNothingBlowsUp) {
    LoadAndShut();
    // Inside this test the name hides the fixture's Case() method, so the film case cannot be
    // reached by that name here.
    struct Case {
        const char* what;
        int place;
        bool backToSlow, switchedOff;
    };
    for (const Case& c : {Case{"at the middle place", 2, false, false}, Case{"pulled back within 3 s", 3, true, false},
                          Case{"switched off within 3 s", 3, false, true}}) {
        // The rows share one room, so each begins by bringing the lever back to the slowest place
        // from wherever the last row left it.
        LeverTo(1);
        Tap({0, 1});
        ASSERT_TRUE(Projector().isOn) << c.what;
        LeverTo(c.place);
        // Take the row that is pulled back: 1 second at the fastest, then 3 at the slowest, make 4
        // since the lever got there. A countdown that had not been called off would have ended at
        // 3 and shown in the checks.
        RunFor(1);
        if (c.backToSlow)
            LeverTo(1);
        if (c.switchedOff)
            Tap({0, 1});
        RunFor(3);
        EXPECT_EQ(Projector().isOn, !c.switchedOff) << c.what;
        EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Smoke").isPlaying) << c.what;
        EXPECT_FALSE(Named("Fire").Get<Engine::Collider2D>()->Enabled()) << c.what;
        // A row that leaves the projector running must stop it, or the next row's first tap would
        // switch it off and its ASSERT would fail.
        if (Projector().isOn)
            Tap({0, 1});
    }
}

TEST_F(ProjectorTest, ALoadLeavesTheProjectorAsItWasSaved) {
    LoadAndShut();
    LeverTo(3);
    // Saved off, at the fastest: it stays off and nothing blows up.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // Four seconds outlast the three that a running projector gets at the fastest, so a load that
    // started it or its countdown would be seen.
    RunFor(4);
    EXPECT_FALSE(Projector().isOn);
    EXPECT_FALSE(Named("Fire").Get<Engine::Collider2D>()->Enabled());
    // Saved running, at the slowest: it runs on.
    LeverTo(1);
    // The lever stands at the slowest place for this half, so no blow-up can stop the projector
    // and be taken for a fault of the load.
    Tap({0, 1});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(2);
    EXPECT_TRUE(Projector().isOn);
    EXPECT_TRUE(Named("Beam").ActiveSelf());
    EXPECT_TRUE(Projector().MotorRunning());
}

// --- The film cap, the safe and the picture.

const char* const Shelf = R"(
- name: Shelf
  children:
    - name: Film place
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Cinema\Film}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
      children:
        - {name: Film, use: toys/draggable, with: {id: 96, picture: "emoji:🎞️", size: [0.6, 0.6], tags: [{socketTag: {name: Cinema\Film}}]}}
    - name: Cap place
      layer: 8
      BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
      MWSocket: {socketTag: {name: Cinema\FilmCap}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
      MWEFilmCap: {filmSocket: "../Film place#MWSocket"}
    - {name: Cap, use: toys/draggable, at: [4, -3], with: {id: 97, picture: "emoji:🥫", size: [1, 1], tags: [{socketTag: {name: Cinema\FilmCap}}]}}
)";

class FilmCapTest : public PooledLocationTest {};

TEST_F(FilmCapTest, TheFilmIsHiddenOnlyWhileTheCapSitsInItsPlace) {
    Room(Shelf);
    // The film starts as a child of its place, and no position is given for either place, so the
    // cap's place lies right over the film's. The frames let the sockets settle before the first
    // look.
    Frames(2);
    // The room stands with the cap lifted off: the film stays in view.
    EXPECT_TRUE(Named("Film").ActiveSelf());
    EXPECT_TRUE(Component<MWSocket>("Film place").Enabled());
    ASSERT_TRUE(Component<MWSocket>("Cap place").Receive(Thing("Cap")));
    RunFor(1);
    EXPECT_FALSE(Named("Film").ActiveSelf());
    // The film's place is switched off together with the film, and both must come back when the
    // cap is lifted.
    EXPECT_FALSE(Component<MWSocket>("Film place").Enabled());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // Checked with no frame in between, so the film must stay hidden through the load signal
    // itself and not be put right a moment later.
    EXPECT_FALSE(Named("Film").ActiveSelf());
    // The cap is dragged away from where it sits now, back to the spot where the scene first had
    // it.
    Carry(Thing("Cap").WorldPosition(), {4, -3});
    RunFor(1);
    EXPECT_TRUE(Named("Film").ActiveSelf());
    EXPECT_TRUE(Component<MWSocket>("Film place").Enabled());
}

// The two safes differ in their count, and only Safe 3 names a door collider, so Safe 1 also
// covers the case where none is given. The objects stand 4 apart and are at most 2 wide, so no tap
// reaches two of them.
const char* const Wall = R"(
- name: Safe 3
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaSafe: {clickNr: 3, doorBoxCollider: "./Door#BoxCollider2D"}
  children:
    - {name: Door, BoxCollider2D: {size: [1, 1], isTrigger: true}}
- name: Safe 1
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaSafe: {clickNr: 1}
- name: Picture
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCCinemaPictureOnTheWall: {}
)";

class WallTest : public PooledLocationTest {
protected:
    void SetUp() override { Room(Wall); }
};

TEST_F(WallTest, ASafeOpensOnTheKnockThatReachesItsCountAndShutsOnTheNext) {
    struct Case {
        const char* safe;
        float x;
        std::vector<bool> openAfterEachKnock;
    };
    // Safe 3 opens on knock 3 and shuts on knock 4. The shutting knock does not count towards the
    // next opening, so 5 and 6 do nothing and 7 opens it. With a count of one the row runs
    // differently: knock 1 opens, 2 leaves it open, 3 shuts and 4 opens again.
    for (const Case& c : {Case{"Safe 3", -4, {false, false, true, false, false, false, true}},
                          Case{"Safe 1", 0, {true, true, false, true}}}) {
        auto& safe = Component<MWCCinemaSafe>(c.safe);
        for (size_t i = 0; i < c.openAfterEachKnock.size(); ++i) {
            Tap({c.x, 0});
            EXPECT_EQ(safe.isOpen, c.openAfterEachKnock[i]) << c.safe << ", knock " << i + 1;
        }
    }
    // This relies on the Safe 3 row having ended on an opening knock. Adding or dropping a knock
    // there would turn both door checks round.
    EXPECT_FALSE(Named("Door").Get<Engine::Collider2D>()->Enabled()) << "open, its inside can be reached";
    Tap({-4, 0});
    EXPECT_TRUE(Named("Door").Get<Engine::Collider2D>()->Enabled());
}

TEST_F(WallTest, ThePictureDancesOnceForTapsWithinItsDance) {
    auto& picture = Component<MWCCinemaPictureOnTheWall>("Picture");
    Tap({4, 0});
    EXPECT_TRUE(picture.Playing());
    // The second tap comes 2 seconds into the dance, and at 2.2 the dance is over. Had that tap
    // started it afresh, the picture would still be moving, only 0.2 seconds in.
    RunFor(2);
    Tap({4, 0});
    RunFor(0.2f);
    EXPECT_FALSE(picture.Playing()) << "the second tap was within the dance";
    Tap({4, 0});
    EXPECT_TRUE(picture.Playing());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
