/*
 * Renders one object into a texture through a single camera shared by all pictures. The camera is
 * made on first use and then stays in place; the object travels to it and back within the same
 * call. Each picture sets the background, target and view size anew, and CreatePreviewSprite
 * relies on the view size that the picture before it left behind.
 */
#include "extensions/music_and_media/photographer.hpp"

#include <algorithm>
#include <limits>

#include "engine/object/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

Core::Rectangle MWEPhotograf::CalculateSpritesView(Engine::SceneObject& object) {
    // The edges start at the far ends of the float range, so the first sprite replaces all four.
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    bool any = false;
    for (const Engine::Ref<Engine::SpriteRenderer>& r : object.GetAllInChildren<Engine::SpriteRenderer>(false)) {
        if (!r->GetSprite())
            continue;
        const Engine::Bounds b = r->WorldBounds();
        left = std::min(left, b.Min().x);
        bottom = std::min(bottom, b.Min().y);
        right = std::max(right, b.Max().x);
        top = std::max(top, b.Max().y);
        any = true;
    }
    if (!any)
        return {};
    // Gives the centre and the size, not the corners: sprites from x -1 to 3 give a centre of 1
    // and a width of 4.
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

Engine::Texture* MWEPhotograf::TakePhotograf(int width, int height, Engine::SceneObject& object, bool autoResize,
                                             float size, float offsetX, float offsetY) {
    return TakePhotograf(width, height, object, Engine::Color::Clear(), autoResize, size, offsetX, offsetY);
}

Engine::Texture* MWEPhotograf::TakePhotograf(int width, int height, Engine::SceneObject& object, Engine::Color bgColor,
                                             bool autoResize, float size, float offsetX, float offsetY) {
    Engine::RenderTarget* target = Engine::RenderTarget::Create(width, height);
    if (!photoCamera) {
        Engine::SceneObject& o = *Engine::SceneObject::Create("PhotoCamera");
        o.SetHideFlags(Engine::HideFlags::DontSave);
        o.GetTransform().SetPosition({-999, -999, -1});
        Engine::Camera& camera = o.Add<Engine::Camera>();
        camera.depth = -999;
        camera.nearClipPlane = 0.001f;
        photoCamera = Engine::Ref<Engine::Camera>(&camera);
    }
    Engine::Camera& camera = *photoCamera;
    camera.backgroundColor = bgColor;
    camera.clearFlags = Engine::CameraClear::SolidColor;
    camera.targetTexture = Engine::Ref<Engine::RenderTarget>(target);
    Engine::Transform& t = object.GetTransform();
    const Engine::Vec3 rest = t.Position();
    const Engine::Vec3 eye = camera.GetTransform().Position();
    if (autoResize) {
        const Core::Rectangle view = CalculateSpritesView(object);
        // Moves the object by the distance from its sprites' centre to the eye, so the sprites are
        // centred even when the object's own position is off to one side.
        t.SetPosition({rest.x + eye.x - view.x, rest.y + eye.y - view.y, eye.z + 2});
        if (view.width != 0 && view.height != 0) {
            const float aspect = static_cast<float>(width) / static_cast<float>(height);
            camera.orthographicSize = view.height / 2;
            // Fits the height first, then widens if needed. For a 200 x 150 picture of a box 4
            // wide and 2 high, a half height of 1 shows only 2.67 across, so it grows to 4 / 1.33
            // / 2 = 1.5.
            if (view.width > 2 * camera.orthographicSize * aspect)
                camera.orthographicSize = view.width / aspect / 2;
        }
    } else {
        t.SetPosition({eye.x + offsetX, eye.y + offsetY, eye.z + 2});
        camera.orthographicSize = size;
    }
    camera.SetEnabled(true);
    camera.Render();
    // The camera outlives this call, so it must let go of the target that is destroyed below.
    camera.targetTexture = {};
    camera.SetEnabled(false);
    t.SetPosition(rest);
    Engine::Texture* picture = Engine::Texture::Create(width, height);
    picture->SetWrap(Engine::TextureWrap::Clamp);
    picture->SetName("photograph of" + object.Name());
    target->CopyTo(*picture);
    // The target served this picture only.
    Engine::DestroyImmediate(*target);
    return picture;
}

Engine::Sprite* MWEPhotograf::CreatePreviewSprite(int width, int height, Engine::SceneObject& object) {
    Engine::Texture* picture = TakePhotograf(width, height, object, Engine::Color::Clear(), true, 4);
    // Undoes the camera's scale: 150 pixels at a half height of 1.5 are 50 per unit, so the sprite
    // is 3 units high, as much as the camera saw. The 4 passed above has no effect with autoResize
    // on.
    const float ppu = static_cast<float>(height) / (2 * photoCamera->orthographicSize);
    return Engine::Sprite::Create(Engine::Ref<Engine::Texture>(picture),
                                  {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f}, ppu);
}

} // namespace Mirrowen::Extensions
