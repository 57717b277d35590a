// A carried container: a shopping bag, a handbag, a basket. Its opening is the first socket below it. A thing dropped
// in is drawn in: it drops to just above the opening, shrinks until it fits the opening, lies down when it is long, and
// settles at `socketOffset` inside. One more than `itemNum` is spat out with `fullSound` while the opening bobs. Other
// bags, dolls, pets, piles and gift boxes stay out. The content is saved with the room as the opening's children; after
// every load the bag draws each thing in again. Times are seconds of game time.
#pragma once

#include <map>

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBag : public MWBehaviour {
public:
    float socketOffset = 0; // local height in the opening at which a thing's picture centre rests
    Ref<Engine::AudioClip> fullSound, recieveSound;
    int itemNum = 0;
    float width = 0, height = 0; // the opening's size; 0 or less takes its box collider's
    float speed = 7.7f;          // each phase of the drawing in takes about 1 / speed seconds

    Ref<MWSocket> Opening();
    // Whether a thing must stay out of the bag.
    bool Refuses(Ref<MWDraggableObject> object, Vec2 position);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;
    void LateInFrame() override;

private:
    MW_REFLECTED(MWEBag);
    struct Fit {
        float scale = 1;
        bool turn = false;
        float endAngle = -1;
        bool refitWidth = true, refitHeight = false;
    };
    Fit FitOf(MWDraggableObject& object) const;
    std::string Tag(const MWBehaviour& b) const;
    void Setup();
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);
    void BagDestroyed();
    void DrawIn(Ref<MWDraggableObject> object);
    void UpdateCanBeDestroyed();
    void SetOpeningY(float y);
    Engine::Routine Begin();
    Engine::Routine Receive(Ref<MWDraggableObject> object);
    Engine::Routine Overflow(Ref<MWDraggableObject> object);

    Ref<MWSocket> _socket;
    Ref<MWDraggableObject> draggable;
    Ref<MWAudioController> aud, aud2;
    bool listening = false;                           // the opening was found at start: loads draw its content in again
    std::map<const MWDraggableObject*, Vec2> resting; // the settled place of each thing in the opening
};

} // namespace Mirrowen::Extensions
