// The base of the many small behaviours that react to what happens to the object they sit on: a lamp that lights when
// tapped, a cup that rattles while held. It listens to the tappable object on its own scene object (or the one set in
// eventsObject) and turns each pointer event into one overridable hook, called only while the behaviour is enabled.
// Disabling does not unsubscribe; the Force operations replay an event even to a disabled behaviour.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"

namespace Mirrowen::Core {

class MWInteractive : public MWBehaviour {
public:
    Ref<MWClickableObject> eventsObject; // found on the object at creation when not set

    void ForceOnPointerDown(Ref<MWBehaviour> sender, Vec2 position, bool forced);
    void ForceOnPointerDragHandler(Ref<MWBehaviour> sender, Vec2 position, bool forced);

    // The input object, looked up on the scene object first when none is bound yet.
    Ref<MWClickableObject> GetObject();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    virtual void OnPointerUp(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDown(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerHold(Ref<MWBehaviour>, Vec2) {}
    virtual void OnPointerDrag(Ref<MWBehaviour>, Vec2) {}

private:
    MW_REFLECTED(MWInteractive);
    void Up(Ref<MWBehaviour> s, Vec2 p);
    void Down(Ref<MWBehaviour> s, Vec2 p);
    void Hold(Ref<MWBehaviour> s, Vec2 p);
    void Drag(Ref<MWBehaviour> s, Vec2 p);
};

} // namespace Mirrowen::Core
