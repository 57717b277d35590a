// The baseball in the yard: with one doll holding the bat and another the glove, both on the field, the ball is
// pitched from the glove to the bat and batted back, and every third hit goes through the school's window, which
// shows broken in the yard and in the headmaster's office until it mends itself a minute later.
#pragma once

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCSchoolBaseballPlay : public MWBehaviour {
public:
    // The field, in world x, both ends left out.
    static constexpr float FieldLeft = 225.66f;
    static constexpr float FieldRight = 233.9f;

    Ref<MWDraggableObject> bat;
    Ref<MWDraggableObject> glove;
    // The broken window seen in the yard (where the third hit goes), and the same window seen from the headmaster's
    // office, named by its identifier where it stands in the office's file.
    Core::RComponent yardWindow, headmasterWindow;
    Ref<Engine::AudioClip> batHitBall;
    Ref<Engine::AudioClip> windowBreak;

    bool IsBroken() const { return isBroken; }
    int Hits() const { return cicle; }
    Ref<Engine::Transform> Ball() const { return ball; }

    void PlayGame();
    void StopPlaying();
    void RepairWindow();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void BatDrag_OnOverSocketRecieve(Ref<MWSocket> socket);
    void GloveDrag_OnOverSocketRecieve(Ref<MWSocket> socket);
    void BatDrag_OnRemovedFromSocket();
    void GloveDrag_OnRemovedFromSocket();
    void Char_OnPointerDown();
    void Char_OnPointerUp();

    // The doll whose hand the socket is, when the yard is the room in view; none otherwise.
    Ref<MWDraggableObject> HolderOf(const MWSocket& socket) const;
    void Hold(Ref<MWDraggableObject>& holder, Ref<MWDraggableObject> doll);
    void LetGo(Ref<MWDraggableObject>& holder);
    void HideBall();
    void ShowBall(bool shown);
    void ShowBroken(bool shown);
    Ref<MWAudioController> OwnController(const Ref<Engine::AudioClip>& clip);

    Routine YBounce(Ref<Engine::Transform> start, Ref<Engine::Transform> end);
    Routine YBounceO(Ref<Engine::Transform> start, Ref<Engine::Transform> end);
    Routine YBounceToWindow(Ref<Engine::Transform> start, Ref<Engine::Transform> end);
    bool Fly(const Ref<Engine::Transform>& start, const Ref<Engine::Transform>& end, float& t);

    Ref<MWDraggableObject> batChar, gloveChar;
    Ref<Engine::Transform> batMid, gloveMid, ball;
    int cicle = 0;
    bool isBroken = false;
    Ref<MWAudioController> hitContr, breakContr;
    RoutineSlot flight;
    TimedCall repair;
};

} // namespace Mirrowen::Locations
