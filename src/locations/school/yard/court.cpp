/*
 * Runs a looping ball rally between two player spots, and the lever that changes which game is
 * played. Each spot tracks the doll standing on it and the equipment she holds, and has the
 * manager rebuild or rest the rally when her place, her hands or her visibility change. SetPath
 * does the rebuilding: it rests the old rally, recounts both spots, fills pointsList and calls
 * PlayTheGame, which readies a ball and starts the Rally routine. Both ways of stopping meet in
 * Stop, which destroys a copied ball but returns the volleyball to its hand. Saving rests the
 * rally, and loading builds it anew from the spots.
 */
#include "locations/school/yard/court.hpp"

#include <algorithm>
#include <cctype>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hold.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;
using Extensions::MWEDataHolder;
using Games = MWCSchoolGamesManager::SchoolGames;

namespace {

constexpr int RacketBallOrder = 29182;
constexpr int VolleyballOrder = 29190;
constexpr float HiddenHooks = 10;
constexpr float ComeBackAfter = 0.2f;

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

Vec3 Flat(Vec3 p) {
    return {p.x, p.y, 0};
}

Vec3 CalculateBezier(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

// The lever's and the net's heights for each game, in the court's own units.
struct Heights {
    float lever, web;
};
Heights HeightsOf(Games game) {
    switch (game) {
    case Games::VolleyBall:
        return {4.65f, 3.4f};
    case Games::Badminton:
        return {4.34f, 2.9f};
    case Games::Tennis:
        return {4.05f, 2.4f};
    }
    // A value outside the three games gets the volleyball heights.
    return {4.65f, 3.4f};
}

// Keeps the local x and sets the local z to 0, whatever it was before.
void SetLocalY(Engine::SceneObject& object, float y) {
    Engine::Transform& at = object.GetTransform();
    at.SetLocalPosition({at.LocalPosition().x, y, 0});
}

} // namespace

// --- The court.

std::string MWCSchoolGamesManager::GameName(SchoolGames game) {
    switch (game) {
    case SchoolGames::VolleyBall:
        return "volleyball";
    case SchoolGames::Badminton:
        return "badminton";
    case SchoolGames::Tennis:
        return "tennis";
    }
    return {};
}

const char* MWCSchoolGamesManager::GameTag(SchoolGames game) {
    return game == SchoolGames::VolleyBall ? "volley" : game == SchoolGames::Badminton ? "badminton" : "tennis";
}

void MWCSchoolGamesManager::WhenStarted() {
    if (gameChanger)
        gameChanger->OnPointerDown.Add<&MWCSchoolGamesManager::HandleGameChange>(this);
    if (lever)
        gameChangerCollider = lever->Get<Engine::BoxCollider2D>();
    if (lockerDoor) {
        // These two events keep lockerDoorIsOpen current from here on. They tell nothing of where
        // the door already stands, hence the direct reading at the end.
        lockerDoor->onEndAnimReached.Add<&MWCSchoolGamesManager::HandleOnOpenedLockerDoor>(this);
        lockerDoor->onStartAnimReached.Add<&MWCSchoolGamesManager::HandleOnClosedLockerDoor>(this);
    }
    ReadLockerDoor();
}

// Whether the locker stands open, from the door itself: a door left open in a save is open after the load.
void MWCSchoolGamesManager::ReadLockerDoor() {
    // While the door is moving the flag is left to the door's events. At rest, the last index
    // means open: with 5 objects that is index 4. A door with a single object has the same first
    // and last index and counts as shut.
    if (lockerDoor && !lockerDoor->isPlaying)
        lockerDoorIsOpen =
            lockerDoor->index == static_cast<int>(lockerDoor->objects.size()) - 1 && lockerDoor->objects.size() > 1;
}

void MWCSchoolGamesManager::HandleGameChange() {
    // A press during a switch is dropped, not queued, so a second switch can't cut into the door
    // and hook moves of the first.
    if (switching.IsRunning())
        return;
    // Wraps from the last game to the first: tennis is 2, and (2 + 1) % 3 is 0, volleyball. The
    // new game counts from this moment, so a spot that recounts while the lever is still working
    // already looks for the new game's equipment.
    currentGame = static_cast<SchoolGames>((static_cast<int>(currentGame) + 1) % GameCount);
    switching.Restart(this, SwitchGame(currentGame));
}

// The switch runs apart from the rally: a player stepping off meanwhile stops the ball, not the lever half-way.
Routine MWCSchoolGamesManager::SwitchGame(SchoolGames game) {
    Held deaf = Hold(Ref<Engine::Collider2D>(gameChangerCollider));
    // Remembered now, because the door's events change lockerDoorIsOpen while it shuts. A locker
    // that was shut before the switch stays shut after it.
    const bool wasOpen = lockerDoorIsOpen;
    if (wasOpen && lockerDoor) {
        lockerDoor->PlayAnimation(true);
        co_await Seconds(DoorWait);
    }
    const Heights heights = HeightsOf(game);
    if (lever)
        SetLocalY(*lever, heights.lever);
    if (web)
        SetLocalY(*web, heights.web);
    const std::pair<Games, Ref<Engine::Transform>> groups[] = {{SchoolGames::VolleyBall, volleyBallSockets},
                                                               {SchoolGames::Badminton, badmintonSockets},
                                                               {SchoolGames::Tennis, tennisSockets}};
    // The chosen game's hooks go to local y 0 and the others to 10. For tennis, the volleyball and
    // badminton groups both move to 10.
    for (const auto& [owner, group] : groups)
        if (group)
            group->SetLocalPosition({0, owner == game ? 0.f : HiddenHooks, 0});
    // The wait is a fixed time, so this asks whether the door has really reported itself shut
    // before playing it back the other way.
    if (wasOpen && !lockerDoorIsOpen && lockerDoor) {
        lockerDoor->PlayAnimation(true);
        co_await Seconds(DoorWait);
    }
    deaf = {};
    // The game of the lever ends here: its ball goes, and the volleyball drops from the hand.
    StopPlaying();
    // Either spot would do for the racket games, as SetPath finds the other one itself. For
    // volleyball the spot given here is the first to be asked for the ball.
    SetPath(leftSocket);
}

// A rebuild puts the volleyball back into the hand it left before it looks at the hands: the players coming back
// into view together each rebuild the rally, and the second must find the ball where the first found it.
void MWCSchoolGamesManager::SetPath(Ref<MWCSchoolGamesSocket> s) {
    // Comes before the check for null, so a call without a spot still stops the rally.
    Rest();
    if (!s)
        return;
    Ref<MWCSchoolGamesSocket> o = s == leftSocket ? rightSocket : leftSocket;
    // Both spots are counted anew, because their lists depend on the current game and on what is
    // held right now. The recount also fills rackets and middles together, so a spot with a middle
    // surely has a front racket below.
    s->Recount();
    if (o)
        o->Recount();
    pointsList.clear();
    auto visible = [](const Ref<MWCSchoolGamesSocket>& spot) { return spot && spot->CharacterVisible(); };
    if (currentGame != SchoolGames::VolleyBall) {
        // The spot that asked goes first, so the ball starts from her side. What counts is the
        // number of points and not of players: two rackets in the hands of one visible doll
        // already give two.
        for (const Ref<MWCSchoolGamesSocket>& spot : {s, o})
            if (visible(spot))
                pointsList.insert(pointsList.end(), spot->Middles().begin(), spot->Middles().end());
    } else if (!s->Middles().empty() && visible(o) && o->Character()->socketData.leftHand) {
        // The spot s holds the volleyball. Its middle is the ball's parent at the time of the
        // count, and the far end is the other doll's left hand.
        ball = Ref<Engine::SceneObject>(&s->Rackets().front()->Owner());
        pointsList = {s->Middles().front(),
                      Ref<Engine::Transform>(&o->Character()->socketData.leftHand->GetTransform())};
    } else if (o && !o->Middles().empty() && visible(s) && visible(o) && s->Character()->socketData.leftHand) {
        // The same with the sides changed: the other spot holds the ball, and it flies to the left
        // hand of the doll on s.
        ball = Ref<Engine::SceneObject>(&o->Rackets().front()->Owner());
        pointsList = {o->Middles().front(),
                      Ref<Engine::Transform>(&s->Character()->socketData.leftHand->GetTransform())};
    }
    // Closes the path, so that points A, B become A, B, A and the ball flies back as well. Without
    // the copy it would jump to A after each flight.
    if (pointsList.size() == 2)
        pointsList.push_back(pointsList.front());
    PlayTheGame();
}

void MWCSchoolGamesManager::PlayTheGame() {
    // Rally reads pointsList at counter and counter + 1, so an index left from a longer list could
    // run past the end. With two points or more, 0 and 1 are valid.
    counter = 0;
    if (pointsList.size() < 2) {
        ball = {};
        return;
    }
    const Vec3 first = Flat(pointsList.front()->Position());
    if (currentGame != SchoolGames::VolleyBall) {
        const bool tennis = currentGame == SchoolGames::Tennis;
        const Ref<Engine::SceneObject>& original = tennis ? tennisBall : badmintonBall;
        currentGameSound = tennis ? tennisSound : badmintonSound;
        // Without an original to copy there is no ball, and the rally isn't started.
        if (!original)
            return;
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*original, &GetTransform());
        if (!made)
            return;
        // The name matters later: Stop knows the volleyball by "volley" in its name and destroys
        // any other ball. The originals are copied, so they survive this.
        made->SetName(tennis ? TennisBallName : BadmintonBallName);
        made->SetActive(true);
        made->GetTransform().SetPosition(first);
        made->GetTransform().SetRotation(Engine::Quat::Identity());
        if (Ref<Engine::SpriteRenderer> sprite = made->GetInChildren<Engine::SpriteRenderer>(true)) {
            sprite->SetSortingLayerName("S_INTERACTIVE");
            sprite->SetSortingOrder(RacketBallOrder);
        }
        ball = Ref<Engine::SceneObject>(made);
        ballHeight = 1;
    } else {
        // Looks for the volleyball itself, left spot first. A ball found here replaces the one
        // SetPath chose; if none is found, that one stays.
        for (const Ref<MWCSchoolGamesSocket>& spot : {leftSocket, rightSocket}) {
            Ref<MWEDataHolder> holder = spot ? spot->GetInChildren<MWEDataHolder>() : Ref<MWEDataHolder>();
            if (holder && Contains(Lower(holder->strings), "volley")) {
                ball = Ref<Engine::SceneObject>(&holder->Owner());
                break;
            }
        }
        if (!ball)
            return;
        currentGameSound = volleySound;
        // The hand has to be looked up before the ball is hung under the court, since afterwards
        // its parent no longer leads there.
        ballParent = ball->GetTransform().Parent() ? ball->GetTransform().Parent()->Owner().GetInParent<MWSocket>(true)
                                                   : Ref<MWSocket>();
        ball->GetTransform().SetParent(&GetTransform(), true);
        if (Ref<MWDraggableObject> draggable = ball->Get<MWDraggableObject>()) {
            // Kept for PutTheVolleyballBack, which restores this order when the ball returns to
            // the hand.
            handOrder = draggable->SortingOrder();
            draggable->SetSortingOrder(VolleyballOrder);
        }
        ballHeight = 4;
    }
    flight.Restart(this, Rally());
}

