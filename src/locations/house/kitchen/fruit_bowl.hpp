// The fruit bowl: each known fruit has its own place in it, and it takes nothing else.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWEHomeFruitBowlSocket : public MWBehaviour {
public:
    // A fruit the bowl knows: its place and pose in the bowl, and its box collider outside and inside.
    struct RGameObjectFruitPair {
        Ref<Engine::SceneObject> receivedID;
        Ref<Engine::SceneObject> receivedTransform;
        Vec2 defaultOffset, defaultSize{1, 1}, inBowlOffset, inBowlSize{1, 1};
    };
    std::vector<RGameObjectFruitPair> rmgList;

    bool ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2 position);
    bool GetFruitPairFromRGameObject(const MWDraggableObject& draggable, RGameObjectFruitPair& out) const;

protected:
    void WhenStarted() override;

private:
    void HandleReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleRemove(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    Engine::Routine PlaceFruitsInBowl();
    Engine::Routine SocketEnterAnimation(Ref<MWDraggableObject> object, Ref<Engine::SceneObject> place, Vec2 offset,
                                         Vec2 size);
    static void SetBox(MWDraggableObject& object, Vec2 offset, Vec2 size);

    Ref<Core::MWSocket> sock;
};

} // namespace Mirrowen::Locations
