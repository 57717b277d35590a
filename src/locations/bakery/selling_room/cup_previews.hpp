// While a listed thing is carried, pale copies of it show on the free places it may go to: a cup shows under the
// juice machines.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSocketItemPreviewer : public MWBehaviour {
public:
    struct SocketItemPreview {
        Ref<Engine::SceneObject> socketItem;
        std::vector<Ref<MWSocket>> sockets;
    };
    static constexpr float PreviewAlpha = 0.25f;

    std::vector<SocketItemPreview> previewItems;
    std::vector<Ref<Engine::SceneObject>> generatedPreviews; // the copies shown

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { Clear(); }

private:
    MW_REFLECTED(MWCSocketItemPreviewer);
    void PickedUp(Ref<MWBehaviour> sender);
    void Clear();
};

} // namespace Mirrowen::Locations
