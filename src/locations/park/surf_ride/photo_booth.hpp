// The photo booth by the surf ride. Its camera puts each new picture on the booth's screen; a tap on the print
// button puts out a photo that carries the picture, and the screen is empty until the next one. A screen showing its
// placeholder (a picture named "transparent") counts as empty.
#pragma once

#include "core/objects/r_component.hpp"
#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCBrisko1SurfUpPhotoBooth : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> screen; // its picture is the one waiting to be printed
    Ref<MWClickableObject> trigger;     // the print button
    Core::RComponent rSpawner;          // puts out the photos

    Ref<Core::MWClickSpawner> spawner() const;
    // Shows the picture on the screen; none empties it.
    void SetScreen(Ref<Engine::Sprite> sprite);
    // Drops the booth's listeners, and with true takes them up again.
    virtual void SetListeners(bool value);
    virtual void Spawner_OnDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    Ref<Engine::Sprite> ScreenSprite() const;

private:
    MW_REFLECTED(MWCBrisko1SurfUpPhotoBooth);
    void Print();

    Ref<Core::MWClickSpawner> listened; // the spawner whose spawns are heard
};

// The booth's camera: a picture the size of the template times the multipliers, put on the booth's screen.
class MWCBrisko1SurfUpCapture : public Extensions::MWCMallPhoto {
public:
    Core::RComponent photoBooth;
    Ref<Engine::Sprite> prefab; // the template whose size the picture takes
    float widthMultiplier = 1;
    float heightMultiplier = 1;
    int quality = 3; // picture pixels per capture pixel

    using MWCMallPhoto::Capture;
    virtual void Capture();

private:
    MW_REFLECTED(MWCBrisko1SurfUpCapture);
};

} // namespace Mirrowen::Locations
