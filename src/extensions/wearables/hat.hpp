// A hat: worn in the doll's hat socket, folded when lying about or hanging elsewhere. It decides how much of the
// wearer's hair shows under it and whether a worn wig stays visible.
#pragma once

#include <cstdint>

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWEHat : public MWEClothItem {
public:
    // Only the bits 8 and 4 are tested, so 0 counts as HideMainHair.
    enum class HatEffect : std::uint8_t { HideMainHair = 2, HideAllHair = 4, HideNothing = 8 };
    struct HatState {
        Ref<Engine::Sprite> normal, folded, hanged; // worn, lying about, hanging
    };

    HatState hatStates;
    HatEffect effect = HatEffect::HideMainHair;
    // The hat socket is drawn in front of the mask socket.
    bool forceMaskBack = false;

    bool HidesNothing() const { return (static_cast<std::uint8_t>(effect) & 8) != 0; }
    bool HidesAllHair() const { return (static_cast<std::uint8_t>(effect) & 4) != 0; }

    // The wearer's head sorting with this hat in place (preview) or with what the sockets hold.
    void ShowHideHeadStuff(Ref<MWSocket> socket, bool preview);
    void ChangeState(BaseClothState state, bool changeDragCollider);
    void ActAsPreview(Ref<MWSocket> socket, bool active) override { ShowHideHeadStuff(socket, active); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEHat);
};

} // namespace Mirrowen::Extensions
