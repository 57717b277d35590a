// Binoculars that blink when worn over the eyes.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"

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
