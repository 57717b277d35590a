// Photographs of things. A picture of an object is taken by a hidden camera far from the rooms: the object is moved
// in front of it for the moment of the picture and put back, and the camera's picture is read into a new texture
// that belongs to the caller. The emotion panel, the gift screens and the photo prints use it. Sizes are pixels;
// `size` is the camera's half height in world units, offsets are world units.
#pragma once

#include "core/geometry/rectangle.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPhotograf {
public:
    MWEPhotograf() = delete;

    // The hidden camera; none before the first picture. It stays, switched off, between pictures.
    static Engine::Ref<Engine::Camera> PhotoCamera() { return photoCamera; }

    // The world box around every sprite of the object and its active children; all zero without one.
    static Core::Rectangle CalculateSpritesView(Engine::SceneObject& object);

    // With autoResize the object's sprites fill the picture; else the camera shows `size` around the object's
    // position less the offsets. The background is transparent black unless given.
    static Engine::Texture* TakePhotograf(int width, int height, Engine::SceneObject& object, bool autoResize,
                                          float size, float offsetX = 0, float offsetY = 0);
    static Engine::Texture* TakePhotograf(int width, int height, Engine::SceneObject& object, Engine::Color bgColor,
                                          bool autoResize, float size, float offsetX = 0, float offsetY = 0);
    // A sprite of the object at its own world size, from a fitted picture.
    static Engine::Sprite* CreatePreviewSprite(int width, int height, Engine::SceneObject& object);

private:
    static inline Engine::Ref<Engine::Camera> photoCamera;
};

} // namespace Mirrowen::Extensions
