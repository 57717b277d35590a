/*
 * Runs the stage contest as a chain of coroutines and timed calls, each link starting the next.
 * Socket and room events lead to CheckContestAvailability, which schedules StartContest; from
 * there control passes through sweeping the floor, waiting for the menus, rolling the scores, and
 * raising and lowering the winner's stage, to ScoreBoardsMovedDown, which gives control back and
 * starts the rests. isContestOngoing guards against a second show, nrOfSocketsOccupied counts
 * dolls by socket events, and characterCooldowns holds the resting dolls that can block a start.
 * Reset can cut the chain at any point, and the save and play handlers build on it.
 */
#include "locations/beautycontest/stage/stage_show.hpp"

#include <algorithm>
#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_face.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/toolkit/pose_in_sockets.hpp"
#include "locations/shared/game_screen.hpp"
#include "menus/interface/button_list_popup.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEInstantiateParticleSystem;
using Stage = MWCBeautyContestStageContestManager::Stage;

namespace {

// Matches without regard to case, so "BeautyStage" and "stage_2" both count. The lambda takes an
// unsigned char because tolower is undefined for negative char values.
bool ContainsStage(const std::string& room) {
    std::string lower = room;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("stage") != std::string::npos;
}

void Activate(const Core::RGameObject& o, bool on) {
    if (o.Target())
        o.Target()->SetActive(on);
}

void StopParticles(const Core::RComponent& ps) {
    if (const Ref<MWEInstantiateParticleSystem> p = ps.GetTarget<MWEInstantiateParticleSystem>())
        p->Stop();
}

void PlayParticles(const Core::RComponent& ps) {
    if (const Ref<MWEInstantiateParticleSystem> p = ps.GetTarget<MWEInstantiateParticleSystem>())
        p->Play();
}

// A missing object yields a default Vec3 instead of an error, so a caller that must not move
// something there has to test the target first, as Reset does.
Vec3 PlaceOf(const Core::RGameObject& o) {
    return o.Target() ? o.Target()->GetTransform().Position() : Vec3{};
}

} // namespace

// The number is kept in Score even when the board has no text, because YCalculateScores compares
// the Score fields and not what is displayed.
void MWCBeautyContestStageContestManager::ScoreBoard::ShowScore(int score) {
    Score = score;
    if (const Ref<Engine::WorldText> text = scoreText.GetTarget<Engine::WorldText>())
        text->text = std::to_string(score);
}

// Changes the text only; Score keeps the last rolled number until the next ShowScore.
void MWCBeautyContestStageContestManager::ScoreBoard::ShowUnknown() {
    if (const Ref<Engine::WorldText> text = scoreText.GetTarget<Engine::WorldText>())
        text->text = "???";
}

void MWCBeautyContestStageContestManager::ScoreBoard::SetBackground(const Ref<Engine::Sprite>& sprite) {
    if (const Ref<Engine::SpriteRenderer> r = boardBackground.GetTarget<Engine::SpriteRenderer>())
        r->SetSprite(sprite);
}

// The doll on a stage is whatever comes first in its socket; a stage without a socket, or with an
// empty one, gives null. Nothing is cached, so the answer follows the socket.
Ref<MWDraggableObject> Stage::Contestant() const {
    return characterHolderSocket && characterHolderSocket->Count() > 0 ? characterHolderSocket->FirstChild() : nullptr;
}

void MWCBeautyContestStageContestManager::WhenStarted() {
    Activate(inputDisabler, false);
    // Counting, smoke and confetti are attached as loops and sound until something stops them;
    // applause and win music play through once and need no stop in a normal show.
    applauseSoundAC.Attach(this, applauseSound, {.volume = applauseSoundVolume, .spatialBlend = 1});
    scoreCountingSoundAC.Attach(this, scoreCountingSound,
                                {.volume = scoreCountingSoundVolume, .loop = true, .spatialBlend = 1});
    winMusicSoundAC.Attach(this, winMusicSound, {.volume = winMusicSoundVolume, .spatialBlend = 1});
    smokeSoundAC.Attach(this, smokeSound, {.volume = smokeSoundVolume, .loop = true, .spatialBlend = 1});
    confettiSoundAC.Attach(this, confettiSound, {.volume = confettiSoundVolume, .loop = true, .spatialBlend = 1});
    bottomMenu = Menus::BottomMenu::Instance();
    topLeftMenu = Core::MWUtilities::FindComponent<Menus::MWButtonListPopup>();
    for (Stage* stage : Stages())
        if (stage->characterHolderSocket) {
            stage->characterHolderSocket->OnReceivedObject
                .Add<&MWCBeautyContestStageContestManager::HandleSocketReceived>(this);
            stage->characterHolderSocket->OnRemovedObject
                .Add<&MWCBeautyContestStageContestManager::HandleSocketRemoved>(this);
        }
    if (Core::MWCameraManager::Instance)
        Core::MWCameraManager::Instance->onRoomChanged.Add<&MWCBeautyContestStageContestManager::HandleRoomChanged>(
            this);
    for (Core::RComponent* button : {&playButton1, &playButton2})
        if (const Ref<MWClickableObject> b = button->GetTarget<MWClickableObject>())
            b->OnPointerDown.Add<&MWCBeautyContestStageContestManager::HandlePlayButton>(this);
}

