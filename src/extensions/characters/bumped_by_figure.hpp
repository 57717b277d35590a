// Something in the house that a doll or a pet bumping into it takes as its child, so that the doll is drawn with the
// thing's sorting group: a doll leaning on a counter is drawn with the counter. Nothing is undone when they part.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEUpdateSortingGroupHome : public Core::MWBehaviour {
protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWEUpdateSortingGroupHome);
    void Adopt(Engine::SceneObject& other);
};

} // namespace Mirrowen::Extensions
