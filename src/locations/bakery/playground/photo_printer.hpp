// The playground's photo printer: the toy camera put into it prints what it last saw onto a blank photo from its
// stack, which drops out where the camera stands.
#pragma once

#include <functional>

#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCBakeryPhotograph : public Extensions::MWCMallPhoto {
public:
    Ref<Core::MWClickSpawner> spawner;
    std::function<void()> OnPhotoTaken;
    Ref<MWDraggableObject> photoCamera;

    void SpawnPhoto(Ref<MWDraggableObject> camera);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryPhotograph);
    void PhotoOut(Ref<MWDraggableObject> photo);
    void CameraIn(Ref<MWDraggableObject> camera) { SpawnPhoto(camera); }
};

} // namespace Mirrowen::Locations
