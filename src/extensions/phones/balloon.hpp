// A balloon that flies back to its place whenever it is let go anywhere else.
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

class MWEBalloon : public Core::MWInteractive {
public:
    Ref<MWSocket> whichSocket; // where the balloon belongs

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBalloon);
};

} // namespace Mirrowen::Extensions
