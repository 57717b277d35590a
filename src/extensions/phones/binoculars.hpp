// Binoculars that blink when worn over the eyes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/mwe_character_controller.hpp"

namespace Mirrowen::Extensions {

class MWEBinocular : public Core::MWInteractive {
public:
    Core::MWSocketTag inGlassSocket, inHandLeftSocket, inHandRightSocket;
    Ref<Engine::SceneObject> disableThis, enableThis, lying, inhand; // enableThis blinks while worn

    void Blinking();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEBinocular);
    void Looks(bool hand, bool lie, bool disable, bool enable);
};

} // namespace Mirrowen::Extensions
