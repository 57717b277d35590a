/*
 * Keeps a print's encoded bytes and the sprite on its card in step. Capture goes from a fresh
 * photo to bytes, ShowPicture from bytes to a decoded texture, and both end in Show, which
 * replaces the texture and sprite this print owns. The copy in shown tells whether the card is
 * already up to date.
 */
#include "extensions/music_and_media/photo_print.hpp"

#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/music_and_media/photographer.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr int PrintWidth = 200, PrintHeight = 150;
const Engine::Color PrintPaper{1, 0.965f, 0.902f, 1};
} // namespace

void MWEPhotoPrint::WhenStarted() {
    OnDestroyEvent.Add<&MWEPhotoPrint::HandleDestroy>(this);
    ShowPicture();
}

void MWEPhotoPrint::WhenDestroyed() {
    Release();
}

// Before the start nothing needs doing here, since WhenStarted shows the loaded bytes itself.
void MWEPhotoPrint::WhenLoaded() {
    if (HasStarted())
        ShowPicture();
}

// Back in the pool, a print is blank again.
void MWEPhotoPrint::HandleDestroy() {
    pictureBytes.clear();
    ShowPicture();
}

void MWEPhotoPrint::Capture(Engine::SceneObject& room, Engine::Vec2 around, float half) {
    const Engine::Vec3 at = room.GetTransform().Position();
    // The print itself stays out of its own picture.
    const bool wasActive = Owner().ActiveSelf();
    Owner().SetActive(false);
    // The offsets put the point in the middle: with the room at x 10 and the head at 12, the room
    // goes 2 left of the camera's eye and the head lands on it.
    Engine::Texture* photo = MWEPhotograf::TakePhotograf(PrintWidth, PrintHeight, room, PrintPaper, false, half,
                                                         at.x - around.x, at.y - around.y);
    Owner().SetActive(wasActive);
    pictureBytes = photo->EncodeToPng();
    Show(photo);
    // Marks the bytes as on show, so the next ShowPicture does not decode them again.
    shown = pictureBytes;
}

void MWEPhotoPrint::ShowPicture() {
    if (pictureBytes == shown && (texture || pictureBytes.empty()))
        return;
    shown = pictureBytes;
    if (pictureBytes.empty()) {
        Show(nullptr);
        return;
    }
    Engine::Texture* decoded = Engine::Texture::Create(1, 1);
    // Bytes that are no picture leave the card blank and are kept as they are.
    if (!decoded->LoadImage(pictureBytes)) {
        Engine::DestroyImmediate(*decoded);
        Show(nullptr);
        return;
    }
    Show(decoded);
}

void MWEPhotoPrint::Show(Engine::Texture* photo) {
    Release();
    if (!picture)
        return;
    if (!photo) {
        picture->SetEnabled(false);
        return;
    }
    photo->SetWrap(Engine::TextureWrap::Clamp);
    texture = Engine::Ref<Engine::Texture>(photo);
    // At 200 pixels and a width of 1.1 this gives about 182 pixels per unit, so 150 pixels stand
    // about 0.825 units high.
    sprite =
        Engine::Ref<Engine::Sprite>(Engine::Sprite::Create(texture, static_cast<float>(photo->Width()) / pictureWidth));
    picture->SetSprite(sprite);
    picture->SetEnabled(true);
}

void MWEPhotoPrint::Release() {
    // The renderer lets go of the sprite before it is destroyed, but a sprite set by someone else
    // stays.
    if (picture && sprite && picture->GetSprite() == sprite)
        picture->SetSprite({});
    if (sprite)
        Engine::Destroy(*sprite);
    if (texture)
        Engine::Destroy(*texture);
    sprite = {};
    texture = {};
}

MW_REGISTER(MWEPhotoPrint, Core::MWBehaviour) {
    MW_FIELDS(MWEPhotoPrint, picture, pictureWidth, pictureBytes);
}

} // namespace Mirrowen::Extensions
