// A photo print: a card that shows a picture taken of the room. The picture is kept with the card as PNG bytes,
// so a print found again after the game was closed shows what it showed before. A print never used shows its
// blank card.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPhotoPrint : public Core::MWBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> picture; // where the photo shows, over the card
    float pictureWidth = 1.1f;                   // world units the photo fills
    std::vector<std::uint8_t> pictureBytes;      // PNG; empty on a blank card

    // Takes a picture of the room around a point (world units): `half` is half the height it shows.
    void Capture(Engine::SceneObject& room, Engine::Vec2 around, float half);
    // Shows the picture that the bytes hold, or the blank card when they hold none.
    void ShowPicture();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWEPhotoPrint);
    void HandleDestroy();
    void Show(Engine::Texture* texture);
    void Release();

    Engine::Ref<Engine::Texture> texture;
    Engine::Ref<Engine::Sprite> sprite;
    std::vector<std::uint8_t> shown; // the bytes on show
};

} // namespace Mirrowen::Extensions
