// A thing that sticks where it is let go over a chosen hover region, a dummy in a baby's mouth or a badge on a
// coat: it hangs there without falling, one thing per region (a newcomer drops the one before), until a finger picks
// it up again. A sleeping doll takes nothing.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEOnHoverUpAttach : public Core::MWInteractive {
public:
    std::vector<Core::MWTagsDefinitions::SensitiveType> hoverTags;
    Vec2 offset{}; // local position on the region
    float z = 0;   // local depth on the region
    bool setParentBoxCollider = false;
    Ref<Engine::AudioClip> clip;
    bool attached = false;
    DelegateHovering OnAttach;
    Delegate OnDetach;

    void Attach(Ref<Core::MWHovering> region);
    void DetachAndDrop();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverHoverUp(Ref<MWBehaviour> sender, Ref<Core::MWHovering> region) override;
    void OnAir(Ref<MWBehaviour> sender) override;

private:
    MW_REFLECTED(MWEOnHoverUpAttach);
    void Detach();
    Ref<MWBehaviour> Holder(const Engine::Component& region) const;

    Ref<Engine::Rigidbody2D> myRigidBody2D;
    Ref<Engine::BoxCollider2D> mouthBoxCollider;
};

} // namespace Mirrowen::Extensions
