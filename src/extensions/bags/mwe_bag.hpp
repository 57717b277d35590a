// A carried container: a shopping bag, a handbag, a basket. Its opening is the first socket below it. A thing dropped
// in is drawn in: it drops to just above the opening, shrinks until it fits the opening, lies down when it is long, and
// settles at `socketOffset` inside. One more than `itemNum` is spat out with `fullSound` while the opening bobs. Other
// bags, dolls, pets, piles and gift boxes stay out. The content is saved with the room as the opening's children; after
// every load the bag draws each thing in again. Times are seconds of game time.
#pragma once

#include <map>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWDraggableObject;
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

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
    void WhenDestroyed() override;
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
    void Received(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Removed(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void BagDestroyed(Ref<MWBehaviour> sender);
    void AfterLoad();
    void DrawIn(Ref<MWDraggableObject> object);
    void UpdateCanBeDestroyed();
    void SetOpeningY(float y);
    Engine::Routine Begin();
    Engine::Routine Receive(Ref<MWDraggableObject> object);
    Engine::Routine Overflow(Ref<MWDraggableObject> object);

    Ref<MWSocket> _socket;
    Ref<MWDraggableObject> draggable;
    Ref<Core::MWAudioController> aud, aud2;
    std::map<const MWDraggableObject*, Vec2> resting; // the settled place of each thing in the opening
};

} // namespace Mirrowen::Extensions
