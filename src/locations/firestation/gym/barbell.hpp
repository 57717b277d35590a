// The gym's barbell: it takes its plates from the largest to the smallest and shows them on both ends.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationBarWeights : public MWResponse {
public:
    bool hasAcceptedSmall = false, hasAcceptedMedium = false, hasAcceptedLarge = false;
    Ref<Engine::SpriteRenderer> leftSmallLeft, leftSmallRight, leftMediumLeft, leftMediumRight, leftLargeLeft,
        leftLargeRight;

protected:
    void WhenCreated() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCFireStationBarWeights);
    bool HandleIgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2 position);
    void ShowSize(const std::string& name, bool shown);
};

} // namespace Mirrowen::Locations
