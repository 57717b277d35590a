// A toy photo camera a child holds up to a figure's head: it flashes, clicks and a photo slides out of it (one per
// time it is brought to a head, however long it stays there). The photos come from the click spawner inside it;
// each new print takes a picture of the room around the head. A camera can also hand out a fixed set of pictures
// parked in picturesPool instead.
#pragma once

#include <vector>

#include "core/spawning/mw_click_spawner.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/toolkit/over_the_head.hpp"

namespace Mirrowen::Extensions {

class MWEPhotoCamera : public MWEOnOverHeadFlippingObjects {
public:
    Ref<Engine::SceneObject> picturesPool; // where a fixed set of pictures waits
    int minimumLayerOrder = 30;            // a new photo's order is the count out plus this
    bool photosStickToCamera = false;      // a new photo slides down and hangs there, else it falls at once
    float tweenPicsBy = -0.35f;            // the slide, world units
    Ref<Core::MWClickSpawner> spawner;     // the photos; found among the children when unset

    const std::vector<Ref<Core::MWDraggableObject>>& pics() const { return _pics; }
    bool setPics();
    bool generateDraggablePicture();
    // For a picture of the fixed set, parks it again and answers false; true for anything else.
    bool OnDestroyItem(Ref<MWBehaviour> item);

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEPhotoCamera);
    void Spawned(Ref<Core::MWDraggableObject> photo);
    void toggleItem(Core::MWDraggableObject& photo, bool onInit);
    void DropParked();
    int generateUniqueRandom();

    int _counter = 0;
    std::vector<int> _generated;
    std::vector<Ref<Core::MWDraggableObject>> _pics;
    Ref<MWSocket> head; // the head the last photo was taken of
};

} // namespace Mirrowen::Extensions