// The count goes up before the check, so the doll that fills the last stage is already included
// when the check compares against 3.
void MWCBeautyContestStageContestManager::HandleSocketReceived(Ref<MWDraggableObject> draggable) {
    ++nrOfSocketsOccupied;
    CheckContestAvailability(draggable, false);
}

void MWCBeautyContestStageContestManager::HandleSocketRemoved(Ref<MWBehaviour> sender,
                                                              Ref<MWDraggableObject> draggable) {
    // Taking a doll off during the StartDelay calls off the show that was about to begin.
    pendingStart.Cancel();
    ChangeStageSprite(sender.As<MWSocket>(), goldStageSprite);
    // The entry stays in the list, so the rest goes on off the stage; it merely stops blocking.
    // Putting the doll back before the rest is over sets isInSocket again in
    // CheckContestAvailability.
    for (const std::shared_ptr<CharacterCooldown>& entry : characterCooldowns)
        if (entry->character == draggable)
            entry->isInSocket = false;
    --nrOfSocketsOccupied;
}

void MWCBeautyContestStageContestManager::HandleRoomChanged(const Core::RoomInformations& info) {
    isContestRoom = ContainsStage(info.RoomName);
    // Dolls may have been placed before the camera came here, so entering the room repeats the
    // check, with null since no particular doll caused it.
    if (isContestRoom)
        CheckContestAvailability(nullptr, false);
}

// Updates the cooldown entry of the given doll, then decides whether a show may start. It needs
// three occupied sockets, no resting doll on a stage and the camera in the stage room. With
// comingFromCooldowns set it only does the bookkeeping: a rest that ends does not start a show by
// itself, so a doll has to be placed or the room entered again.
void MWCBeautyContestStageContestManager::CheckContestAvailability(Ref<MWDraggableObject> draggable,
                                                                   bool comingFromCooldowns) {
    bool blocked = false;
    if (draggable) {
        const auto entry = std::find_if(characterCooldowns.begin(), characterCooldowns.end(),
                                        [&](const auto& e) { return e->character == draggable; });
        if (entry != characterCooldowns.end()) {
            // A doll still resting marks its entry as on stage and turns the stage silver. One
            // whose rest is over loses its entry here, which is how finished rests leave the list.
            if ((*entry)->isCoolingDown) {
                (*entry)->isInSocket = true;
                ChangeStageSprite(draggable->GetInParent<MWSocket>(), silverStageSprite);
                blocked = true;
            } else {
                characterCooldowns.erase(entry);
            }
        }
    }
    // The other stages count too: a rested doll placed on the left starts nothing while the doll
    // in the middle is still resting, even though three sockets are full.
    for (const std::shared_ptr<CharacterCooldown>& e : characterCooldowns)
        blocked = blocked || e->isInSocket;
    if (nrOfSocketsOccupied == 3 && !blocked && !comingFromCooldowns && isContestRoom)
        pendingStart = After(*this, StartDelay, &MWCBeautyContestStageContestManager::StartContest);
}

// Finds the stage by its socket, since the events deliver sockets and not stages. A null socket,
// such as one from a failed cast or a doll without a parent socket, changes nothing.
void MWCBeautyContestStageContestManager::ChangeStageSprite(const Ref<MWSocket>& socket,
                                                            const Ref<Engine::Sprite>& sprite) {
    if (!socket)
        return;
    for (Stage* stage : Stages())
        if (stage->characterHolderSocket == socket && stage->stageGameObject)
            if (const Ref<Engine::SpriteRenderer> r = stage->stageGameObject->Get<Engine::SpriteRenderer>())
                r->SetSprite(sprite);
}

// Falls back to the manager's own position when the middle stage has no socket.
float MWCBeautyContestStageContestManager::MiddleX() const {
    return stageMiddle.characterHolderSocket ? stageMiddle.characterHolderSocket->WorldPositionX() : WorldPositionX();
}

