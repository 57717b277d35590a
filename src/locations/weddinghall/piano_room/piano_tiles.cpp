/*
 * Plays a piano game in which each black tile tapped sounds the next note of a song. The starter
 * switches the game on and calls Reset, which picks a song through StartGame, zooms in and lays
 * out the tiles. Tile_OnPointerDown raises the score, which is also the position in the song,
 * slides the board down a row and has MoveBackBlack reuse tiles that have left. A white tile or
 * the last note leads to GameOver; from there Reset plays again and ExitGame closes through
 * CloseNow. Opening silences the room, locks the camera and hides overlays; closing undoes all
 * three.
 */
#include "locations/weddinghall/piano_room/piano_tiles.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/device/preferences.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "locations/shared/game_screen.hpp"
#include "locations/weddinghall/room_music.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Core::MWCameraManager;

namespace {

void Show(const Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Write(const Ref<Engine::WorldText>& text, int value) {
    if (text)
        text->text = std::to_string(value);
}

void EnableBox(Engine::SceneObject& object, bool on) {
    if (const Ref<Engine::BoxCollider2D> box = object.Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

std::vector<Ref<MWClickableObject>> ClickablesBelow(const Ref<Engine::Transform>& parent) {
    return parent ? parent->Owner().GetAllInChildren<MWClickableObject>(true) : std::vector<Ref<MWClickableObject>>{};
}

} // namespace

void MWCWeddingPianoMain::WhenStarted() {
    for (const Ref<MWClickableObject>& tile : ClickablesBelow(tilesParent))
        tile->OnPointerDown.Add<&MWCWeddingPianoMain::Tile_OnPointerDown>(this);
    for (const Ref<MWClickableObject>& white : ClickablesBelow(wrongTiles))
        white->OnPointerDown.Add<&MWCWeddingPianoMain::Wrong_OnPointerDown>(this);
    if (resetButton)
        resetButton->OnPointerDown.Add<&MWCWeddingPianoMain::ResetButton_OnPointerDown>(this);
    if (exitGameBtn)
        exitGameBtn->OnPointerDown.Add<&MWCWeddingPianoMain::ExitButton_OnPointerDown>(this);
    if (const Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(true);
    if (const Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCWeddingPianoMain::OnRoomChanged>(this);
    if (scoreText) {
        scoreText->SetSortingLayerName("S_INTERACTIVE");
        scoreText->SetSortingOrder(120);
    }
}

// --- Opening and a new game.

void MWCWeddingPianoMain::Reset() {
    board.Stop();
    zoom.Stop();
    StartGame();
    Owner().SetActive(true);
    isPlaying = true;
    currentScore = 0;
    Write(scoreText, 0);
    if (tilesParent) {
        tilesParent->Owner().SetActive(true);
        tilesParent->SetLocalPosition({BoardX, BoardY, 0});
    }
    // parentY holds where the board is heading, not where it is, so it must be set back together
    // with the position.
    parentY = BoardY;
    whiteTile = nullptr;
    if (wrongTiles)
        for (const Ref<Engine::SpriteRenderer>& white :
             wrongTiles->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            white->SetColor(WhiteIdle);
    for (const Ref<MWClickableObject>& tile : ClickablesBelow(tilesParent)) {
        EnableBox(tile->Owner(), true);
        SetBlackTilePosition(tile->GetTransform());
    }
    // Only y is set here and only x in SetBlackTilePosition, so each keeps what the other chose.
    // Tiles beyond the shorter of the two lists keep their old row.
    for (std::size_t i = 0; i < blackTiles.size() && i < positions.size(); ++i)
        if (const Ref<Engine::Transform>& tile = blackTiles[i]) {
            const Vec3 p = tile->LocalPosition();
            tile->SetLocalPosition({p.x, positions[i], p.z});
        }
    Show(startText, true);
    Show(startClickable, true);
    Show(dummyClickable, false);
    Show(endScreen, false);
}

// The name chosen with the song is also the preferences key for its best score in GameOver, so a
// changed name would lose the scores stored under the old one. A replay from the end screen comes
// here with no close in between, so the room, camera and overlay calls below are repeated on a
// game already open.
void MWCWeddingPianoMain::StartGame() {
    switch (Engine::GameRandom().Range(0, 3)) {
    case 0:
        currentMusic = jingleBells;
        currentMusicName = "jingleBells";
        break;
    case 1:
        currentMusic = lullabyTtls;
        currentMusicName = "lullabyTtls";
        break;
    default:
        currentMusic = weddingMarch;
        currentMusicName = "weddingMarch";
        break;
    }
    maxScore = static_cast<int>(currentMusic.size());
    isPlaying = true;
    Owner().SetActive(true);
    zoom.Restart(this, ScaleUp());
    SilenceRoom(RoomNamed(room.RoomName));
    LockCamera();
    HideOtherUI();
}

// The zoom starts from the current scale: a first opening grows to 1, while a replay already at 1
// stays still for the same half second.
Routine MWCWeddingPianoMain::ScaleUp() {
    if (tilesParent)
        tilesParent->Owner().SetActive(false);
    co_await NextFrame();
    PlayOnce(*this, enterZoomInSound);
    Engine::Transform& t = GetTransform();
    const Vec3 from = t.LocalScale();
    co_await Over(0.5f, [&t, from](float s) {
        t.SetLocalScale({Engine::Lerp(from.x, 1.f, s), Engine::Lerp(from.y, 1.f, s), from.z});
    });
    co_await Seconds(0.01f);
    if (tilesParent)
        tilesParent->Owner().SetActive(true);
}

void MWCWeddingPianoMain::SetBlackTilePosition(Engine::Transform& tile) {
    const Vec3 p = tile.LocalPosition();
    tile.SetLocalPosition({Lanes[Engine::GameRandom().Range(0, 4)], p.y, p.z});
}

// --- Playing.

// A tap that comes after the last note has no note to play: it is not counted.
void MWCWeddingPianoMain::Tile_OnPointerDown(Ref<MWBehaviour> sender) {
    // This test also keeps the index below in range: with 3 notes, taps raise the score to 1, 2
    // and 3 and play entries 0, 1 and 2, and a fourth tap is turned away.
    if (currentScore >= maxScore || currentScore >= static_cast<int>(currentMusic.size()))
        return;
    // A played tile is switched off so that it counts once; MoveBackBlack or Reset switches it on
    // again.
    EnableBox(sender->Owner(), false);
    if (currentScore == 0) {
        Show(startText, false);
        Show(startClickable, false);
    }
    ++currentScore;
    Write(scoreText, currentScore);
    const Ref<Engine::AudioClip>& note = currentMusic[currentScore - 1];
    PlayOnce(*this, note, {.at = this});
    const float length = note ? note->Length() : 0.f;
    // The target moves a full row per tap even if the last slide is not done, so quick taps add
    // up: three of them aim at three rows below the start. Restart then slides from the place
    // reached.
    parentY -= RowHeight;
    board.Restart(this, MoveBoard(parentY, length));
    After(*this, length, &MWCWeddingPianoMain::MoveBackBlack);
    // The last note ends the game within its own tap, and GameOver's CancelInvoke drops the
    // MoveBackBlack queued just above.
    if (currentScore == maxScore)
        GameOver();
}

Routine MWCWeddingPianoMain::MoveBoard(float to, float seconds) {
    if (!tilesParent)
        co_return;
    Ref<Engine::Transform> moved = tilesParent;
    const float from = moved->LocalPosition().y;
    co_await Over(seconds, [moved, from, to](float t) {
        if (!moved)
            return false;
        const Vec3 p = moved->LocalPosition();
        moved->SetLocalPosition({p.x, Engine::Lerp(from, to, t), p.z});
        return true;
    });
}

void MWCWeddingPianoMain::MoveBackBlack() {
    if (currentScore == maxScore) {
        GameOver();
        return;
    }
    // Tiles stop coming back near the end of the song: with 10 notes, a score of 7 still recycles
    // as 9 < 10, but a score of 8 does not.
    if (!tilesParent || currentScore + 2 >= maxScore)
        return;
    float top = 0;
    for (Engine::Transform* child : std::vector<Engine::Transform*>(tilesParent->Children())) {
        if (child->Position().y >= RecycleLine)
            continue;
        // The highest tile is looked up again for each one moved, so two leaving in one pass stack
        // up: with a top of 6 and rows 2 apart, they land at 8 and 10.
        for (const Ref<MWClickableObject>& tile : ClickablesBelow(tilesParent))
            top = std::max(top, tile->GetTransform().Position().y);
        const Vec3 p = child->Position();
        child->SetPosition({p.x, top + RowHeight, p.z});
        EnableBox(child->Owner(), true);
        SetBlackTilePosition(*child);
    }
}

void MWCWeddingPianoMain::Wrong_OnPointerDown(Ref<MWBehaviour> sender) {
    board.Stop();
    Show(dummyClickable, true);
    whiteTile = sender->Get<Engine::SpriteRenderer>();
    if (!whiteTile)
        whiteTile = sender->Owner().GetInChildren<Engine::SpriteRenderer>(true);
    ToggleRed();
    After(*this, 1.f, &MWCWeddingPianoMain::GameOver);
}

// ToggleRed and ToggleWhite queue each other every 0.2 seconds with no end of their own. The
// GameOver queued for 1 second cancels them and marks the tile once more, so it stays marked
// whichever colour came last.
void MWCWeddingPianoMain::ToggleRed() {
    if (whiteTile)
        whiteTile->SetColor(WhiteMarked);
    After(*this, 0.2f, &MWCWeddingPianoMain::ToggleWhite);
}

void MWCWeddingPianoMain::ToggleWhite() {
    if (whiteTile)
        whiteTile->SetColor(WhiteIdle);
    After(*this, 0.2f, &MWCWeddingPianoMain::ToggleRed);
}

// The best of the song is written at every game over. A song not played before counts from 0: it does not inherit
// the best last shown, which belongs to another song.
void MWCWeddingPianoMain::GameOver() {
    Show(dummyClickable, true);
    Engine::CancelInvoke(*this);
    if (whiteTile)
        whiteTile->SetColor(WhiteMarked);
    Engine::Preferences& prefs = Engine::Preferences::App();
    // With 12 stored, a score of 9 writes 12 back and a score of 15 writes 15.
    highscore = std::max(prefs.GetInt(currentMusicName, 0), currentScore);
    prefs.SetInt(currentMusicName, highscore);
    prefs.Flush();
    Write(highscoreText, highscore);
    Write(currentScoreText, currentScore);
    Show(endScreen, true);
}

// --- Closing.

void MWCWeddingPianoMain::ResetButton_OnPointerDown() {
    Reset();
}

void MWCWeddingPianoMain::ExitButton_OnPointerDown() {
    ExitGame();
}

void MWCWeddingPianoMain::ExitGame() {
    // isPlaying goes false first so that a room change during the zoom does not start a second
    // exit. A game that is not active in the hierarchy skips the zoom and closes at once.
    isPlaying = false;
    RestoreRoom(RoomNamed(room.RoomName), true);
    if (Owner().ActiveInHierarchy())
        zoom.Restart(this, StopAndScaleDown());
    else
        CloseNow();
}

Routine MWCWeddingPianoMain::StopAndScaleDown() {
    if (tilesParent)
        tilesParent->Owner().SetActive(false);
    co_await NextFrame();
    PlayOnce(*this, exitZoomOutSound);
    Engine::Transform& t = GetTransform();
    const Vec3 from = t.LocalScale();
    co_await Over(0.3f, [&t, from](float s) {
        t.SetLocalScale({Engine::Lerp(from.x, ClosedScale, s), Engine::Lerp(from.y, ClosedScale, s), from.z});
    });
    co_await Seconds(0.01f);
    CloseNow();
}

// The closing paths meet here, so the scale is set outright in case a zoom was cut short. The zoom
// slot is left alone because StopAndScaleDown calls this from inside it; WhenSaving stops it
// beforehand.
void MWCWeddingPianoMain::CloseNow() {
    board.Stop();
    Engine::CancelInvoke(*this);
    const Vec3 s = GetTransform().LocalScale();
    GetTransform().SetLocalScale({ClosedScale, ClosedScale, s.z});
    UnlockCamera();
    ShowOtherUI();
    if (tilesParent)
        tilesParent->Owner().SetActive(true);
    Owner().SetActive(false);
}

// A save stores the game closed: the room's music, the camera and the overlays are not part of it, so a game
// reopened from a save would find them as a closed game left them.
void MWCWeddingPianoMain::WhenSaving() {
    if (!HasStarted() || !Owner().ActiveSelf())
        return;
    isPlaying = false;
    RestoreRoom(RoomNamed(room.RoomName), true);
    zoom.Stop();
    CloseNow();
}

void MWCWeddingPianoMain::OnRoomChanged(const Core::RoomInformations& info) {
    if (!isPlaying)
        return;
    // Coming back to the game's room locks the camera again; the main menu leaves the game open,
    // and any other room closes it.
    if (info.RoomName == room.RoomName)
        LockCamera();
    else if (info.RoomName != "MainMenu")
        ExitGame();
}

void MWCWeddingPianoMain::WhenDestroyed() {
    RestoreRoom(RoomNamed(room.RoomName), false);
    UnlockCamera();
}

// --- The camera and the overlays.

void MWCWeddingPianoMain::LockCamera() {
    LockCameraInRoom();
}

void MWCWeddingPianoMain::UnlockCamera() {
    UnlockCameraOf(room.RoomName);
}

// Overlays hidden already stay hidden when the game closes: only those the game hid come back.
void MWCWeddingPianoMain::HideOtherUI() {
    overlays.Hide();
}

void MWCWeddingPianoMain::ShowOtherUI() {
    overlays.Show();
}

// --- The starter.

void MWCWeddingPianoMiniGameStarter::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (miniGame && !miniGame->Owner().ActiveSelf())
        StartRoutine(*this, StartGameFoRealThisTime());
}

Routine MWCWeddingPianoMiniGameStarter::StartGameFoRealThisTime() {
    if (!miniGame)
        co_return;
    // Switching the game on before the wait makes OnPointerDown refuse a second tap in the
    // meantime. The game may be gone after the wait, hence the second test.
    miniGame->Owner().SetActive(true);
    co_await NextFrame();
    if (miniGame)
        miniGame->Reset();
    co_await NextFrame();
}

MW_REGISTER(MWCWeddingPianoMain, MWInteractive) {
    MW_FIELDS(MWCWeddingPianoMain, wrongTiles, tilesParent, resetButton, exitGameBtn, endScreen, scoreText,
              highscoreText, currentScoreText, highscore, startText, startClickable, dummyClickable, blackTiles,
              positions, jingleBells, lullabyTtls, weddingMarch, enterZoomInSound, exitZoomOutSound, room);
    type.Operation<&MWCWeddingPianoMain::Reset>("Reset");
    type.Operation<&MWCWeddingPianoMain::GameOver>("GameOver");
    type.Operation<&MWCWeddingPianoMain::MoveBackBlack>("MoveBackBlack");
    type.Operation<&MWCWeddingPianoMain::ToggleRed>("ToggleRed");
    type.Operation<&MWCWeddingPianoMain::ToggleWhite>("ToggleWhite");
}
MW_COMPONENT(MWCWeddingPianoMiniGameStarter, MWInteractive, miniGame);

} // namespace Mirrowen::Locations
