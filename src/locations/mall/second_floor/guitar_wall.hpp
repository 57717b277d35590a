// The guitar wall: it takes only the instruments it has a hook for, hangs each on its own hook and lays named parts
// of it (a strap) onto their marks; taken down, the parts go back to where they sit on the instrument. Anything
// else put there drops off at once.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallSocketPositions : public MWResponse {
public:
    struct Item {
        std::string name;                // the thing's name, or a part's
        Ref<Engine::Transform> position; // the hook, or the part's mark
        std::vector<Item> childs;        // parts of the thing to lay out
        Vec2 offset;                     // a part's place on the thing, taken down
        Vec3 rotation;                   // a part's world angles, taken down

        void Attach(MWDraggableObject& draggable);
        void Attach(Engine::SpriteRenderer& renderer);
        void Remove(MWDraggableObject& draggable);
        void Remove(Engine::SpriteRenderer& renderer);
    };
    std::vector<Item> items;

protected:
    void WhenStarted() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCMallSocketPositions);
    Routine TakeWhatHangs();
    Item* Contains(const std::string& name);
    void Remove(MWDraggableObject& draggable);

    Ref<MWSocket> thisSocket;
};

} // namespace Mirrowen::Locations