void MWCBeautyContestStageContestManager::StartContest() {
    if (isContestOngoing)
        return;
    isContestOngoing = true;
    // The room's music is taken to be the first audio source with a clip found in the room.
    // Without one, backgroundSound stays null and both fades return at once.
    backgroundSound = nullptr;
    if (const Ref<Core::MWRoom> room = Owner().GetInParent<Core::MWRoom>(true))
        for (const Ref<Engine::AudioSource>& source : room->Owner().GetAll<Engine::AudioSource>())
            if (source->Clip()) {
                backgroundSound = source;
                break;
            }
    // The volume has to be read before the fade below lowers it; bgVolume is the level that
    // YFadeInBG and Reset return to.
    if (backgroundSound)
        bgVolume = backgroundSound->Volume();
    fade.Restart(this, YFadeOutBG(FadeTime));
    Activate(inputDisabler, true);
    // The lock sets the camera again each frame, so other movement cannot carry it off the middle
    // stage. It runs beside the show until ScoreBoardsMovedDown stops the slot or Reset stops the
    // routines.
    cameraLock.Restart(this, YLockCamera());
    if (bottomMenu)
        bottomMenu->HideMenu(true);
    if (topLeftMenu)
        topLeftMenu->Hide();
    if (Core::MWCameraManager::Instance) {
        Core::MWCameraManager::Instance->Slide({0, 0}, 0);
        Core::MWCameraManager::Instance->SetCameraXPosition(MiddleX());
    }
    Activate(goToHallwayButton, false);
    StartRoutine(*this, YClearTheStageArea(ClearTime));
}

Routine MWCBeautyContestStageContestManager::YLockCamera() {
    while (true) {
        if (Core::MWCameraManager::Instance)
            Core::MWCameraManager::Instance->SetCameraXPosition(MiddleX());
        co_await NextFrame();
    }
}

// Moves in a straight line from where the object is at the start: halfway through a move from x 2
// to x 6 it stands at 4. The parameters are taken by value because the coroutine outlives the call
// that starts it, and the reference is tested at each step since the object may vanish on the way.
Routine MWCBeautyContestStageContestManager::MoveTo(Ref<Engine::Transform> moved, Vec3 to, float seconds) {
    if (!moved)
        co_return;
    const Vec3 from = moved->Position();
    co_await Over(seconds, [&](float t) {
        if (moved)
            moved->SetPosition(from + (to - from) * t);
    });
}

// Sends the draggable items on the floors sideways, all moving at once, and drops them when the
// time is up. Children that are not draggable stay where they are.
Routine MWCBeautyContestStageContestManager::YClearTheStageArea(float clearDuration) {
    std::vector<Ref<MWDraggableObject>> swept;
    const Ref<Engine::SceneObject> left = clearedItemsTargetLeft.Target();
    const Ref<Engine::SceneObject> right = clearedItemsTargetRight.Target();
    const Ref<Engine::SceneObject> middleBottom = stageMiddle.bottomPosition.Target();
    for (const Ref<Engine::Transform>& floor : floorsToClear) {
        if (!floor || floor->ChildCount() == 0)
            continue;
        for (Engine::Transform* child : floor->Children()) {
            const Ref<MWDraggableObject> item = child->Owner().Get<MWDraggableObject>();
            if (!item)
                continue;
            swept.push_back(item);
            Ref<Engine::SceneObject> target;
            // The side depends on the middle stage's bottom position: with that at x 0, an item at
            // -1.5 goes left and one at 0 goes right. If the left target or the middle position is
            // missing, items go right; without a usable target an item stays put but is still
            // dropped below.
            if (left && middleBottom && item->WorldPositionX() < middleBottom->GetTransform().Position().x)
                target = left;
            else if (right)
                target = right;
            if (target)
                StartRoutine(*this, MoveTo(&item->GetTransform(), target->GetTransform().Position(), clearDuration));
        }
    }
    // The moves run as separate routines, so this waits for the same duration instead of awaiting
    // them one by one.
    co_await Seconds(clearDuration);
    // Detaching is left until after the moves and works from the collected list, so the children
    // of a floor are not changed while they are being walked. An item that disappeared meanwhile
    // is skipped.
    for (const Ref<MWDraggableObject>& item : swept) {
        if (!item)
            continue;
        item->GetTransform().SetParent(nullptr, true);
        item->BeginDrop();
    }
    if (Core::MWCameraManager::Instance)
        Core::MWCameraManager::Instance->SetCameraXPosition(MiddleX());
    co_await YWaitForMenusToClose();
}

// The extents are half sizes, so doubling gives the full height: an extent of 1.5 makes a rise of
// 3. The same value is used to raise and to lower the canvas; without a canvas or picture it is 0.
float MWCBeautyContestStageContestManager::CanvasRise() const {
    if (const Ref<Engine::SceneObject> canvas = scoreCanvas.Target())
        if (const Ref<Engine::SpriteRenderer> r = canvas->Get<Engine::SpriteRenderer>())
            return r->WorldBounds().extents.y * 2;
    return 0;
}

// Starts the move and returns without waiting, so the canvas can go down while the winner's stage
// does. The distance is relative to the present position.
void MWCBeautyContestStageContestManager::MoveScoreCanvas(float dy) {
    if (const Ref<Engine::SceneObject> canvas = scoreCanvas.Target()) {
        Engine::Transform& t = canvas->GetTransform();
        StartRoutine(*this, MoveTo(&t, t.Position() + Vec3{0, dy, 0}, stageAndScoreBoardMovingDuration));
    }
}

