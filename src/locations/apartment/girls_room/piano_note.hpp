// The girls' room's music note on the piano: while it is held it sounds, takes a colour and rises; a long press
// plays it again, with a new colour, each time the sound ends. Let go, it sinks back and falls silent.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentMusicNotesPiano : public MWBehaviour {
public:
    Ref<Engine::AudioClip> noteToPlay;
    float moveToY = 1;       // the local y the note rises to
    float timeToMove = 0.5f; // seconds of each move
    std::vector<Engine::Color> noteColors;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerHold();
    void MoveTheNotes();
    void Clickable_OnPointerUp();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> sr;
    Ref<MWAudioController> aud;
    Vec3 startPos;
};

} // namespace Mirrowen::Locations
