// The table-tennis table on the sand. A doll stands at each end; whoever holds a racket in a hand plays. With a
// racket at both ends the ball flies from racket to the far half, to the other racket, to the near half and back, for
// as long as they stand there; a doll alone with two rackets passes the ball from hand to hand, and with one bounces
// it on the racket. Either half folds up at a tap, and a doll alone then plays against it like against a wall. Nobody
// scores; the rally is rebuilt from its start at every change at either end, and never saved.
#pragma once

#include <vector>

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEPingPongRacket;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Engine {
class SortingGroup;
}

namespace Mirrowen::Locations {

class MWCPingPongTableSide;
class MWCPingPongTableSocket;

class MWCPingPongTable : public MWBehaviour {
public:
    static constexpr const char* BALL_NAME = "PINGPONGBALL";
    static constexpr float SIDE_SPREAD = 0.5f;

    bool foldable = false;
    Ref<Engine::AudioClip> ballSound;
    int ballSpeed = 1;  // a segment's progress a second is twice this
    int ballHeight = 1; // the arc's height over the middle of a segment
    Ref<MWCPingPongTableSocket> leftSocket, rightSocket;
    Ref<Engine::SceneObject> ballTemplate;
    Ref<MWCPingPongTableSide> leftSide, rightSide;
    Delegate OnPingPongStart; // a rally of more than one point began

    // The rally rebuilt for a change at that end.
    void SetPath(Ref<MWCPingPongTableSocket> socket);
    void StopPlaying();
    Ref<Engine::SceneObject> Ball() const { return ball; }
    const std::vector<Ref<Engine::Transform>>& PointsList() const { return pointsList; }
    int Counter() const { return counter; }
    Ref<MWCPingPongTableSocket> OtherEnd(const MWCPingPongTableSocket& end) const;

protected:
    void WhenStarted() override;

private:
    void PlayPingPong();
    Routine Rally();
    void RandomizePoint(Engine::Transform& point);
    void ResetPoint(Engine::Transform& point);
    bool IsSidePoint(const Engine::Transform& point, Vec2& home) const;
    bool IsClosedPoint(const Engine::Transform& point, Vec2& home) const;
    bool Folded(const Ref<MWCPingPongTableSide>& side) const;

    Ref<MWAudioController> ac;
    Ref<Engine::SceneObject> ball;
    std::vector<Ref<Engine::Transform>> pointsList;
    int counter = 0;
    float shift = 0;
    RoutineSlot rally;
};

// One end of the table: the place where a doll stands to play.
class MWCPingPongTableSocket : public MWBehaviour {
public:
    static constexpr const char* LEFT_HAND = "Default\\CharLeftHand";
    static constexpr const char* RIGHT_HAND = "Default\\CharRightHand";

    Ref<Engine::Transform> socketSidePoint;                  // where the ball lands on this end's half
    Ref<Engine::SceneObject> placeholder;                    // shown while a doll is held over the end
    std::vector<Ref<Extensions::MWEPingPongRacket>> rackets; // as last counted
    Vec2 defaultPointPosition{};

    // The rackets held in a hand by the doll standing here, counted afresh.
    const std::vector<Ref<Extensions::MWEPingPongRacket>>& GetRacketsInSocket();
    Ref<Extensions::MWECharacterController> Character() const { return character; }
    bool CharacterVisible() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    void HandleReceived(Ref<MWDraggableObject> object);
    void HandleRemoved(Ref<MWDraggableObject> object);
    void HandleHands();
    void HandleBecameVisible();
    void HandleBecameInvisible();
    void ShowPlaceholder();
    void HidePlaceholder();
    void Listen(bool listen);
    void Rebuild();

    Required<MWSocket> socket{this};
    Ref<MWCPingPongTable> table;
    Ref<Extensions::MWECharacterController> character;
};

// A half of a foldable table: a tap folds it up or down.
class MWCPingPongTableSide : public MWBehaviour {
public:
    bool closed = false;
    Ref<Engine::Transform> closedPoint; // where the ball meets the folded half
    Vec2 defaultPointPosition{};
    Ref<Engine::SpriteRenderer> net;
    Ref<MWCPingPongTableSocket> thisSideSocket;
    Ref<MWCPingPongTableSide> otherSide;

protected:
    void WhenStarted() override;

private:
    void HandleClosed();
    void HandleOpened();
    void HandleOnPointerDown();
    bool IsRight() const;
    void SetOrderByNet(int by);

    Ref<MWCPingPongTable> table;
    Ref<Engine::SortingGroup> rightSideSortingGroup;
    Ref<Extensions::MWEClickObjectAnimation> anim; // the last frame is folded
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
