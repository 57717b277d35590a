/*
 * Runs one round of an arcade machine, with isPlaying as the gate for points, time and stopping.
 * StartGame clears the points, silences the buttons and starts the timer; the round ends in
 * StopGame, reached when the timer finishes or the camera goes to another room. StopGame gives the
 * buttons back and passes the points to the high score and the prize. OnStartGame and OnStopGame
 * tell listeners when a round begins and ends.
 */
#include "locations/park/arcade/arcade_game.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/location_kit/animated_prop.hpp"
#include "locations/park/arcade/high_score.hpp"
#include "locations/park/arcade/prize.hpp"
#include "locations/park/arcade/score_board.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1Game::Sound::Play() const {
    if (controller)
        controller->Play();
}

void MWCBrisko1Game::Sound::Stop() const {
    if (controller)
        controller->Stop();
}

void MWCBrisko1Game::WhenStarted() {
    // Goes over pointers so that each controller is stored in the member itself. A sound gets a
    // place only if it is 3D and has a target; otherwise the place is null.
    for (Sound* sound : {&sounds.score, &sounds.gameOver})
        sound->controller = BorrowSound(
            *this, sound->clip,
            {.keep = sound->lockController, .at = sound->is3D && sound->target ? sound->target.Get() : nullptr});
    SetButtons(true);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCBrisko1Game::OnRoomChanged>(this);
}

// Each handler is removed before it may be added, so asking twice for listening buttons still
// leaves one subscription and one call per tap.
void MWCBrisko1Game::SetButtons(bool listening) {
    for (Ref<MWClickableObject>& button : playButtons)
        if (button) {
            button->OnPointerDown.Remove<&MWCBrisko1Game::PlayButton_OnPointerDown>(this);
            if (listening)
                button->OnPointerDown.Add<&MWCBrisko1Game::PlayButton_OnPointerDown>(this);
        }
    for (Ref<MWClickableObject>& button : ticketButtons)
        if (button) {
            button->OnPointerDown.Remove<&MWCBrisko1Game::TicketButton_OnPointerDown>(this);
            if (listening)
                button->OnPointerDown.Add<&MWCBrisko1Game::TicketButton_OnPointerDown>(this);
        }
}

void MWCBrisko1Game::PlayButton_OnPointerDown(Ref<MWBehaviour>, Vec2) {
    StartGame();
}

void MWCBrisko1Game::TicketButton_OnPointerDown() {
    if (prize)
        prize->GivePrize();
}

void MWCBrisko1Game::StartGame() {
    if (isPlaying)
        return;
    ResetPoints();
    SetButtons(false);
    if (playScreen)
        playScreen->SetActive(false);
    if (resetScreen)
        resetScreen->SetActive(false);
    // Set before the timer starts and OnStartGame is raised, because points or time added by a
    // listener would be dropped while it is false.
    isPlaying = true;
    if (timer) {
        timer->onTimerFinish.Add<&MWCBrisko1Game::Timer_OnTimerFinish>(this);
        timer->StartTimer(gameDuration);
    }
    for (Ref<Extensions::MWCMallAnim>& animation : animations)
        if (animation)
            animation->PlayDefaultState();
    OnStartGame.Raise(Ref<MWBehaviour>(this));
}

// Does nothing between rounds, so leaving the room after a finished round does not hand in the
// same score again.
void MWCBrisko1Game::StopGame() {
    if (!isPlaying)
        return;
    if (resetScreen)
        resetScreen->SetActive(true);
    SetButtons(true);
    isPlaying = false;
    if (timer) {
        // Taken off before StopTimer, so the timer cannot call back into this method, and the next
        // round adds the handler afresh.
        timer->onTimerFinish.Remove<&MWCBrisko1Game::Timer_OnTimerFinish>(this);
        timer->StopTimer();
    }
    for (Ref<Extensions::MWCMallAnim>& animation : animations)
        if (animation)
            animation->PlayInteractiveState();
    // The points still stand here, as they are reset only when the next round starts.
    if (highScore && points)
        highScore->UpdateHighScore(points->CurrentPoints());
    if (prize && points)
        prize->PlayAnimation(points->CurrentPoints());
    sounds.gameOver.Play();
    OnStopGame.Raise(Ref<MWBehaviour>(this));
}

void MWCBrisko1Game::Timer_OnTimerFinish() {
    StopGame();
}

void MWCBrisko1Game::OnRoomChanged(const Core::RoomInformations& changed) {
    // Walking away ends a running round in the ordinary way, with high score, prize and the
    // closing sound.
    if (changed.RoomName != room.RoomName) {
        StopGame();
        return;
    }
    RestartRoomMusic();
    // A round ended by leaving has left the reset screen on; coming back swaps it for the play
    // screen.
    if (playScreen)
        playScreen->SetActive(true);
    if (resetScreen)
        resetScreen->SetActive(false);
}

void MWCBrisko1Game::RestartRoomMusic() {
    Ref<Core::MWRoom> roomOfMachine = GetInParent<Core::MWRoom>(true);
    if (!roomOfMachine)
        return;
    // Only the first source with a clip is restarted, and only sources on the room's own object
    // are looked at.
    for (Ref<Engine::AudioSource>& source : roomOfMachine->Owner().GetAll<Engine::AudioSource>())
        if (source->Clip()) {
            source->Stop();
            source->Play();
            return;
        }
}

// Outside a round, or without a points board, the value is dropped and no sound plays.
void MWCBrisko1Game::AddPoint(int value) {
    if (!isPlaying || !points)
        return;
    points->Add(value);
    sounds.score.Play();
}

void MWCBrisko1Game::AddPoint(int value, Vec3 moveFrom) {
    if (!isPlaying || !points)
        return;
    points->Add(value, moveFrom);
    sounds.score.Play();
}

void MWCBrisko1Game::ResetPoints() {
    if (points)
        points->Reset();
}

// Extra time counts only during a round; it is not saved up for the next one.
void MWCBrisko1Game::AddTime(int value) {
    if (isPlaying && timer)
        timer->Add(value);
}

void MWCBrisko1Game::AddTime(int value, Vec3 moveFrom) {
    if (isPlaying && timer)
        timer->Add(value, moveFrom);
}

// The controller is not listed, since WhenStarted borrows it anew.
MW_STRUCT(MWCBrisko1Game::Sound, clip, lockController, is3D, target);
MW_STRUCT(MWCBrisko1Game::Sounds, score, gameOver);
MW_COMPONENT(MWCBrisko1Game, MWBehaviour, room, playScreen, resetScreen, playButtons, ticketButtons, timer,
             gameDuration, points, highScore, prize, animations, sounds);

} // namespace Mirrowen::Locations
