/*
 * Renders a scene camera into a temporary target, copies the result into a texture and wraps that
 * as a centred sprite. The entry points that size the picture after a sprite convert it to capture
 * pixels first and then end in the Capture overload that takes a width and a height, which does
 * the rendering. At start a routine trades the templates for asset ids; a picture taken while ids
 * is still empty gets no name here.
 */
#include "extensions/location_kit/photo.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "serialization/assets/asset_providers.hpp"
#include "serialization/assets/runtime_asset_database.hpp"

namespace Mirrowen::Extensions {

// World size times 100, so the sprite's own resolution drops out: 200 pixels at 200 per unit give
// 100, and 200 pixels at 300 per unit give 66.
void MWCMallPhoto::GetSpriteSizes(const Engine::Sprite& sprite, int& width, int& height) {
    width = static_cast<int>(sprite.TextureRect().width * 100 / sprite.PixelsPerUnit());
    height = static_cast<int>(sprite.TextureRect().height * 100 / sprite.PixelsPerUnit());
}

void MWCMallPhoto::WhenStarted() {
    if (ids.empty() && !templates.empty())
        Engine::StartRoutine(*this, TakeIds());
}

Engine::Routine MWCMallPhoto::TakeIds() {
    while (!Core::MWSharing::Instance().AssetDatabase())
        co_await Engine::NextFrame();
    const TaggedSerialization::RuntimeAssetDatabase& database = *Core::MWSharing::Instance().AssetDatabase();
    // An empty template keeps the id 0, so that ids stay in step with the template positions.
    ids.assign(templates.size(), 0);
    for (std::size_t i = 0; i < templates.size(); ++i)
        if (templates[i])
            ids[i] = database.GetUniqueIdForAsset(templates[i]->Id());
    templates.clear();
}

void MWCMallPhoto::Capture(Core::MWDraggableObject* draggable, float quality) {
    Ref<Core::MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : nullptr;
    if (!main)
        return;
    int width = static_cast<int>(noSpriteWidth), height = static_cast<int>(noSpriteHeight);
    if (main->GetSprite())
        GetSpriteSizes(*main->GetSprite(), width, height);
    main->SetSprite(Capture(width, height, quality));
}

Ref<Engine::Sprite> MWCMallPhoto::CaptureInSizeOf(const Engine::Sprite* prefab, float widthMultiplier,
                                                  float heightMultiplier, float quality) {
    if (!prefab) {
        Engine::Log(Engine::LogLevel::Error, "The photo has no picture to take the size of", this);
        return {};
    }
    int width = 0, height = 0;
    GetSpriteSizes(*prefab, width, height);
    // Truncated again after the sprite size already was: a size of 66 times 1.25 is 82.5, which
    // gives 82.
    width = static_cast<int>(static_cast<float>(width) * widthMultiplier);
    height = static_cast<int>(static_cast<float>(height) * heightMultiplier);
    return Capture(width, height, quality);
}

Ref<Engine::Sprite> MWCMallPhoto::Capture(int width, int height, float quality) {
    // When rCamera resolves, it replaces cam at each capture; otherwise cam stays as it was set.
    if (rCamera.Target())
        cam = rCamera.Target()->Get<Engine::Camera>();
    if (!cam)
        return {};
    const int w = static_cast<int>(static_cast<float>(width) * quality);
    const int h = static_cast<int>(static_cast<float>(height) * quality);
    Engine::RenderTarget* target = Engine::RenderTarget::Create(w, h);
    cam->SetEnabled(true);
    // The camera must be off the temporary target before that is destroyed below, so its earlier
    // target is kept and put back.
    const Ref<Engine::RenderTarget> before = cam->targetTexture;
    cam->targetTexture = Ref<Engine::RenderTarget>(target);
    cam->Render();
    if (handleCameraEnabled)
        cam->SetEnabled(false);
    cam->targetTexture = before;
    Engine::Texture* texture = Engine::Texture::Create(w, h);
    target->CopyTo(*texture);
    texture->Apply(!readableTexture);
    Engine::DestroyImmediate(*target);
    // Width 200 at quality 0.5 gives 100 pixels at 50 per unit: 2 world units, the same as at
    // quality 1.
    Engine::Sprite* picture = Engine::Sprite::Create(Ref<Engine::Texture>(texture),
                                                     Engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                                                     {0.5f, 0.5f}, quality * 100);
    // A readable picture comes back after a restart: the save that first shows it stores it.
    if (readableTexture)
        TaggedSerialization::SpriteProvider::KeepWithSaves(*picture);
    if (!ids.empty()) {
        // The index is a public field and may lie past the end of ids, so it is wrapped before use
        // too. Three ids are taken at positions 0, 1, 2 and then 0 again.
        currentIdIndex = currentIdIndex % static_cast<int>(ids.size());
        picture->SetName(std::to_string(ids[currentIdIndex]));
        currentIdIndex = (currentIdIndex + 1) % static_cast<int>(ids.size());
    }
    return Ref<Engine::Sprite>(picture);
}

MW_REGISTER(MWCMallPhoto, MWBehaviour) {
    MW_FIELDS(MWCMallPhoto, rCamera, handleCameraEnabled, readableTexture, noSpriteWidth, noSpriteHeight, templates,
              ids, currentIdIndex, cam);
}

} // namespace Mirrowen::Extensions
