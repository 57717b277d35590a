// Keeps a picture made while playing with its object across saves. The picture is the main sprite of the object's
// carried thing (the first draggable on it or below it). Before every save it is encoded as JPEG into textureBytes,
// which the room save stores, and taken off the renderer; after every load, and when it starts, a renderer that shows
// nothing gets the picture back from those bytes. The rebuilt picture has quality x 100 pixels per world unit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWETextureSaver : public Core::MWBehaviour {
public:
    std::vector<std::uint8_t> textureBytes; // the saved picture, JPEG
    int quality = 1;                        // size factor of the rebuilt picture
    int width = -1, height = -1;            // pixel size of the rebuilt texture; negative: worked out at start

    // The main picture's texture as JPEG, or nothing. Setting rebuilds the picture into an empty renderer.
    std::vector<std::uint8_t> MainSpriteBytes();
    void SetMainSpriteBytes(const std::vector<std::uint8_t>& bytes);
    void UpdateTextureBytes(const Ref<Engine::Sprite>& picture);
    void UpdateTextureBytes(const Ref<Engine::Texture>& texture);
    void UpdateTextureByMainSprite() { textureBytes = MainSpriteBytes(); }
    Ref<Engine::SpriteRenderer> MainRenderer() const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWETextureSaver);
    void WorkOutSizes();
    void Release();

    Ref<Engine::Texture> rebuiltTexture; // the picture this saver made, released when replaced or destroyed
    Ref<Engine::Sprite> rebuiltSprite;
    bool emptiedBySave = false; // the renderer shows nothing because a save took the picture off
};

} // namespace Mirrowen::Extensions
