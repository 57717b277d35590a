// The kitchen's stove. A tap on it lights the flame (the knob turns) or puts it out. A pan put on the hob is
// followed for as long as it stands there: food in it on a lit flame is cooked at once, and so is food dropped into
// it while the flame burns.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentStoveFire : public MWBehaviour {
public:
    Ref<MWSocket> socket;               // the hob
    Ref<Engine::SpriteRenderer> handle; // the knob

    bool IsOff() const { return isOff; }

protected:
    void WhenStarted() override;

private:
    void OnPointerDown();
    void OnReceieved(Ref<MWDraggableObject> draggable);
    void OnRemoved(Ref<MWDraggableObject> draggable);
    void DraggableOnReceive(Ref<MWDraggableObject> draggable);
    bool FlameShown() const;

    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> fireSprite;
    bool isOff = true;
    Ref<MWDraggableObject> dob;
};

} // namespace Mirrowen::Locations