// StartContest has asked the menus to hide, but they may take a while; the boards must not rise
// before both are gone. A menu that was not found counts as closed.
Routine MWCBeautyContestStageContestManager::YWaitForMenusToClose() {
    co_await Until(
        [this] { return (!bottomMenu || !bottomMenu->IsVisible()) && (!topLeftMenu || !topLeftMenu->IsVisible()); });
    HideOtherUI();
    if (const Ref<Engine::SceneObject> canvas = scoreCanvas.Target()) {
        // Each rise starts from the stored original position, so offsets cannot add up from one
        // show to the next.
        canvas->GetTransform().SetPosition(scoreCanvasOriginalPos);
        canvas->SetActive(true);
        Engine::Transform& t = canvas->GetTransform();
        co_await MoveTo(&t, t.Position() + Vec3{0, CanvasRise(), 0}, stageAndScoreBoardMovingDuration);
    }
    ScoreBoardsMovedUp();
}

void MWCBeautyContestStageContestManager::ScoreBoardsMovedUp() {
    StartRoutine(*this, YCalculateScores());
}

// Rolls the boards one after another, left, middle, right, with a new number each frame. With the
// default scoreCalculateTime of 2 that takes about six seconds, more if a tie prolongs a roll. The
// number standing when a loop ends is the score.
Routine MWCBeautyContestStageContestManager::YCalculateScores() {
    int highest = 0;
    scoreCountingSoundAC.Play();
    const auto roll = [](ScoreBoard& board) { board.ShowScore(Engine::GameRandom().Range(1, 1000)); };
    float timer = 0;
    do {
        roll(scoreBoardLeft);
        timer += Engine::Now().deltaTime;
        co_await NextFrame();
    } while (timer < scoreCalculateTime);
    highest = std::max(highest, scoreBoardLeft.Score);
    timer = 0;
    // The middle board rolls on past its time while it equals the left one, and the right board
    // while it equals either. The scores therefore end up different and there is exactly one
    // winner.
    do {
        roll(scoreBoardMiddle);
        timer += Engine::Now().deltaTime;
        co_await NextFrame();
    } while (timer < scoreCalculateTime || scoreBoardMiddle.Score == scoreBoardLeft.Score);
    highest = std::max(highest, scoreBoardMiddle.Score);
    timer = 0;
    do {
        roll(scoreBoardRight);
        timer += Engine::Now().deltaTime;
        co_await NextFrame();
    } while (timer < scoreCalculateTime || scoreBoardRight.Score == scoreBoardLeft.Score ||
             scoreBoardRight.Score == scoreBoardMiddle.Score);
    highest = std::max(highest, scoreBoardRight.Score);
    // The counting sound loops, so it has to be stopped by hand once the last board stands still.
    scoreCountingSoundAC.Stop();
    co_await Seconds(WinnerPause);
    const Stage* winner = nullptr;
    // Because the scores differ, the order of these tests cannot favour a stage: with 310, 870 and
    // 455 the highest is 870 and only the middle matches. The winner pointer refers to a member of
    // this manager, so it stays valid after the routine ends.
    if (scoreBoardLeft.Score == highest) {
        EnableWinDecorations(stageLeft, stageMiddle, stageRight, scoreBoardLeft);
        winner = &stageLeft;
    } else if (scoreBoardMiddle.Score == highest) {
        EnableWinDecorations(stageMiddle, stageLeft, stageRight, scoreBoardMiddle);
        winner = &stageMiddle;
    } else {
        EnableWinDecorations(stageRight, stageLeft, stageMiddle, scoreBoardRight);
        winner = &stageRight;
    }
    co_await Seconds(RiseDelay);
    MoveStageUp(*winner);
}

namespace {

// An emotion to show: drawn among the indexes below `count` that are allowed; -1 when none is.
int DrawEmotion(int count, int other) {
    std::vector<int> allowed;
    // WinnerFace and NeverForLosers are left out, and so is other, which keeps the two losers from
    // showing the same index. With count 5 and other 2, the indexes 0 and 3 remain; with other -1
    // nothing more is excluded.
    for (int i = 0; i < count; ++i)
        if (i != MWCBeautyContestStageContestManager::WinnerFace &&
            i != MWCBeautyContestStageContestManager::NeverForLosers && i != other)
            allowed.push_back(i);
    // The range of the draw below would be empty, so this has to be settled first; a count of 2
    // with other 0 ends here.
    if (allowed.empty())
        return -1;
    return allowed[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(allowed.size())))];
}

Ref<Extensions::MWEEmotions> FaceOf(const Ref<MWDraggableObject>& contestant) {
    return contestant ? contestant->Owner().GetInChildren<Extensions::MWEEmotions>(true) : nullptr;
}