// The flights one after another, YBounce and YNextBounce in one routine, so that stopping it stops the ball at once.
Routine MWCSchoolGamesManager::Rally() {
    for (;;) {
        Ref<Engine::Transform> start = pointsList[counter], end = pointsList[counter + 1];
        if (!ball || !start || !end)
            co_return;
        Engine::Transform& at = ball->GetTransform();
        // The x at which this flight begins, compared below to tell which way the ball is going.
        const float startX = at.Position().x;
        // The control point is fixed for the whole flight, while both ends are read anew each
        // frame, so the arc still meets a hand or racket that moves meanwhile.
        const Vec3 control =
            (Flat(start->Position()) + Flat(end->Position())) * 0.5f + Vec3{0, static_cast<float>(ballHeight), 0};
        for (float t = 0; t < 1;) {
            // Checked again after every wait, since the ball or a player may have gone in between,
            // and `at` refers into the ball and must not be used without it.
            if (!ball || !start || !end)
                co_return;
            at.SetPosition(Flat(CalculateBezier(Flat(start->Position()), control, Flat(end->Position()), t)));
            // At ballSpeed 1 a frame of 0.02 adds 0.04, so a flight takes about 25 frames, or half
            // a second. The position for t = 1 is not drawn here; the next flight begins at that
            // point.
            t = std::clamp(t + Engine::DeltaTime() * ballSpeed * 2, 0.f, 1.f);
            // Turned to 90 degrees when right of where the flight began, otherwise to -90, which
            // includes the first frame if x is unchanged.
            if (pointsList.size() > 1)
                at.SetEulerAngles({0, 0, at.Position().x > startX ? 90.f : -90.f});
            co_await NextFrame();
        }
        PlayOnce(*this, currentGameSound, {.at = this});
        // Moves on to the next pair and wraps before counter + 1 would leave the list. With A, B,
        // A the counter goes 0, 1, 0: from 1, the test 2 < 2 fails.
        counter = counter + 1 < static_cast<int>(pointsList.size()) - 1 ? counter + 1 : 0;
    }
}

