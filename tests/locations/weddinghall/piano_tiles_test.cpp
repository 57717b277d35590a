// The piano room's tiles game: notes and the board's step, the end of a song, a wrong tap, the best of each song,
// recycling near the end of a song, and taps that come after the last note.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/device/preferences.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/location_fixture.hpp"
#include "locations/weddinghall/piano_room/piano_tiles.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Game = R"(
- name: Piano game
  at: [0, 3.84]
  active: false
  MWCWeddingPianoMain:
    wrongTiles: ./Whites#Transform
    tilesParent: ./Board#Transform
    resetButton: ./End/Again#MWClickableObject
    exitGameBtn: ./Leave#MWClickableObject
    endScreen: ./End
    scoreText: ./Score#WorldText
    highscoreText: ./End/Best#WorldText
    currentScoreText: ./End/Score#WorldText
    startText: ./Start
    startClickable: ./Hand
    dummyClickable: ./Veil
    blackTiles: [./Board/Tile 1#Transform, ./Board/Tile 2#Transform, ./Board/Tile 3#Transform, ./Board/Tile 4#Transform]
    positions: [1.465, 4.395, 7.325, 10.255]
    room: {RoomName: Piano room}
  children:
    - name: Whites
      children: [{name: White, layer: 8, BoxCollider2D: {size: [1.4, 7], isTrigger: true}, MWClickableObject: {}, SpriteRenderer: {sprite: "emoji:⬜"}}]
    - name: Board
      children:
        - {name: Tile 1, layer: 8, BoxCollider2D: {size: [1.4, 2.8], isTrigger: true}, MWClickableObject: {}}
        - {name: Tile 2, layer: 8, BoxCollider2D: {size: [1.4, 2.8], isTrigger: true}, MWClickableObject: {}}
        - {name: Tile 3, layer: 8, BoxCollider2D: {size: [1.4, 2.8], isTrigger: true}, MWClickableObject: {}}
        - {name: Tile 4, layer: 8, BoxCollider2D: {size: [1.4, 2.8], isTrigger: true}, MWClickableObject: {}}
    - {name: Score, WorldText: {text: "0"}}
    - {name: Start}
    - {name: Hand}
    - {name: Veil, active: false}
    - {name: Leave, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
    - name: End
      active: false
      children:
        - {name: Score, WorldText: {text: "0"}}
        - {name: Best, WorldText: {text: "0"}}
        - {name: Again, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
)";

class PianoTiles : public LocationTest {
protected:
    PianoTiles() {
        for (const char* song : {"jingleBells", "lullabyTtls", "weddingMarch"})
            Engine::Preferences::App().DeleteKey(song);
        Room(Game);
        game = &Component<MWCWeddingPianoMain>("Piano game");
        // Notes of a fifth of a second, so that the board's moves and the recycling run within a few frames.
        for (auto* song : {&game->jingleBells, &game->lullabyTtls, &game->weddingMarch})
            for (int i = 0; i < 6; ++i)
                song->push_back(Ref<Engine::AudioClip>(Engine::AudioClip::Create("note", 8820, 1, 44100)));
        game->lullabyTtls.resize(4);
    }
    // Opens a game of the song drawn (0 jingle bells, 1 the lullaby, 2 the wedding march), every tile in lane 0.
    void Open(int song) {
        Engine::ScriptDraws({static_cast<double>(song), 0, 0, 0, 0});
        Find("Piano game").SetActive(true);
        Frames(1);
        game->Reset();
        Frames(2);
    }
    void TapTile(int n) {
        Component<MWClickableObject>("Tile " + std::to_string(n)).SimulatePointerDown({0, 0});
        Frames(1);
    }
    void TapWhite() {
        Component<MWClickableObject>("White").SimulatePointerDown({0, 0});
        RunFor(1.1f);
    }
    std::string Text(const char* path) { return Component<Engine::WorldText>(path).text; }
    bool TileTouchable(int n) {
        return Find("Piano game/Board/Tile " + std::to_string(n)).Get<Engine::BoxCollider2D>()->Enabled();
    }

    MWCWeddingPianoMain* game = nullptr;
};

TEST_F(PianoTiles, EveryTileTappedPlaysANoteAndTheLastEndsTheSongAsItsBest) {
    Open(2);
    EXPECT_EQ(game->currentMusicName, "weddingMarch");
    EXPECT_EQ(game->maxScore, 6);
    EXPECT_TRUE(Find("Piano game/Start").ActiveSelf());
    TapTile(1);
    EXPECT_FALSE(Find("Piano game/Start").ActiveSelf());
    EXPECT_FALSE(TileTouchable(1)); // a tile takes one tap until it comes round again
    EXPECT_EQ(game->currentScore, 1);
    EXPECT_NEAR(game->parentY, MWCWeddingPianoMain::BoardY - MWCWeddingPianoMain::RowHeight, 1e-4f);
    RunFor(0.3f);
    EXPECT_NEAR(Find("Piano game/Board").GetTransform().LocalPosition().y, game->parentY, 1e-3f);
    EXPECT_TRUE(TileTouchable(1)); // below the line, it went back to the top
    for (int n : {2, 3, 4, 1, 2}) {
        TapTile(n);
        RunFor(0.25f);
    }
    EXPECT_EQ(game->currentScore, 6);
    EXPECT_TRUE(Find("Piano game/End").ActiveSelf());
    EXPECT_EQ(Text("Piano game/End/Score"), "6");
    EXPECT_EQ(Text("Piano game/End/Best"), "6");
    EXPECT_EQ(Engine::Preferences::App().GetInt("weddingMarch", -1), 6);
}

TEST_F(PianoTiles, ATapAfterTheLastNoteIsNotCounted) {
    Open(1); // four notes
    for (int n : {1, 2, 3, 4})
        TapTile(n);
    ASSERT_EQ(game->currentScore, 4);
    Find("Piano game/Board/Tile 1").Get<Engine::BoxCollider2D>()->SetEnabled(true);
    TapTile(1);
    EXPECT_EQ(game->currentScore, 4);
    EXPECT_EQ(Text("Piano game/Score"), "4");
}

TEST_F(PianoTiles, NoTileComesRoundWithTwoNotesOrFewerLeft) {
    Open(1); // four notes: after the second, two are left
    TapTile(1);
    TapTile(2);
    RunFor(0.3f);
    EXPECT_FALSE(TileTouchable(1));
    EXPECT_FALSE(TileTouchable(2));
    EXPECT_LT(Find("Piano game/Board/Tile 1").GetTransform().Position().y, 0);
}

TEST_F(PianoTiles, AWrongTapBlinksAndEndsTheGameASecondLater) {
    Open(0);
    TapTile(1);
    Component<MWClickableObject>("White").SimulatePointerDown({0, 0});
    Frames(1);
    EXPECT_TRUE(Find("Piano game/Veil").ActiveSelf());
    EXPECT_FALSE(Find("Piano game/End").ActiveSelf());
    RunFor(1.1f);
    EXPECT_TRUE(Find("Piano game/End").ActiveSelf());
    EXPECT_EQ(Text("Piano game/End/Score"), "1");
    EXPECT_EQ(Find("Piano game/Whites/White").Get<Engine::SpriteRenderer>()->GetColor().a, 1);
}

// The best shown last belongs to another song: a song never played before starts from 0.
TEST_F(PianoTiles, ASongWithoutABestStartsFromNothingAndAWrongFirstTapKeepsItsBest) {
    Open(2);
    for (int n : {1, 2, 3, 4, 1, 2}) {
        TapTile(n);
        RunFor(0.25f);
    }
    ASSERT_EQ(Text("Piano game/End/Best"), "6");
    Engine::ScriptDraws({0, 0, 0, 0, 0});
    game->Reset();
    Frames(2);
    TapTile(1);
    TapWhite();
    EXPECT_EQ(Text("Piano game/End/Best"), "1");
    EXPECT_EQ(Engine::Preferences::App().GetInt("jingleBells", -1), 1);
    Engine::ScriptDraws({2, 0, 0, 0, 0});
    game->Reset();
    Frames(2);
    TapWhite();
    EXPECT_EQ(Text("Piano game/End/Score"), "0");
    EXPECT_EQ(Text("Piano game/End/Best"), "6");
}

TEST_F(PianoTiles, LeavingTheRoomClosesTheGameButTheMainMenuDoesNot) {
    Open(0);
    EnterRoom("MainMenu");
    EXPECT_TRUE(game->isPlaying);
    EnterRoom("Ceremony");
    EXPECT_FALSE(game->isPlaying);
    RunFor(0.5f);
    EXPECT_FALSE(Find("Piano game").ActiveSelf());
    EXPECT_NEAR(Find("Piano game").GetTransform().LocalScale().x, MWCWeddingPianoMain::ClosedScale, 1e-4f);
}

// The room's music, the camera and the overlays are no part of a save: a game open at a save is closed at once.
TEST_F(PianoTiles, ASaveClosesAnOpenGame) {
    Open(0);
    TapTile(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(Find("Piano game").ActiveSelf());
    EXPECT_NEAR(Find("Piano game").GetTransform().LocalScale().x, MWCWeddingPianoMain::ClosedScale, 1e-4f);
    RunFor(1);
    EXPECT_FALSE(Find("Piano game").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
