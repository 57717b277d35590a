// Gives a carried thing another picture size in the sockets of given tags: a big teddy that sits small on a shelf,
// a plate that shrinks into a cupboard. Taken out, it is full size again; its drag collider follows the picture.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEScaleInSocket : public Core::MWInteractive {
public:
    struct Module {
        Core::SensitiveType socketTag; // compared by name
        float scale = 1;               // uniform scale of the sprite set in such a socket
    };

    bool beforeReceive = false; // size it before the socket places it, or once received
    std::vector<Module> modules;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEScaleInSocket);
    void BeforeReceived(Ref<MWBehaviour>, Ref<Core::MWSocket> socket);
    void Received(Ref<MWBehaviour>, Ref<Core::MWSocket> socket);
    void Removed(Ref<MWBehaviour>, Ref<Core::MWSocket> socket);
    void Pooled(Ref<MWBehaviour>);
    void Resize(Engine::Vec2 scale);
    void Refit();
    template <bool Subscribe>
    void Bind();

    Ref<Core::MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
