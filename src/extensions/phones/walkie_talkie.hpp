// A walkie-talkie that lights up in a hand and speaks in a boy's or a girl's voice when brought to a
// character.
#pragma once

#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEWalkieTalkie : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::AudioClip>> maleSounds, femaleSounds;
    Ref<Engine::SpriteRenderer> onSprite; // its light
    Ref<Engine::AudioClip> onSound, offSound;
    Core::MWSocketTag leftHand, rightHand;
    bool cooldown = false;

    Ref<MWECharacterController> Character() const { return character; }
    Ref<Core::MWAudioController> Voice() const { return maleSound ? maleSound : femaleSound; }
    void Cooldown() { cooldown = false; }

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEWalkieTalkie);
    bool IsHand(const MWSocket& s) const;

    Ref<Core::MWAudioController> maleSound, femaleSound;
    Ref<Core::MWHovering> tempDraggable;
    Ref<MWECharacterController> character;
};

} // namespace Mirrowen::Extensions
