// A doorway's sensor: a socket that notices dolls carried over it. The first doll that comes opens the door half a
// second later; the door closes half a second after the last one has gone. Every doll passing raises
// OnCharacterDetected. Locations derive their own sensors and replace the two handlers.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallPlayObjectAnimation;

class MWCMallDetectCharacter : public MWBehaviour {
public:
    Core::RComponent socket; // the MWSocket watched
    Ref<MWCMallPlayObjectAnimation> anim;
    Delegate OnCharacterDetected; // sender: the doll
    std::vector<Ref<MWECharacterController>> characters;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    virtual void Socket_OnDraggableDragOverMe(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable,
                                              Vec2 position);
    virtual void Socket_OnDraggableExitOverMe(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable,
                                              Vec2 position);

private:
    MW_REFLECTED(MWCMallDetectCharacter);
    void Listen();
    void DragOver(Ref<MWBehaviour> s, Ref<Core::MWDraggableObject> d, Vec2 p) { Socket_OnDraggableDragOverMe(s, d, p); }
    void Exit(Ref<MWBehaviour> s, Ref<Core::MWDraggableObject> d, Vec2 p) { Socket_OnDraggableExitOverMe(s, d, p); }
    Ref<Core::MWSocket> listened;
};

} // namespace Mirrowen::Extensions
