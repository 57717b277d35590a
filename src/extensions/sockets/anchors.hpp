// Anchors of a socket, each with its own admission rule. Radii are world units.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// An anchor that takes objects within its radius while it holds fewer than maxAcceptedItems.
class MWEMultipleSocketTarget : public Core::MWSensitiveTargetBase {
public:
    int maxAcceptedItems = 1;
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) override;

private:
    MW_REFLECTED(MWEMultipleSocketTarget);
};

// An anchor that takes the object of its identifier wherever it is dropped.
class MWEMultipleSocketPositionWithID : public Core::MWSensitiveTargetBase {
public:
    Core::MWIdentifierHolder ID;
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) override;

private:
    MW_REFLECTED(MWEMultipleSocketPositionWithID);
};

// An anchor that takes the listed objects within its radius while it holds fewer than maxAcceptedItems.
class MWESimpleSensitiveTargetLists : public Core::MWSensitiveTargetBase {
public:
    int maxAcceptedItems = 1;
    std::vector<Core::MWIdentifierHolder> IDList;
    bool ValidateDraggable(Ref<MWDraggableObject> draggable, Vec2 pointerPosition) override;

private:
    MW_REFLECTED(MWESimpleSensitiveTargetLists);
};

} // namespace Mirrowen::Extensions
