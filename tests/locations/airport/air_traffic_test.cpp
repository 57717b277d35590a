// The air-traffic game: paths drawn with the finger, landings, bumps, the best score, and the ways the game closes.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/device/preferences.hpp"
#include "engine/input/input.hpp"
#include "engine/render/world_text.hpp"
#include "locations/airport/airport_fixture.hpp"
#include "locations/airport/control_room/air_traffic_game.hpp"
#include "locations/airport/control_room/air_traffic_plane.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec3;
using Plane = MWCAirportControlRoomMinigamePlane;

TEST(AirTrafficPath, CornerCuttingAndTheNearestPointOfASegment) {
    // Three points give 4, 6, then 10; fifty give 386; the ends stay; two points are left as they are.
    auto line = [](int n) {
        std::vector<Vec3> p;
        for (int i = 0; i < n; ++i)
            p.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
        return p;
    };
    struct Case {
        int in, passes;
        std::size_t out;
    };
    // A pass keeps both ends and replaces each inner corner by two points, so n points become 2(n
    // - 1): 50 give 98, 194, then 386. Two points have no corner and come back unchanged.
    for (const Case c : {Case{3, 1, 4}, Case{3, 2, 6}, Case{3, 3, 10}, Case{50, 3, 386}, Case{2, 3, 2}}) {
        const std::vector<Vec3> smooth = Plane::Chaikin(line(c.in), c.passes);
        EXPECT_EQ(smooth.size(), c.out) << c.in << " points, " << c.passes << " passes";
        EXPECT_EQ(smooth.front(), line(c.in).front());
        EXPECT_EQ(smooth.back(), line(c.in).back());
    }
    // The corner at (4, 0) gives way to the points a quarter of the way from it along both sides:
    // (3, 0) and (4, 1).
    const std::vector<Vec3> cut = Plane::Chaikin({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 1);
    EXPECT_EQ(cut[1], (Vec3{3, 0, 0}));
    EXPECT_EQ(cut[2], (Vec3{4, 1, 0}));

    struct Near {
        Vec3 start, end, point, nearest;
    };
    // In order: the foot of the perpendicular lies on the segment; it falls before the start, then
    // past the end, where the nearer end is taken; the last segment has no length, so its one
    // point is the answer.
    for (const Near n :
         {Near{{0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {2, 0, 0}}, Near{{0, 0, 0}, {4, 0, 0}, {-3, 1, 0}, {0, 0, 0}},
          Near{{0, 0, 0}, {4, 0, 0}, {9, -1, 0}, {4, 0, 0}}, Near{{1, 1, 0}, {1, 1, 0}, {5, 5, 0}, {1, 1, 0}}})
        EXPECT_EQ(Plane::NearestPointOnFiniteLine(n.start, n.end, n.point), n.nearest);
}

TEST(AirTrafficPath, MoreLandingsLetMoreCraftFlyUpToTheLimit) {
    // The expected counts fit one craft for five landings, rounded down and held between 5 and 15:
    // 29 / 5 is 5, 74 / 5 is 14, and 400 / 5 is 80, cut to 15.
    const std::pair<int, int> counts[] = {{0, 5}, {29, 5}, {30, 6}, {35, 7}, {74, 14}, {75, 15}, {400, 15}};
    for (const auto& [landings, craft] : counts)
        EXPECT_EQ(MCWAirportControlRoomMiniGame::PlaneCountFor(landings, 5, 15), craft) << landings << " landings";
}

class AirTraffic : public AirportTest {
protected:
    AirTraffic() {
        // Preferences outlive a test, so a best score left by an earlier one is removed before the
        // game is loaded.
        Engine::Preferences::App().DeleteKey(MCWAirportControlRoomMiniGame::TopScoreKey);
        general->rooms.push_back(CameraTest::Room("MainMenu", 70, 80));
        // The board has scale 0.12 while closed and grows to 1, so once it is open its children's
        // places are world places. The hundred seconds between craft are longer than a test runs,
        // which leaves the sky to the craft a test makes. Template stands outside the board,
        // inactive, and serves for the three kinds. The runway's 3.4 side is turned to lie along
        // x, from -1.7 to 1.7.
        Room(R"(
- {name: Screen, layer: 8, at: [-5.5, 3], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}, MWCAirportMiniGameStarter: {miniGame: /Traffic}}
- name: Traffic
  scale: [0.12, 0.12, 1]
  MCWAirportControlRoomMiniGame:
    airplanes: ./Craft
    redPlane: /Template
    bluePlane: /Template
    helicopter: /Template
    coll: ./Area
    secondsTillNextSpawnMin: 100
    secondsTillNextSpawnMax: 100
    scoreText: ./Score
    finalScoreText: ./Over/Score
    topScoreText: ./Over/Best
    finalGameObject: ./Over
    exitGameBtn: ./Over/Leave
    resetGameBtn: ./Over/Again
    room: {RoomName: Hall}
  children:
    - {name: Area, PolygonCollider2D: {points: [[-5, -3], [5, -3], [5, 3], [-5, 3]], isTrigger: true}}
    - {name: Runway, rotation: 90, BoxCollider2D: {size: [0.9, 3.4], isTrigger: true}, MWCAirportLandZone: {}}
    - {name: Pad, at: [3, -2], BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}, MWCAirportLandZone: {zoneType: Helipad}}
    - {name: Craft}
    - {name: Score, WorldText: {}}
    - name: Over
      active: false
      children:
        - {name: Score, WorldText: {}}
        - {name: Best, WorldText: {}}
        - {name: Again, layer: 8, at: [-1, -1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
        - {name: Leave, layer: 8, at: [1, -1], BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
- name: Template
  active: false
  layer: 8
  BoxCollider2D: {size: [0.9, 0.9], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCAirportControlRoomMinigamePlane: {speed: 1, crashWarning: ./Near}
  children: [{name: Near, active: false}, {name: Path, LineRenderer: {}}]
)");
        game = &Component<MCWAirportControlRoomMiniGame>("Traffic");
    }
    // Waits out the zoom. A failed ASSERT_TRUE returns from this helper and not from the test,
    // which then goes on with a closed game.
    void Open() {
        Tap({-5.5f, 3});
        RunFor(1.2f);
        ASSERT_TRUE(game->isPlaying);
    }
    // Craft come in as the game brings them, and are then put in the air at a place, nose along a heading (0 up,
    // -90 to the right).
    struct Placed {
        Vec2 at;
        float heading;
    };
    // The game must be open, as the craft are made under its board. The references returned turn
    // false once a craft is destroyed, which is how the tests see a landing, a bump or a craft
    // that left.
    std::vector<Ref<Plane>> Craft(std::vector<Placed> places) {
        std::vector<Ref<Plane>> made;
        for (std::size_t i = 0; i < places.size(); ++i) {
            Engine::SceneObject* o =
                Engine::SceneObject::Instantiate(Find("Template"), &Find("Traffic/Craft").GetTransform());
            o->SetActive(true);
            Ref<Plane> craft = o->Get<Plane>();
            craft->game = Ref<MCWAirportControlRoomMiniGame>(game);
            craft->Spawn();
            made.push_back(craft);
        }
        RunFor(3.4f); // the entry's blinking
        // Placed after one wait shared by the whole group, so that no craft has flown on while
        // another was still coming in.
        for (std::size_t i = 0; i < places.size(); ++i) {
            made[i]->GetTransform().SetPosition({places[i].at.x, places[i].at.y, 0});
            made[i]->GetTransform().SetEulerAngles({0, 0, places[i].heading});
        }
        return made;
    }
    static std::string Text(Engine::SceneObject& o) { return o.Get<Engine::WorldText>()->text; }
    // Gives -1 when nothing is stored, which tells a missing best from a best of 0.
    int Stored() const { return Engine::Preferences::App().GetInt(MCWAirportControlRoomMiniGame::TopScoreKey, -1); }

    MCWAirportControlRoomMiniGame* game = nullptr;
};

TEST_F(AirTraffic, ATapOnTheScreenZoomsTheBoardUpAndPinsTheCamera) {
    EXPECT_FALSE(Find("Traffic").ActiveSelf()) << "closed until the screen is tapped";
    Open();
    EXPECT_TRUE(Find("Traffic").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("Traffic").GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(camera->CurrentRoom()->DisableSliderInThisRoom);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled()) << "one finger at a time draws";
    EXPECT_EQ(game->planeCount, 5);
}

TEST_F(AirTraffic, APathDrawnOntoTheRunwayLandsTheCraftAndScores) {
    Open();
    Ref<Plane> alive = Craft({{{-4, 0}, -90}})[0];
    Plane& craft = *alive;
    // The stroke ends at (1.2, 0), inside the runway, and runs mostly along x, the way the runway
    // takes craft.
    Press(craft.WorldPosition());
    DragTo({-2.5f, 0.6f}, 6);
    DragTo({-0.5f, 0.3f}, 6);
    DragTo({1.2f, 0}, 6);
    EXPECT_GT(craft.points.size(), 10u) << "the stroke is smoothed as it is drawn";
    Release();
    RunFor(5);
    EXPECT_FALSE(alive) << "landed";
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(Text(Find("Traffic/Score")), "1");
    EXPECT_FALSE(Find("Traffic/Over").ActiveSelf()) << "the game goes on";
}

TEST_F(AirTraffic, ACraftHeldByTheFingerNeitherLandsNorLeavesUntilLetGo) {
    Open();
    // Held over the runway as its path runs out: no landing, and none later for that path.
    Ref<Plane> held = Craft({{{-3, 0}, -90}})[0];
    Press(held->WorldPosition());
    DragTo({-2, 0}, 4);
    DragTo({-1, 0}, 4);
    DragTo({0.5f, 0}, 4);
    RunFor(3);
    EXPECT_TRUE(held) << "a held craft does not land";
    EXPECT_EQ(game->score, 0);

    // Held as it flies off the board: it stays until the finger lets go.
    held->GetTransform().SetPosition({4.8f, 0, 0});
    RunFor(1.5f);
    EXPECT_TRUE(held) << "still held outside the play area";
    Release();
    RunFor(0.5f);
    EXPECT_FALSE(held);
    EXPECT_EQ(game->score, 0) << "leaving scores nothing";
}

TEST_F(AirTraffic, ARunwayTakesCraftAlongItsLengthAndAHelipadAnyHeading) {
    auto& runway = Component<MWCAirportLandZone>("Traffic/Runway"); // turned a quarter: its length lies along x
    auto& pad = Component<MWCAirportLandZone>("Traffic/Pad");
    // CandLand is given the craft's right side, not its nose: at heading -90 the nose points along
    // +x and this gives (0, -1, 0).
    auto right = [](float heading) { return Engine::Quat::Euler(0, 0, heading) * Vec3{1, 0, 0}; };
    // Both directions along the runway are taken, and 45 degrees off its length still passes:
    // heading 45 is 45 away from 90, while heading 44 is 46 away and is refused.
    const std::pair<float, bool> headings[] = {{-90, true},  {90, true}, {0, false},
                                               {180, false}, {45, true}, {44, false}};
    for (const auto& [heading, lands] : headings) {
        EXPECT_EQ(runway.CandLand(right(heading)), lands) << heading;
        EXPECT_TRUE(pad.CandLand(right(heading)));
    }
}

TEST_F(AirTraffic, TwoCraftThatTouchInsideTheAreaEndTheGameAndTheBestScoreStays) {
    // Stored before the game opens. The game then ends with no landing, and its 0 must not replace
    // the 3.
    Engine::Preferences::App().SetInt(MCWAirportControlRoomMiniGame::TopScoreKey, 3);
    Open();
    // Nose to nose at one height: the centres are 2 apart and the boxes 0.9 wide, so a gap of 1.1
    // is left to close.
    const std::vector<Ref<Plane>> pair = Craft({{{-1, 1}, -90}, {{1, 1}, 90}});
    Ref<Plane> a = pair[0], b = pair[1];
    RunFor(0.6f);
    // Child 0 is Near, the first child in the template.
    EXPECT_TRUE(a->Owner().GetTransform().Child(0)->Owner().ActiveSelf()) << "too close: the warning shows";
    RunFor(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(Find("Traffic/Over").ActiveSelf());
    EXPECT_TRUE(game->isPlaying) << "the board stays open on the final panel";
    EXPECT_EQ(Text(Find("Traffic/Over/Best")), "3");
    EXPECT_EQ(Stored(), 3);

    // Play again: the final panel goes, a new game starts from nothing.
    Tap({-1 * 1.f, -1});
    RunFor(1.2f);
    EXPECT_FALSE(Find("Traffic/Over").ActiveSelf());
    EXPECT_EQ(game->score, 0);
}

TEST_F(AirTraffic, PlayingAgainStopsTheOldMusicBeforeTheNewStarts) {
    game->miniGameBGSound = Clip("tune");
    Open();
    Ref<MWAudioController> first = game->acBGSound;
    ASSERT_TRUE(first && first->IsPlaying());
    game->ResetGame();
    Frames(2);
    EXPECT_FALSE(first->IsPlaying() && first == game->acBGSound) << "the old tune does not play on under the new";
    RunFor(1.2f);
    EXPECT_TRUE(game->acBGSound && game->acBGSound->IsPlaying());
}

TEST_F(AirTraffic, LeavingTheRoomClosesTheGameButTheMainMenuDoesNot) {
    Open();
    Ref<Plane> craft = Craft({{{0, 2}, 0}})[0];
    // Both moves in this test leave the game's room, yet this one has to keep the board open.
    camera->GoToRoom("MainMenu", 0.5f, 0);
    Frames(2);
    EXPECT_TRUE(game->isPlaying);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(0.6f);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(craft);
    EXPECT_FALSE(Find("Traffic").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("Traffic").GetTransform().LocalScale().x, 0.12f);
    // Asked by index, because the current room is the Kitchen by now.
    EXPECT_FALSE(general->rooms[0].DisableSliderInThisRoom);
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
}

TEST_F(AirTraffic, ASaveClosesAnOpenGameAtOnceAndKeepsItsScoreAsABest) {
    Open();
    Ref<Plane> craft = Craft({{{0, 2}, 0}})[0];
    // Set by hand in place of four landings. The constructor deleted the stored best, so 4 is a
    // new one.
    game->score = 4;
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // One frame has to be enough here, with no time for a closing zoom; leaving the room is given
    // 0.6 seconds.
    Frames(1);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(craft);
    EXPECT_FALSE(Find("Traffic").ActiveSelf());
    EXPECT_FALSE(camera->CurrentRoom()->DisableSliderInThisRoom);
    EXPECT_TRUE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(Stored(), 4);
    // A save while closed still leaves the best as it is, and a new tap opens the game again.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Stored(), 4);
    // Open asserts that the game plays, which shows that the sudden close left it ready for a new
    // tap.
    Open();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