// The face must not be null; the callers test it. An index past the end of datas plays no sound.
void ShowFace(const Core::MWBehaviour& host, const Ref<Extensions::MWEEmotions>& face, int index) {
    face->UpdateFace(index);
    if (index < static_cast<int>(face->datas.size()))
        PlayOnce(host, face->datas[static_cast<std::size_t>(index)].clip);
}

} // namespace

// Dresses the winner, picks the losers' faces and turns on the lights and particles. Each part is
// skipped on its own when its object is missing, so a doll without a face or sockets does not stop
// the show.
void MWCBeautyContestStageContestManager::EnableWinDecorations(const Stage& winStage, const Stage& loseStage1,
                                                               const Stage& loseStage2, ScoreBoard& winnerScoreBoard) {
    const Ref<MWDraggableObject> winner = winStage.Contestant();
    const Ref<Extensions::MWECharacterController> character =
        winner ? winner->Get<Extensions::MWECharacterController>() : nullptr;
    const Ref<Extensions::MWEEmotions> winnerFace = FaceOf(winner);
    if (winnerFace)
        ShowFace(*this, winnerFace, WinnerFace);
    if (character) {
        const auto& sockets = character->socketData;
        // Each kind of prize has its own list of handed-out items, which lets
        // SpawnItemAndAddToSocket take back the oldest of that kind when the spawner is empty.
        SpawnItemAndAddToSocket(flowerBouquetClickSpawner, sockets.leftHand, spawnedFlowersList, false);
        SpawnItemAndAddToSocket(trophyClickSpawner, sockets.rightHand, spawnedTrophiesList, true);
        SpawnItemAndAddToSocket(crownClickSpawner, sockets.hat, spawnedCrownsList, false);
        if (character->gender != Extensions::CharacterGender::Male)
            SpawnItemAndAddToSocket(ribbonClickSpawnerFemale, sockets.accesory, spawnedFemaleRibbonsList, false);
        else
            SpawnItemAndAddToSocket(ribbonClickSpawnerMale, sockets.accesory, spawnedMaleRibbonsList, false);
    }
    // The losers' faces are drawn among the allowed ones only; a list that leaves none keeps its face.
    int first = -1;
    const Ref<Extensions::MWEEmotions> firstFace = FaceOf(loseStage1.Contestant());
    if (winnerFace && firstFace) {
        first = DrawEmotion(static_cast<int>(winnerFace->datas.size()), -1);
        if (first >= 0)
            ShowFace(*this, firstFace, first);
    }
    // Passing first excludes the face just given to the other loser; if none was drawn it is -1
    // and excludes nothing.
    if (const Ref<Extensions::MWEEmotions> secondFace = FaceOf(loseStage2.Contestant()); firstFace && secondFace) {
        if (const int second = DrawEmotion(static_cast<int>(firstFace->datas.size()), first); second >= 0)
            ShowFace(*this, secondFace, second);
    }
    winnerScoreBoard.SetBackground(winnerScreenSprite);
    if (winStage.lightUnderWinner)
        winStage.lightUnderWinner->SetActive(true);
    Activate(winStage.lightAboveWinner, true);
    PlayParticles(winStage.confettiParticle);
    PlayParticles(winStage.smokeParticle);
}

// Turns off the lights only. The particles were already stopped in MoveStageDown, and the prizes
// stay with the doll.
void MWCBeautyContestStageContestManager::DisableWinDecorations(const Stage& stage) {
    if (stage.lightUnderWinner)
        stage.lightUnderWinner->SetActive(false);
    Activate(stage.lightAboveWinner, false);
}

