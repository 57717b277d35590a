// A mask: worn in the doll's mask socket (or whichever socket charSocket names), folded when lying about, hanged on
// a hook. Putting it on takes the doll's glasses off and keeps the glasses socket shut until it comes off; it can
// hide the wig and block the mouth, and be drawn in front of the hat.
#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWEMask : public MWEClothItem {
public:
    struct MaskState {
        Ref<Engine::Sprite> normal, folded, hanged;
    };

    // While worn, the doll's mouth takes no food.
    bool blockMouth = false;
    MaskState maskStates;
    // The mask socket is drawn in front of the hat.
    bool maskInFront = false;
    // Only the worn drawing is ever shown.
    bool singleState = false;
    // When false the doll's wig is hidden under the mask.
    bool keepHairAndWig = true;
    bool discardGlasses = true;
    // The tag name of the socket treated as the body socket.
    std::string charSocket = "Default\\CharMask";

    bool DisabledGlassesSocket() const { return disabledGlassesSocket; }
    void SetBase();
    void SetFolded();
    void SetHanged();
    // The doll's head sorting with this mask in place (preview) or with what the sockets hold.
    void ShowHideHeadStuff(Ref<MWSocket> socket, bool preview);
    // The drawing of dragState.
    void ChangeState();

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEMask);
    void Show(const Ref<Engine::Sprite>& sprite);
    void FitColliders();
    bool disabledGlassesSocket = false;
};

} // namespace Mirrowen::Extensions