void MWCSchoolGamesManager::StopPlaying() {
    Stop(false);
}

void MWCSchoolGamesManager::Rest() {
    Stop(true);
}

void MWCSchoolGamesManager::Stop(bool keepVolleyballInHand) {
    // The routine stops before the ball is touched, so no further frame of the flight can move it
    // while it is put away.
    flight.Stop();
    if (!ball)
        return;
    // The ball's own name decides, not currentGame, because a switch has already set the next game
    // by the time it stops the rally of the old one.
    if (!Contains(Lower(ball->Name()), "volley")) {
        ball->SetActive(false);
        Engine::Destroy(*ball);
        ball = {};
        return;
    }
    PutTheVolleyballBack(keepVolleyballInHand);
}

// The volleyball goes back to the hand it left. Cleared first: letting it fall tells the hand it has gone, and the
// spot then rebuilds the rally, which stops this one again. A ball a child has caught in the air stays in her finger.
void MWCSchoolGamesManager::PutTheVolleyballBack(bool keepInHand) {
    const Ref<Engine::SceneObject> volleyball = ball;
    const Ref<MWSocket> hand = ballParent;
    ball = {};
    ballParent = {};
    Ref<MWDraggableObject> draggable = volleyball->Get<MWDraggableObject>();
    // The flight changes only the ball's parent transform, so the socket is asked whether the ball
    // is still its own before it is hung back there.
    if (!hand || !draggable || !hand->Contains(*draggable))
        return;
    volleyball->GetTransform().SetParent(&hand->GetTransform(), true);
    draggable->SetSortingOrder(handOrder);
    if (!keepInHand) {
        hand->Discard(*draggable);
        return;
    }
    // Seated again as it was taken, so that the save keeps it in the hand and the rally resumes after the load.
    volleyball->GetTransform().SetLocalPosition({0, 0, 0});
    volleyball->GetTransform().SetLocalRotation(Engine::Quat::Identity());
}