// Puts one prize into the socket, taking back an older one if the spawner has none left. The loop
// ends because each failed pass either returns or removes one entry from spawnedDraggables, and an
// empty list with nothing to spawn returns.
void MWCBeautyContestStageContestManager::SpawnItemAndAddToSocket(
    const Ref<Core::MWClickSpawner>& spawner, const Ref<MWSocket>& receivingSocket,
    std::vector<Ref<MWDraggableObject>>& spawnedDraggables, bool hasPS) {
    if (!receivingSocket)
        return;
    while (true) {
        // The socket is emptied before the spawner is looked at, so what it held goes even when no
        // prize can be given.
        receivingSocket->DiscardAll();
        if (!spawner || (spawner->AvailItemsCount() == 0 && spawnedDraggables.empty()))
            return;
        Ref<MWDraggableObject> item;
        if (spawner->GenerateNewItem(item) && item) {
            // Appending keeps the list in order of age, which the search for the oldest below
            // relies on. With an empty pool and the list A, B, it is A that goes back, and the
            // next pass tries the spawner again.
            spawnedDraggables.push_back(item);
            receivingSocket->Receive(*item, true);
            if (const Ref<Extensions::MWEDraggableTransformer> t = item->Get<Extensions::MWEDraggableTransformer>())
                t->Apply(receivingSocket);
            std::string name = receivingSocket->Owner().Name();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            // Both spellings of the socket's name are accepted; an item worn there is set
            // straight, with its local rotation at 0.
            if (name.find("accesory") != std::string::npos || name.find("accessory") != std::string::npos)
                if (const Ref<MWDraggableObject> first = receivingSocket->FirstChild())
                    first->SetLocalRotation(0);
            if (hasPS)
                if (const Ref<MWEInstantiateParticleSystem> ps =
                        item->Owner().GetInChildren<MWEInstantiateParticleSystem>(true)) {
                    ps->Play();
                    ps->isPlaying = true;
                }
            return;
        }
        // The spawner has run out: the oldest prize it handed out that still exists goes back into its pool.
        const auto oldest = std::find_if(spawnedDraggables.begin(), spawnedDraggables.end(),
                                         [](const Ref<MWDraggableObject>& d) { return static_cast<bool>(d); });
        if (oldest == spawnedDraggables.end())
            return;
        // A copy is needed because erasing destroys the list element that the iterator points to.
        const Ref<MWDraggableObject> back = *oldest;
        spawnedDraggables.erase(oldest);
        // An earlier winner may still be wearing the prize, so its socket has to let go before the
        // item is moved under the pool.
        if (const Ref<MWSocket> holder = back->GetInParent<MWSocket>())
            holder->ForceRemove(*back);
        if (spawner->poolTransform) {
            back->GetTransform().SetParent(spawner->poolTransform.Get(), true);
            back->GetTransform().SetPosition(spawner->poolTransform->Position());
        }
        // The count is refreshed after the item is back under the pool, so that the next pass sees
        // it as available.
        spawner->ForceUpdateAvailItemsCount();
    }
}

void MWCBeautyContestStageContestManager::MoveStageUp(const Stage& stage) {
    // Remembered for the way down: YMoveStageDownDelay and ScoreBoardsMovedDown get no stage
    // passed in and read it from here.
    winnerStage = &stage;
    applauseSoundAC.Play();
    winMusicSoundAC.Play();
    smokeSoundAC.Play();
    confettiSoundAC.Play();
    // The lambda captures nothing and receives its values as parameters, because parameters are
    // copied into the coroutine while captures would vanish with the temporary lambda at its first
    // wait. A stage without an object skips the move and still calls MovingStageUpDone, so the
    // show goes on.
    StartRoutine(*this, [](MWCBeautyContestStageContestManager* self, const Stage* s) -> Routine {
        if (s->stageGameObject)
            co_await self->MoveTo(&s->stageGameObject->GetTransform(), PlaceOf(s->topPosition),
                                  self->stageAndScoreBoardMovingDuration);
        self->MovingStageUpDone();
    }(this, &stage));
}

void MWCBeautyContestStageContestManager::MovingStageUpDone() {
    StartRoutine(*this, YMoveStageDownDelay(TopTime));
}

Routine MWCBeautyContestStageContestManager::YMoveStageDownDelay(float delay) {
    co_await Seconds(delay);
    // The canvas and the stage move down together, both over stageAndScoreBoardMovingDuration.
    MoveScoreCanvas(-CanvasRise());
    if (winnerStage)
        MoveStageDown(*winnerStage);
}

void MWCBeautyContestStageContestManager::MoveStageDown(const Stage& stage) {
    // These two loop and would go on sounding; the applause and the music are left to play out.
    smokeSoundAC.Stop();
    confettiSoundAC.Stop();
    StopParticles(stage.confettiParticle);
    StopParticles(stage.smokeParticle);
    StartRoutine(*this, [](MWCBeautyContestStageContestManager* self, const Stage* s) -> Routine {
        if (s->stageGameObject)
            co_await self->MoveTo(&s->stageGameObject->GetTransform(), PlaceOf(s->bottomPosition),
                                  self->stageAndScoreBoardMovingDuration);
        self->MovingStageDownDone();
    }(this, &stage));
}

void MWCBeautyContestStageContestManager::MovingStageDownDone() {
    // The closing step and the fade run side by side: controls return after EndDelay, one second,
    // while the music may still be rising.
    pendingEnd = After(*this, EndDelay, &MWCBeautyContestStageContestManager::ScoreBoardsMovedDown);
    fade.Restart(this, YFadeInBG(FadeTime));
}

// Undoes what StartContest and the decorations changed, then lets the dolls rest. isContestOngoing
// is cleared last, so StartContest refuses a new show until the stage is ready.
void MWCBeautyContestStageContestManager::ScoreBoardsMovedDown() {
    for (ScoreBoard* board : Boards())
        board->ShowUnknown();
    Activate(scoreCanvas, false);
    if (winnerStage)
        DisableWinDecorations(*winnerStage);
    ShowOtherUI();
    Activate(goToHallwayButton, true);
    Activate(inputDisabler, false);
    cameraLock.Stop();
    for (Stage* stage : Stages())
        ChangeStageSprite(stage->characterHolderSocket, silverStageSprite);
    SetCooldowns();
    for (ScoreBoard* board : Boards())
        board->SetBackground(defaultScreenSprite);
    isContestOngoing = false;
}

