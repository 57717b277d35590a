// Neckwear (scarves, ties, necklaces): worn in the doll's neck socket, folded when lying about. Hanging on a hook it
// starts folded, or worn with singleState; a spawned one keeps its drawing.
#pragma once

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWENeck : public MWEClothItem {
public:
    struct NeckState {
        Ref<Engine::Sprite> normal, folded, hanged;
    };
    NeckState hatStates;
    // Only the worn drawing is ever shown.
    bool singleState = false;

    void SetBase();
    void SetFolded();
    void SetHanged();
    // The drawing of dragState.
    void ChangeState();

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
    MW_REFLECTED(MWENeck);
    void Show(const Ref<Engine::Sprite>& sprite);
};

} // namespace Mirrowen::Extensions
