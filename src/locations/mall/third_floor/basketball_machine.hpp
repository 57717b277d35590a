// The arcade's basketball machine. Its button starts a timed game: the cover opens, the balls kept under it roll down
// into the ball area, the clock counts down from gameDuration and every basket adds a point on the score display.
// When the time is up the game ends as if the button were pressed again. A ball reaches the hoop from the throw area
// (a carried ball put there) or from the swipe thrower (a tapped ball); it rises, falls back, and then either drops
// through the net, is nudged off the rim, or bounces down the machine's stations into the ball area (during a game)
// or under the cover (outside one). Nothing of a game is saved: after every load a running game ends silently.
// A save lets every ball still on its way arrive at once, touchable.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class Collider2D;
class SortingGroup;
class WorldText;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallBasketHoop : public MWBehaviour {
public:
    struct Edge {
        Ref<Engine::Collider2D> collider; // the rim zone
        Vec2 push;                        // how far a ball on the rim is moved
        float duration = 0.2f;            // seconds of that move
    };
    struct Net {
        Ref<Engine::Transform> transform; // throws aim at its x; a basket is parented to it
        Ref<Engine::Collider2D> collider; // the basket zone
    };
    // A station a falling ball passes, from the top of the machine down.
    struct Target {
        Ref<Engine::Transform> transform; // its place and the local scale a ball takes there
        float horizontalForce = 0;        // sideways offset of a ball bouncing off it
        float duration = 0.2f;            // seconds per unit of distance of the move onto it
    };
    struct Cover {
        Ref<Extensions::MWESpriteAnimation> stateAnimation;    // opening and closing
        Ref<Extensions::MWESpriteAnimation> keepBallAnimation; // showing kept balls
        Ref<Engine::SortingGroup> sortingGroup;                // its object is the parent of kept balls
        int closedOrder = 0, openOrder = 0;
        int index = 0;               // the station at which the cover sits
        float dropBallsDelay = 0.5f; // seconds between a press and the start or end of a game

        void Setorder();
        void Setorder(int value);
    };
    struct Sounds {
        Ref<Engine::Transform> parent;
        float volume = 1;
        float maxDistance = 5;
        bool is3D = true;
        Ref<Engine::AudioClip> button, background, backboard, ballInNet;
        std::vector<Ref<Engine::AudioClip>> score; // one at random per point
        Ref<Engine::AudioClip> start, end;
        Ref<MWAudioController> backgroundController;

        Ref<MWAudioController> PlaySound(const MWBehaviour& host, Ref<Engine::AudioClip> clip, bool loop) const;
        Ref<MWAudioController> PlaySound(const MWBehaviour& host, const std::vector<Ref<Engine::AudioClip>>& clips,
                                         bool loop) const;
        static void StopController(Ref<MWAudioController> controller);
    };

    bool isActive = false;
    Ref<MWSocket> throwArea;
    Ref<MWSocket> ballArea;
    Ref<MWClickableObject> button;
    float upForce = 2;
    float throwDuration = 1;
    Vec3 throwRotation{0, 0, 4};
    Vec2 scaleTo{1, 1};
    int gameDuration = 60;
    Core::RComponent rscore, rtime;
    Edge edge;
    Net net;
    Cover cover;
    std::vector<Target> targets;
    Sounds sounds;
    int currentTime = 0;
    int currentScore = 0;

    // Throws the ball at the hoop.
    void ReceiveBall(Ref<Engine::Transform> ball);
    bool Ready() const { return ready; }
    // Balls in flight or falling now.
    int BallsMoving() const;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCMallBasketHoop);
    // One ball on its way: its routine, and whether it is headed for the cover rather than the ball area.
    struct Moving {
        Ref<Engine::Transform> ball;
        Engine::RoutineHandle routine;
        bool toCover = false;
    };

    Routine StartUp();
    void ButtonPointerDown();
    Routine Activate(float delay);
    Routine Timer();
    void Reset();
    Routine Throw(Ref<Engine::Transform> ball, float rotateDirection);
    Routine ThrowHalf(Ref<Engine::Transform> ball, float direction, float rotateDirection);
    Routine Fall(Ref<Engine::Transform> ball, int level, int count);
    Routine MoveTo(Ref<Engine::Transform> ball, Vec2 moveTo, float duration);
    Routine Snap(Ref<Engine::Transform> ball);
    void Judge(Ref<Engine::Transform> ball);
    void StartDrop(Ref<Engine::Transform> ball);
    void Drop(Ref<Engine::Transform> ball, int level, int count);
    void Follow(Ref<Engine::Transform> ball, Routine routine, bool toCover);
    void Forget(Ref<Engine::Transform> ball);
    void Settle(Moving& moving);
    void AddBallsToCover();
    void AddBallToCover(Ref<Engine::Transform> ball, bool setParent);
    void SetBallListener(Ref<Engine::Transform> ball);
    void RemoveBallListeners();
    void PlayCoverFullAnimation();
    void PlayCoverEmptyAnimation();
    Routine StartPlayAnimation(Ref<Extensions::MWESpriteAnimation> anim);
    void SetupCoverKeepBallAnimation();
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> draggable);
    void BallDraggable_OnPointerDown(Ref<MWBehaviour> sender);
    void BallClickable_OnPointerDown(Ref<MWBehaviour> sender);
    void ShowTime(const std::string& text) const;
    void ShowScore(const std::string& text) const;
    Engine::Transform* CoverObject() const;
    Engine::Transform* BallAreaObject() const;
    int KeptBalls() const;
    float HalfHeight(const Engine::Transform& ball) const;
    Vec2 RotateLocal(Vec2 point) const;
    bool SpinAndPlace(Engine::Transform& ball, Vec3 from, Vec3 to, Vec3 fromScale, Vec3 toScale, float rotate, float t);

    Ref<Engine::WorldText> score, time;
    std::vector<Ref<Engine::Transform>> balls;
    std::vector<Moving> moving;
    RoutineSlot startUp, activate, timer;
    bool ready = false;
};

} // namespace Mirrowen::Locations
