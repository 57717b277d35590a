// The outline of a bear in a machine's seat: while a child holds one of the listed bears, its own outline shows
// where it goes; it goes away when every finger has let go.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallDummy : public MWBehaviour {
public:
    struct BearsAndPreviews {
        Core::RComponent bear; // a bear's MWDraggableObject
        Ref<Engine::Sprite> previewSprite;
    };

    Ref<Engine::SceneObject> dummy; // the outline, with its picture below it
    std::vector<BearsAndPreviews> bearsAndPreviews;
    int pointerDownCount = 0; // presses on listed bears not yet let go

    void Initialise();
    void SetActiveDummy(bool value, Ref<Engine::Sprite> sprite);
    void AddListeners();
    void RemoveListeners();
    Ref<Engine::Sprite> GetDummySprite(const Ref<MWBehaviour>& bear) const;
    void Draggable_OnPointerDown(Ref<MWBehaviour> sender);
    void Draggable_OnPointerUp();
    // The picture of a carried thing's main sprite; none for anything else.
    static Ref<Engine::Sprite> GetObjectMainSprite(const Ref<Engine::SceneObject>& item);

protected:
    void WhenStarted() override { Initialise(); }
    void WhenLoaded() override { Initialise(); }
};

} // namespace Mirrowen::Locations