// The entries are created as on stage, since the contestants are still in their sockets; that is
// what blocks the next show until they are rested or taken off.
void MWCBeautyContestStageContestManager::SetCooldowns() {
    for (Stage* stage : Stages())
        if (const Ref<MWDraggableObject> c = stage->Contestant())
            characterCooldowns.push_back(std::make_shared<CharacterCooldown>(c, characterCooldownTime, true));
    StartCooldowns();
}

void MWCBeautyContestStageContestManager::StartCooldowns() {
    // Walks a copy, because a routine started here can lead to CheckContestAvailability, which
    // erases from the real list. Entries already cooling are skipped so that a rest is not timed
    // twice.
    for (const std::shared_ptr<CharacterCooldown>& entry : std::vector(characterCooldowns))
        if (!entry->isCoolingDown)
            StartRoutine(*this, YStartCoolingDown(entry));
}

// The shared pointer is held by value, so the entry outlives its removal from the list while the
// routine waits. If the doll has left the stage when the rest ends, the entry stays until the doll
// is next placed.
Routine MWCBeautyContestStageContestManager::YStartCoolingDown(std::shared_ptr<CharacterCooldown> charCooldown) {
    charCooldown->isCoolingDown = true;
    co_await Seconds(charCooldown->cooldown);
    charCooldown->isCoolingDown = false;
    if (!charCooldown->isInSocket)
        co_return;
    for (Stage* stage : Stages())
        if (stage->Contestant() && stage->Contestant() == charCooldown->character) {
            ChangeStageSprite(stage->characterHolderSocket, goldStageSprite);
            // This removes the finished entry; the true keeps it from starting a show at the same
            // time.
            CheckContestAvailability(charCooldown->character, true);
        }
}

void MWCBeautyContestStageContestManager::HideOtherUI() {
    overlays.Hide();
}

void MWCBeautyContestStageContestManager::ShowOtherUI() {
    overlays.Show();
}

Routine MWCBeautyContestStageContestManager::YFadeOutBG(float fadeTime) {
    if (!backgroundSound)
        co_return;
    while (backgroundSound && backgroundSound->Volume() > 0) {
        // The volume falls by 1 / fadeTime each second, so the time depends on where it starts:
        // with fadeTime 2, music at 0.5 is silent after one second.
        backgroundSound->SetVolume(backgroundSound->Volume() - Engine::Now().deltaTime / fadeTime);
        co_await NextFrame();
    }
    if (backgroundSound)
        backgroundSound->SetVolume(0);
}

Routine MWCBeautyContestStageContestManager::YFadeInBG(float fadeTime) {
    if (!backgroundSound)
        co_return;
    while (backgroundSound && backgroundSound->Volume() < bgVolume) {
        backgroundSound->SetVolume(backgroundSound->Volume() + Engine::Now().deltaTime / fadeTime);
        co_await NextFrame();
    }
    // The last step can overshoot, so the stored volume is set exactly at the end.
    if (backgroundSound)
        backgroundSound->SetVolume(bgVolume);
}

void MWCBeautyContestStageContestManager::StopSounds() {
    for (Engine::OwnSound* s :
         {&applauseSoundAC, &scoreCountingSoundAC, &winMusicSoundAC, &smokeSoundAC, &confettiSoundAC})
        s->Stop();
}

// What both tidy-ups share. A show cut off while the music was faded gives the music its volume back, or the next
// show would take the silence for the room's volume.
void MWCBeautyContestStageContestManager::Reset() {
    // Stopping the routines also ends the rests and the camera lock; the two timed calls are
    // cancelled separately. isContestOngoing is left as it was, because HandleAfterLoad reads it
    // after calling this.
    StopAllRoutines();
    pendingStart.Cancel();
    pendingEnd.Cancel();
    if (isContestOngoing && backgroundSound)
        backgroundSound->SetVolume(bgVolume);
    for (Stage* stage : Stages()) {
        if (stage->lightUnderWinner)
            stage->lightUnderWinner->SetActive(false);
        Activate(stage->lightAboveWinner, false);
    }
    if (const Ref<Engine::SceneObject> canvas = scoreCanvas.Target())
        canvas->GetTransform().SetPosition(scoreCanvasOriginalPos);
    for (Stage* stage : Stages()) {
        // The target is tested because PlaceOf would otherwise send the stage to a default
        // position.
        if (stage->stageGameObject && stage->bottomPosition.Target())
            stage->stageGameObject->GetTransform().SetPosition(PlaceOf(stage->bottomPosition));
        StopParticles(stage->confettiParticle);
        StopParticles(stage->smokeParticle);
    }
    for (ScoreBoard* board : Boards()) {
        board->ShowUnknown();
        board->SetBackground(defaultScreenSprite);
    }
    Activate(scoreCanvas, false);
    StopSounds();
}

