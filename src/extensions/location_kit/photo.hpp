// The base of the photo objects (a photo booth, a photographer's stand): it turns what a scene camera sees into a new
// picture. Derived objects decide when to take one and where it goes. Sizes are capture pixels, which measure a
// sprite at 100 per world unit; `quality` multiplies the picture's pixels, and the picture has quality x 100 pixels
// per unit, so that it always covers the same part of the world. Each new picture is named after the next of `ids`
// (asset identifiers taken from `templates` at start), in turn; the picture belongs to whoever receives it.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallPhoto : public MWBehaviour {
public:
    Core::RGameObject rCamera; // the object carrying the photo camera; wins over cam when set
    bool handleCameraEnabled = true;
    bool readableTexture = true;
    float noSpriteWidth = 42; // capture pixels, for a thing that shows no picture
    float noSpriteHeight = 42;
    std::vector<Ref<Engine::Sprite>> templates;
    std::vector<int> ids;
    int currentIdIndex = 0;
    Ref<Engine::Camera> cam;

    // Capture pixels of a sprite, truncated.
    static void GetSpriteSizes(const Engine::Sprite& sprite, int& width, int& height);
    // A picture the size of the thing's current picture, put on it.
    virtual void Capture(Core::MWDraggableObject* draggable, float quality);
    virtual Ref<Engine::Sprite> Capture(int width, int height, float quality);
    // A picture the size of a template sprite, each side times its multiplier (truncated); none without a template.
    Ref<Engine::Sprite> CaptureInSizeOf(const Engine::Sprite* prefab, float widthMultiplier, float heightMultiplier,
                                        float quality);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallPhoto);
    Engine::Routine TakeIds();
};

} // namespace Mirrowen::Extensions