void MWCSchoolGamesManager::WhenSaving() {
    // A door saved half-way is played on after the load; the lever is written touchable by its hold.
    doorHeldForSave = lockerDoor && lockerDoor->isPlaying;
    // Lowered only for the time of the save and raised again in WhenSaved. The door's index stays
    // between the ends, and that is how WhenLoaded recognises a half-way door.
    if (doorHeldForSave)
        lockerDoor->isPlaying = false;
    // Also destroys the copied ball of a racket game, so no such copy is around to be saved.
    Rest();
}

// The game goes on after a pause: the door carries on where the save left it.
void MWCSchoolGamesManager::WhenSaved() {
    if (doorHeldForSave && lockerDoor) {
        lockerDoor->isPlaying = true;
        lockerDoor->LoadedStaticData();
    }
    doorHeldForSave = false;
}

void MWCSchoolGamesManager::WhenLoaded() {
    if (lockerDoor) {
        const int last = static_cast<int>(lockerDoor->objects.size()) - 1;
        // With 5 objects, indexes 1 to 3 are half-way and are played on, while 0 and 4 are ends at
        // which the door rests.
        if (lockerDoor->index != 0 && lockerDoor->index != last)
            lockerDoor->PlayAnimation(true);
    }
    ReadLockerDoor();
}

MW_ENUM(MWCSchoolGamesManager::SchoolGames, VolleyBall, Badminton, Tennis);

MW_REGISTER(MWCSchoolGamesManager, MWBehaviour) {
    // The ball, the points, the counter and lockerDoorIsOpen are not listed. They are worked out
    // again by SetPath and ReadLockerDoor.
    MW_FIELDS(MWCSchoolGamesManager, currentGame, gameChanger, lever, web, leftSocket, rightSocket, tennisBall,
              badmintonBall, ballSpeed, tennisSound, badmintonSound, volleySound, lockerDoor, volleyBallSockets,
              badmintonSockets, tennisSockets)
    type.Operation<&MWCSchoolGamesManager::StopPlaying>("StopPlaying");
}

