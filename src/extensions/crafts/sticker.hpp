// A face sticker or a piece of make-up. Let go over a doll's face it sticks there, on the side of the face it was let
// go on, mirrored for that side, and takes the place of the sticker that was there on that side. One that reserves
// both sides replaces, and is replaced by, any sticker on the face. Showers and the make-up remover take applied
// stickers off by finding them under the doll.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
class MWSprites;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWESticker : public Core::MWInteractive {
public:
    enum class State : std::int32_t { none = 0, left = 1, right = 2 };

    Core::SensitiveType myTag; // the face socket's tag
    Vec3 offset{0, 0, 0.1f};   // place on the face; x mirrored by side
    Vec2 scale{1, 1};          // x mirrored by side
    float rotation = 0;        // degrees; mirrored by side
    // The side it was put on as a sign: -1 left of the face's middle, 1 right of it, 0 not put on.
    State state = State::none;
    bool reserveBothSide = false;
    Ref<MWEInstantiateParticleSystem> effect;
    Ref<Engine::AudioClip> sound;
    Ref<MWSocket> currentSocket; // the socket the held sticker is over

    // After any sticker sticks.
    static inline std::function<void()> OnStickerApplied;

    int Side() const { return static_cast<int>(state); }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWESticker);
    void Apply(Engine::SpriteRenderer& face, int side);

    Ref<Core::MWSprites> sprites;
    Ref<Core::MWAudioController> soundController;
};

} // namespace Mirrowen::Extensions
