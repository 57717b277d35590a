// Glasses: worn in the doll's glasses socket, one drawing everywhere. A worn pair can be picked off directly.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWEGlasses : public MWEClothItem {
protected:
    void WhenCreated() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGlasses);
};

} // namespace Mirrowen::Extensions
