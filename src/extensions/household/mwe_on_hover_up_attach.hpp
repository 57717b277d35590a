// Something that clips itself onto a character's or pet's hover region (a mouth, a forehead) when let go over it,
// and comes off again when a finger picks it up: a thermometer, a dummy. Only one such thing sits on one region of
// a figure at a time; a sleeping character takes none. While attached the thing is kinematic, a child of the region
// at `offset` (world units) and `z`.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWHovering;
using Engine::Ref;
using Engine::Vec2;

class MWEOnHoverUpAttach : public Core::MWInteractive {
public:
    std::vector<Core::SensitiveType> hoverTags; // the regions it clips onto
    Vec2 offset;
    float z = 0;
    bool setParentBoxCollider = false; // the region's own collider goes off while it is attached
    Ref<Engine::AudioClip> clip;       // played where it clips on
    bool attached = false;

    DelegateHovering OnAttach;
    Delegate OnDetach;

    void Detach();

protected:
    void WhenStarted() override;
    void OnOverHoverUp(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

    Ref<Core::MWDraggableObject> draggable;

private:
    MW_REFLECTED(MWEOnHoverUpAttach);
    Ref<Engine::Collider2D> parentCollider; // the region's collider it switched off
};

} // namespace Mirrowen::Extensions