// --- A player's spot.

void MWCSchoolGamesSocket::WhenStarted() {
    gamesManager = GetInParent<MWCSchoolGamesManager>(true);
    socket->OnReceivedObject.Add<&MWCSchoolGamesSocket::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCSchoolGamesSocket::HandleOnRemovedObject>(this);
    socket->OnDraggableEnterOverMe.Add<&MWCSchoolGamesSocket::ShowPlaceholder>(this);
    socket->OnDraggableExitOverMe.Add<&MWCSchoolGamesSocket::HidePlaceholder>(this);
    // A doll already in the socket was received before these handlers were added, so she has to be
    // looked for. This only makes her the player and starts no rally.
    TakeTheDollHere();
}

// Also rewrites middles as it goes: middles[i] is the hit point of the i-th item returned. Keep
// the two in step, since SetPath relies on their pairing.
std::vector<Ref<MWEDataHolder>> MWCSchoolGamesSocket::GetRacketsInSocket() {
    std::vector<Ref<MWEDataHolder>> found;
    middles.clear();
    if (!gamesManager)
        return found;
    const Games game = gamesManager->currentGame;
    const std::string tag = MWCSchoolGamesManager::GameTag(game);
    // Searches downwards from the socket's owner. A volleyball in flight hangs under the court
    // instead and would be missed, which is why SetPath rests the rally before it recounts.
    for (const Ref<MWEDataHolder>& holder : socket->Owner().GetAllInChildren<MWEDataHolder>(false)) {
        if (!holder || !Contains(Lower(holder->strings), tag))
            continue;
        Ref<Engine::Transform> middle;
        // For volleyball the point is whatever the ball hangs from, so the ball starts at the
        // hand. A racket names its own point through the "middle" object of its state machine.
        if (game == Games::VolleyBall) {
            middle = holder->GetTransform().Parent();
        } else if (Ref<Engine::StateMachine> machine = holder->Get<Engine::StateMachine>()) {
            if (Ref<Engine::SceneObject> face = machine->GetSceneObject("middle"))
                middle = Ref<Engine::Transform>(&face->GetTransform());
        }
        // Equipment without a hit point has nowhere to take the ball.
        if (!middle)
            continue;
        found.push_back(holder);
        middles.push_back(middle);
    }
    return found;
}

bool MWCSchoolGamesSocket::CharacterVisible() const {
    if (!character)
        return false;
    // A doll without a place marker counts as out of view.
    Ref<Extensions::MWEVisibility> marker = character->PlaceMarker();
    return marker && marker->isVisibleStatus == Extensions::MWEVisibility::VisibleStatus::Visible;
}

// Works on the current character, so it must be called with false before character is replaced or
// cleared; otherwise the old doll and her hands would go on calling this spot.
void MWCSchoolGamesSocket::Listen(bool listen) {
    if (!character)
        return;
    MWECharacterController& c = *character;
    if (listen) {
        c.OnBecameInvisible.Add<&MWCSchoolGamesSocket::CharacterBecameInvisible>(this);
        c.OnBecameVisible.Add<&MWCSchoolGamesSocket::CharacterBecameVisible>(this);
    } else {
        c.OnBecameInvisible.Remove<&MWCSchoolGamesSocket::CharacterBecameInvisible>(this);
        c.OnBecameVisible.Remove<&MWCSchoolGamesSocket::CharacterBecameVisible>(this);
    }
    for (const Ref<MWSocket>& hand : {c.socketData.leftHand, c.socketData.rightHand}) {
        if (!hand)
            continue;
        if (listen) {
            hand->OnReceivedObject.Add<&MWCSchoolGamesSocket::HandleHandUpdate>(this);
            hand->OnRemovedObject.Add<&MWCSchoolGamesSocket::HandleHandUpdate>(this);
        } else {
            hand->OnReceivedObject.Remove<&MWCSchoolGamesSocket::HandleHandUpdate>(this);
            hand->OnRemovedObject.Remove<&MWCSchoolGamesSocket::HandleHandUpdate>(this);
        }
    }
}

