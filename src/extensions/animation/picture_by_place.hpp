// A carried thing's picture by where it is: held, on the ground, or in a socket of one of the listed tags.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEStackable;

class MWESpriteManager : public Core::MWInteractive {
public:
    bool setDragStateOnDestroy = false;
    Ref<Engine::Sprite> onDrag;
    float onDragRotation = 0;
    bool setGroundStateOnDestroy = false;
    Ref<Engine::Sprite> onGround;
    float onGroundRotation = 0;
    Ref<Engine::Sprite> inSocket;
    float inSocketRotation = 0;
    std::vector<Core::SensitiveType> sockets; // the socket tags that take the in-socket picture
    bool noStackInGivenSockets = false;       // in those sockets the thing does not stack

    // Nothing while things are stacked on it.
    void SetMainSprite(Ref<Engine::Sprite> newSprite, float newRotation, bool updateColliders);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnBeforeSocketReceive(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket) override;
    void OnOverHoverUp(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWESpriteManager);
    bool Listed(const Core::SensitiveType& tag) const;
    void DraggableDestroyed(Ref<MWBehaviour> sender);

    Ref<Core::MWSprites> spritesSet;
    Ref<MWEStackable> stackable;
    Ref<Core::MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
