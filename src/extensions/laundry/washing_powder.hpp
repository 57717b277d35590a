// A bottle of washing powder or softener: held over a washing machine's tray it sits on it, tips over, pours and
// fills its own compartment a little every frame; moved away or let go it stands up again. After each pour the
// finger must move before it pours again.
#pragma once

#include <cstdint>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWashingPowder : public MWBehaviour {
public:
    enum class item : std::int32_t { powder = 0, softener = 1 };

    item type = item::powder;
    float fillSpeed = 0.01f; // tray fill per frame of pouring
    float rotateZ = 45;
    Ref<Engine::SpriteRenderer> cap;
    bool disableCap = false;
    Core::MWSocketTag overSocket; // the tray's tag, where it sits over it, and the pouring sound
    Ref<MWEInstantiateParticleSystem> ps;

    bool IsPouring() const { return alreadyCalled; }

protected:
    void WhenStarted() override;

private:
    void HandleDrag() { doIt = true; }
    void HandleSocketHold(Ref<MWSocket> socket);
    void Upright();

    bool alreadyCalled = false, isOver = false, doIt = false;
    Ref<MWAudioController> ac;
    Ref<MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
