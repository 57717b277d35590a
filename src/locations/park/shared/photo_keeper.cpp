/*
 * Listens for spawns and, at the end of the frame, encodes the texture of the spawned object's
 * main sprite and stores the text in a data holder found among its children. Each spawn gets its
 * own routine, so several objects spawned in one frame are handled apart. If the holder, sprite or
 * texture is missing, that routine ends and writes nothing.
 */
#include "locations/park/shared/photo_keeper.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {
// Reads three bytes as one 24-bit number and writes it as four six-bit digits; empty input gives
// an empty string.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t(bytes[i]) << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        // Missing bytes counted as zero above, and padding marks them: the single byte 255 becomes
        // "/w==".
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}
} // namespace

void MWCBrisko1SpawnerSpriteSaver::WhenStarted() {
    if (!spawner)
        return;
    // Removing first keeps a single subscription if this one was already added.
    spawner->OnDraggableSpawned.Remove<&MWCBrisko1SpawnerSpriteSaver::Spawned>(this);
    spawner->OnDraggableSpawned.Add<&MWCBrisko1SpawnerSpriteSaver::Spawned>(this);
}

void MWCBrisko1SpawnerSpriteSaver::Spawned(Ref<MWDraggableObject> object) {
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Keep(object));
}

Routine MWCBrisko1SpawnerSpriteSaver::Keep(Ref<MWDraggableObject> object) {
    // After the other listeners of the spawn, which put the picture on.
    co_await Engine::EndOfFrame();
    // The object may have been destroyed during the wait.
    if (!object)
        co_return;
    Ref<Extensions::MWEDataHolder> holder = object->Owner().GetInChildren<Extensions::MWEDataHolder>(true);
    Ref<MWSprites> sprites = object->Sprites();
    Ref<Engine::SpriteRenderer> shown = sprites ? sprites->MainSprite() : Ref<Engine::SpriteRenderer>();
    Ref<Engine::Sprite> picture = shown ? shown->GetSprite() : Ref<Engine::Sprite>();
    if (!holder || !picture || !picture->GetTexture())
        co_return;
    // As Base64, so that the picture can be read back whole.
    holder->strings = Base64(picture->GetTexture()->EncodeToJpg(75));
}

MW_COMPONENT(MWCBrisko1SpawnerSpriteSaver, MWBehaviour, spawner);

} // namespace Mirrowen::Locations