void MWCBeautyContestStageContestManager::HandleBeforeSave() {
    // The flag holds over several saves in a row until HandleAfterLoad clears it. isContestOngoing
    // stays set here, so the later call still knows that a show was cut off.
    cutOffBySave = cutOffBySave || isContestOngoing;
    Reset();
    Activate(inputDisabler, false);
    Activate(goToHallwayButton, true);
    // The rests end with the save: no stage stays silver for a rest that no longer runs.
    characterCooldowns.clear();
    for (Stage* stage : Stages())
        ChangeStageSprite(stage->characterHolderSocket, goldStageSprite);
}

void MWCBeautyContestStageContestManager::HandlePlayButton() {
    HandleAfterLoad();
}

// Acts on the return from a pause, and only if a save interrupted a show; an ordinary pause leaves
// a running show alone.
void MWCBeautyContestStageContestManager::WhenPaused(bool paused) {
    if (!paused && cutOffBySave)
        HandleAfterLoad();
}

// Ends an interrupted show without a winner: its contestants rest as they would after a full one.
// Without such a show, just the rests that Reset stopped begin again, at their full length.
void MWCBeautyContestStageContestManager::HandleAfterLoad() {
    cutOffBySave = false;
    Reset();
    ShowOtherUI();
    Activate(inputDisabler, false);
    Activate(goToHallwayButton, true);
    // The reset stopped the cooldowns that ran: the entries kept start theirs again, or their dolls would block
    // every show until the next save.
    for (const std::shared_ptr<CharacterCooldown>& entry : characterCooldowns)
        entry->isCoolingDown = false;
    if (isContestOngoing) {
        SetCooldowns();
        // The count is rebuilt from the sockets instead of being trusted from earlier events;
        // dolls on the left and right stages alone give 2.
        nrOfSocketsOccupied = 0;
        for (Stage* stage : Stages())
            if (const Ref<MWDraggableObject> c = stage->Contestant()) {
                ++nrOfSocketsOccupied;
                CheckContestAvailability(c, false);
            }
        isContestOngoing = false;
    } else {
        StartCooldowns();
    }
    for (Stage* stage : Stages()) {
        // The doll is held here before the socket is emptied, since Contestant would find nothing
        // afterwards and there would be no doll to put back.
        const Ref<MWDraggableObject> c = stage->Contestant();
        if (!c)
            continue;
        stage->characterHolderSocket->DiscardAll();
        stage->characterHolderSocket->Receive(*c);
    }
}

MW_STRUCT(MWCBeautyContestStageContestManager::ScoreBoard, scoreText, boardBackground);
MW_STRUCT(MWCBeautyContestStageContestManager::Stage, stageGameObject, lightUnderWinner, lightAboveWinner,
          bottomPosition, topPosition, confettiParticle, smokeParticle, characterHolderSocket);

// Registers the settings and references of the scene. Running state such as isContestOngoing, the
// occupied count and the cooldown list is not among them.
MW_REGISTER(MWCBeautyContestStageContestManager, MWBehaviour) {
    using M = MWCBeautyContestStageContestManager;
    MW_FIELDS(M, playButton1, playButton2, scoreCalculateTime, stageAndScoreBoardMovingDuration, characterCooldownTime,
              floorsToClear, clearedItemsTargetLeft, clearedItemsTargetRight, stageLeft, stageMiddle, stageRight);
    MW_FIELDS(M, inputDisabler, scoreCanvas, goToHallwayButton, scoreCanvasOriginalPos, scoreBoardLeft,
              scoreBoardMiddle, scoreBoardRight, defaultScreenSprite, winnerScreenSprite, goldStageSprite,
              silverStageSprite);
    MW_FIELDS(M, flowerBouquetClickSpawner, trophyClickSpawner, crownClickSpawner, ribbonClickSpawnerMale,
              ribbonClickSpawnerFemale, applauseSound, scoreCountingSound, winMusicSound, smokeSound, confettiSound);
    MW_FIELDS(M, applauseSoundVolume, scoreCountingSoundVolume, winMusicSoundVolume, smokeSoundVolume,
              confettiSoundVolume);
    // These steps can also be reached by the registered string, so renaming a method does not by
    // itself change the name used here.
    type.Operation<&M::StartContest>("StartContest");
    type.Operation<&M::ScoreBoardsMovedUp>("ScoreBoardsMovedUp");
    type.Operation<&M::MovingStageUpDone>("MovingStageUpDone");
    type.Operation<&M::MovingStageDownDone>("MovingStageDownDone");
    type.Operation<&M::ScoreBoardsMovedDown>("ScoreBoardsMovedDown");
}

} // namespace Mirrowen::Locations
