/*
 * Stores a renderer's picture as JPEG bytes so it can survive a save, and rebuilds a sprite from
 * those bytes afterwards. Saving moves the picture from the renderer into textureBytes; starting
 * or loading turns the bytes back into a texture and sprite. This object owns the pair it rebuilds
 * and destroys it in Release, while sprites that came from elsewhere are just taken off or left in
 * place.
 */
#include "extensions/music_and_media/keeps_picture.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Extensions {

namespace {

// Far more than any picture of a room needs: sizes beyond it are a damaged save.
constexpr int LargestSide = 8192;

// A missing or unreadable texture gives empty bytes, which SetMainSpriteBytes takes as nothing to
// restore.
std::vector<std::uint8_t> Jpeg(const Engine::Texture* t) {
    return t && t->IsReadable() ? t->EncodeToJpg(75) : std::vector<std::uint8_t>{};
}

} // namespace

Ref<Engine::SpriteRenderer> MWETextureSaver::MainRenderer() const {
    const Ref<Core::MWDraggableObject> d = GetInChildren<Core::MWDraggableObject>(true);
    const Ref<Core::MWSprites> sprites = d ? d->Sprites() : Ref<Core::MWSprites>();
    return sprites ? sprites->MainSprite() : Ref<Engine::SpriteRenderer>();
}

std::vector<std::uint8_t> MWETextureSaver::MainSpriteBytes() {
    const Ref<Engine::SpriteRenderer> r = MainRenderer();
    const Ref<Engine::Sprite> s = r ? r->GetSprite() : Ref<Engine::Sprite>();
    return s ? Jpeg(s->GetTexture().Get()) : std::vector<std::uint8_t>{};
}

void MWETextureSaver::SetMainSpriteBytes(const std::vector<std::uint8_t>& bytes) {
    const Ref<Engine::SpriteRenderer> r = MainRenderer();
    // Fills an empty renderer and nothing else: a picture already shown wins over the saved bytes.
    if (!r || bytes.empty() || r->GetSprite())
        return;
    // Tested before Release and Create, so bad sizes cost nothing and leave the current state as
    // it was.
    if (width <= 0 || height <= 0 || width > LargestSide || height > LargestSide || quality <= 0)
        return;
    Release();
    Ref<Engine::Texture> texture(Engine::Texture::Create(width, height));
    if (!texture->LoadImage(bytes)) {
        // Bytes that are no picture stay saved: the renderer stays empty.
        Engine::Destroy(*texture);
        return;
    }
    texture->SetName("saved picture");
    // Read from the texture after loading, so the sprite covers the texture as it now is, not the
    // stored width and height.
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    rebuiltTexture = texture;
    rebuiltSprite = Ref<Engine::Sprite>(
        Engine::Sprite::Create(texture, Engine::Rect{0, 0, w, h}, {0.5f, 0.5f}, static_cast<float>(quality) * 100));
    r->SetSprite(rebuiltSprite);
    // The renderer has a picture again, so the next save must take it afresh.
    emptiedBySave = false;
}

// Changes the stored bytes and not the renderer; a null picture keeps the old bytes. On a started
// saver the next WhenSaving replaces them with what the renderer shows, unless an earlier save had
// emptied it.
void MWETextureSaver::UpdateTextureBytes(const Ref<Engine::Sprite>& picture) {
    if (picture)
        textureBytes = Jpeg(picture->GetTexture().Get());
}

void MWETextureSaver::UpdateTextureBytes(const Ref<Engine::Texture>& texture) {
    if (texture)
        textureBytes = Jpeg(texture.Get());
}

void MWETextureSaver::WhenStarted() {
    // Sizes come first because SetMainSpriteBytes refuses ones that are not positive. With an
    // empty renderer they cannot be worked out, and the saved sizes serve.
    WorkOutSizes();
    SetMainSpriteBytes(textureBytes);
}

void MWETextureSaver::WhenDestroyed() {
    Release();
}

void MWETextureSaver::WorkOutSizes() {
    const Ref<Engine::SpriteRenderer> r = MainRenderer();
    const Ref<Engine::Sprite> s = r ? r->GetSprite() : Ref<Engine::Sprite>();
    // A negative width or height means not worked out yet, and both are then set together. Zero
    // counts as set.
    if (!s || (width >= 0 && height >= 0))
        return;
    const Engine::Rect rect = s->TextureRect();
    // A 300 by 200 rect at 50 pixels per unit and quality 1 gives a factor of 2, so the stored
    // size is 600 by 400.
    const float perUnit = 100 / s->PixelsPerUnit() * static_cast<float>(quality);
    width = static_cast<int>(rect.width * perUnit);
    height = static_cast<int>(rect.height * perUnit);
}

// Only a started saver takes its picture into the bytes and off the renderer, and gives it back after a load.
void MWETextureSaver::WhenSaving() {
    if (!HasStarted())
        return;
    const Ref<Engine::SpriteRenderer> r = MainRenderer();
    // A second save before any load finds the renderer empty from the first: the bytes it took are kept.
    if (!(emptiedBySave && r && !r->GetSprite()))
        textureBytes = MainSpriteBytes();
    if (r) {
        // Stays true over repeated saves. The first save takes the picture and empties the
        // renderer; the second sees the flag and keeps the bytes, where reading the renderer again
        // would replace them with nothing.
        emptiedBySave = emptiedBySave || static_cast<bool>(r->GetSprite());
        r->SetSprite({});
    }
}

void MWETextureSaver::WhenLoaded() {
    if (HasStarted())
        SetMainSpriteBytes(textureBytes);
}

void MWETextureSaver::Release() {
    const Ref<Engine::SpriteRenderer> r = MainRenderer();
    // The rebuilt sprite leaves the renderer before it is destroyed, so the renderer is not left
    // pointing at it. A different sprite set since then stays.
    if (r && rebuiltSprite && r->GetSprite() == rebuiltSprite)
        r->SetSprite({});
    if (rebuiltSprite)
        Engine::Destroy(*rebuiltSprite);
    if (rebuiltTexture)
        Engine::Destroy(*rebuiltTexture);
    // Cleared so that a second Release, such as the one in WhenDestroyed, does not destroy the
    // pair twice.
    rebuiltSprite = {};
    rebuiltTexture = {};
}

MW_REGISTER(MWETextureSaver, Core::MWBehaviour) {
    // The bytes are registered together with the sizes and quality, which the rebuild needs as
    // well; emptiedBySave and the rebuilt pair are not listed.
    MW_FIELDS(MWETextureSaver, textureBytes, quality, width, height);
}

} // namespace Mirrowen::Extensions
