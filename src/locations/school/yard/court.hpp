// The yard's court: a net with a player's spot on either side. Two dolls on the spots play the game of the day with
// what they hold: the ball flies on arcs between their rackets, or for volleyball from the hand that holds the ball to
// the other player's hand and back, with the game's sound at each hit. The lever beside the net switches between
// volleyball, badminton and tennis: it shuts the equipment locker, sets the net at that game's height, hangs that
// game's hooks in the locker and opens it again. Nothing of a game is saved; the players still in place after a load
// play on.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEClickObjectAnimation;
class MWEDataHolder;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolGamesSocket;

class MWCSchoolGamesManager : public MWBehaviour {
public:
    enum class SchoolGames : int { VolleyBall = 0, Badminton = 1, Tennis = 2 };
    static constexpr int GameCount = 3;
    static constexpr const char* TennisBallName = "TENNISBALL";
    static constexpr const char* BadmintonBallName = "BADMINTONBALL";
    static constexpr float DoorWait = 0.4f;

    SchoolGames currentGame = SchoolGames::VolleyBall;
    Ref<MWClickableObject> gameChanger;
    Ref<Engine::SceneObject> lever, web;
    Ref<MWCSchoolGamesSocket> leftSocket, rightSocket;
    Ref<Engine::SceneObject> tennisBall, badmintonBall; // copied for the ball of a racket game
    float ballSpeed = 1;
    Ref<Engine::AudioClip> tennisSound, badmintonSound, volleySound;
    Ref<Extensions::MWEClickObjectAnimation> lockerDoor;
    Ref<Engine::Transform> volleyBallSockets, badmintonSockets, tennisSockets;

    // "volleyball", "badminton", "tennis": what a hand's equipment tag is looked for in.
    static std::string GameName(SchoolGames game);
    // "volley", "badminton", "tennis": what equipment of the game carries in its tag.
    static const char* GameTag(SchoolGames game);

    void SetPath(Ref<MWCSchoolGamesSocket> socket);
    void StopPlaying();
    // Stops the rally for a while, for a rebuild, a save or a player out of view: the volleyball stays in the hand
    // that holds it, so that the volley goes on as soon as the players stand ready again.
    void Rest();

    Ref<Engine::SceneObject> Ball() const { return ball; }
    const std::vector<Ref<Engine::Transform>>& PointsList() const { return pointsList; }
    int Counter() const { return counter; }
    bool Switching() const { return switching.IsRunning(); }
    bool LockerDoorIsOpen() const { return lockerDoorIsOpen; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenSaved() override;
    void WhenLoaded() override;

private:
    void HandleGameChange();
    void HandleOnOpenedLockerDoor() { lockerDoorIsOpen = true; }
    void HandleOnClosedLockerDoor() { lockerDoorIsOpen = false; }
    void ReadLockerDoor();
    Routine SwitchGame(SchoolGames game);
    void PlayTheGame();
    Routine Rally();
    // Takes the volleyball out of the flight: back into the hand it left, then dropped unless the hand keeps it.
    void PutTheVolleyballBack(bool keepInHand);
    void Stop(bool keepVolleyballInHand);

    int ballHeight = 1;
    std::vector<Ref<Engine::Transform>> pointsList;
    Ref<Engine::SceneObject> ball;
    Ref<MWSocket> ballParent;
    int handOrder = 0; // the volleyball's sorting order in the hand
    int counter = 0;
    Ref<Engine::AudioClip> currentGameSound;
    Ref<Engine::BoxCollider2D> gameChangerCollider;
    bool lockerDoorIsOpen = false;
    bool doorHeldForSave = false;
    RoutineSlot flight, switching;
};

// A player's spot by the net: the doll standing on it plays with the equipment of the current game she holds.
class MWCSchoolGamesSocket : public MWBehaviour {
public:
    Ref<Engine::SceneObject> placeholder; // shown while something is carried over the spot

    // The current game's equipment the spot's doll holds, counted afresh, with their hit points in middles.
    std::vector<Ref<Extensions::MWEDataHolder>> GetRacketsInSocket();
    const std::vector<Ref<Extensions::MWEDataHolder>>& Rackets() const { return rackets; }
    const std::vector<Ref<Engine::Transform>>& Middles() const { return middles; }
    Ref<Extensions::MWECharacterController> Character() const { return character; }
    // The doll stands here and her place is in view.
    bool CharacterVisible() const;
    void Recount() { rackets = GetRacketsInSocket(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    void HandleOnReceivedObject(Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWDraggableObject> object);
    void HandleHandUpdate(Ref<MWDraggableObject> object);
    void CharacterBecameInvisible();
    void CharacterBecameVisible();
    void DelayedCallSetPath();
    void ShowPlaceholder();
    void HidePlaceholder();
    // The doll standing on the spot as the room comes up, as a load puts her there.
    void TakeTheDollHere();
    void Listen(bool listen);

    std::vector<Ref<Extensions::MWEDataHolder>> rackets;
    std::vector<Ref<Engine::Transform>> middles;
    Ref<Extensions::MWECharacterController> character;
    Ref<MWCSchoolGamesManager> gamesManager;
    Required<MWSocket> socket{this};
    TimedCall comeBack;
};

} // namespace Mirrowen::Locations
