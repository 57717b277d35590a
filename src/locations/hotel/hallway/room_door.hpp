// A guest room's door in the hallway, with its lock: a key or the key card put into the lock shows in it, and only
// the room's own key unlocks the door, so that a tap then opens it. The lock refuses anything that is not a key.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCHotelDoor : public MWBehaviour {
public:
    static constexpr float BindStep = 0.5f;
    static constexpr int BindSteps = 8;
    static constexpr int CardPictures = 4, NoPictures = 5;

    Ref<MWSocket> socket; // the lock
    std::vector<Ref<Engine::SceneObject>> keySprite1, keySprite2, keySprite3, cardSprite;
    int keytype = 0;         // the key that unlocks this door
    std::vector<int> keyIDs; // the three kinds of key, in order
    int cardtype = 0;        // the key card
    Core::RGameObject rdoor; // the door, a frame animation that a tap plays

    bool Unlocked() const;
    // Kinds 0 to 2 are the keys, 3 and 4 the card; 5 and above hide every picture.
    void SetSprites(int type, bool shown);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelDoor);
    Routine SetUp();
    void HandleOpen();
    void HandleClosed();
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    // The picture kind of a key's value: 0 to 2 for the keys, 4 for anything else.
    int KindOf(int value) const;

    Ref<Extensions::MWEClickObjectAnimation> clickanim;
    Ref<Engine::BoxCollider2D> click;
    RoutineSlot setUp;
};

} // namespace Mirrowen::Locations