// Only a doll takes the spot: a ball dropped beside her leaves her the player.
void MWCSchoolGamesSocket::HandleOnReceivedObject(Ref<MWDraggableObject> object) {
    HidePlaceholder();
    Ref<MWECharacterController> doll = object->Get<MWECharacterController>();
    // The same doll received again keeps her handlers and isn't subscribed a second time.
    if (doll && doll != character) {
        Listen(false);
        character = doll;
        Listen(true);
    }
    rackets = GetRacketsInSocket();
    if (gamesManager)
        gamesManager->SetPath(Ref<MWCSchoolGamesSocket>(this));
}

void MWCSchoolGamesSocket::HandleOnRemovedObject(Ref<MWDraggableObject> object) {
    rackets = GetRacketsInSocket();
    if (character && object->Get<MWECharacterController>() == character) {
        Listen(false);
        character = {};
        // Otherwise a rebuild set going when she came into view would still fire after she has
        // left.
        comeBack.Cancel();
    }
    // Called for an emptied spot too, because the rebuild is what stops a rally that has lost its
    // player.
    if (gamesManager)
        gamesManager->SetPath(Ref<MWCSchoolGamesSocket>(this));
}

void MWCSchoolGamesSocket::HandleHandUpdate(Ref<MWDraggableObject> object) {
    Ref<MWEDataHolder> holder = object->Get<MWEDataHolder>();
    // The reverse of the test in GetRacketsInSocket: here the item's whole tag must lie within the
    // game's name. "volley" is found in "volleyball", while "tennis" is not found in "badminton"
    // and leaves the rally alone.
    if (!holder || !gamesManager ||
        !Contains(MWCSchoolGamesManager::GameName(gamesManager->currentGame), Lower(holder->strings)))
        return;
    rackets = GetRacketsInSocket();
    gamesManager->SetPath(Ref<MWCSchoolGamesSocket>(this));
}

void MWCSchoolGamesSocket::CharacterBecameInvisible() {
    rackets.clear();
    middles.clear();
    if (!gamesManager)
        return;
    // Resting first brings the volleyball back under the hand, so that the count on the next line
    // can find it.
    gamesManager->Rest();
    rackets = GetRacketsInSocket();
    const bool left = gamesManager->leftSocket.Get() == this;
    Ref<MWCSchoolGamesSocket> other = left ? gamesManager->rightSocket : gamesManager->leftSocket;
    // The remaining player may still have points enough for a racket rally. If she is out of view
    // too, the rest above is all that happens.
    if (other && other->CharacterVisible())
        gamesManager->SetPath(other);
}

void MWCSchoolGamesSocket::CharacterBecameVisible() {
    rackets = GetRacketsInSocket();
    // The call is kept in comeBack so that taking the doll away or saving can cancel it before it
    // fires.
    comeBack = After(*this, ComeBackAfter, &MWCSchoolGamesSocket::DelayedCallSetPath);
}

void MWCSchoolGamesSocket::DelayedCallSetPath() {
    if (gamesManager)
        gamesManager->SetPath(Ref<MWCSchoolGamesSocket>(this));
}

void MWCSchoolGamesSocket::ShowPlaceholder() {
    if (placeholder)
        placeholder->SetActive(true);
}

void MWCSchoolGamesSocket::HidePlaceholder() {
    if (placeholder)
        placeholder->SetActive(false);
}

void MWCSchoolGamesSocket::TakeTheDollHere() {
    // The first doll in the socket becomes the player and the search ends there. If there is none,
    // character stays as it was.
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
        if (Ref<MWECharacterController> doll = d ? d->Get<MWECharacterController>() : nullptr) {
            if (doll != character) {
                Listen(false);
                character = doll;
                Listen(true);
            }
            return;
        }
}

void MWCSchoolGamesSocket::WhenSaving() {
    rackets.clear();
    // A rebuild still pending would take the volleyball out of the hand again after the rest
    // below.
    comeBack.Cancel();
    if (gamesManager)
        gamesManager->Rest();
}

void MWCSchoolGamesSocket::WhenLoaded() {
    // The doll has to be known before SetPath asks whether she is visible. Each spot does this
    // after a load, so if the first finds the other still without its doll, the second call builds
    // the rally for both.
    TakeTheDollHere();
    rackets = GetRacketsInSocket();
    if (gamesManager)
        gamesManager->SetPath(Ref<MWCSchoolGamesSocket>(this));
}

MW_COMPONENT(MWCSchoolGamesSocket, MWBehaviour, placeholder);

} // namespace Mirrowen::Locations
