/*
 * Gives a socket a name filter: at start it finds the socket and adds Ignore to its vetoes, which
 * then judges each thing offered.
 */
#include <string>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// The socket on its object ignores every thing whose name holds none of the texts (case counts).
class MWESocketOnlyReceiveDragsWithName : public MWBehaviour {
public:
    std::vector<std::string> allowDraggablesWithName;

private:
    MW_REFLECTED(MWESocketOnlyReceiveDragsWithName);

    void WhenStarted() override {
        if (Fill(socket))
            socket->draggableIgnoreInterogations.Add<&MWESocketOnlyReceiveDragsWithName::Ignore>(this);
    }
    // True means ignored, so a missing draggable is turned away.
    bool Ignore(Ref<Core::MWDraggableObject> draggable, Vec2) {
        if (!draggable)
            return true;
        const std::string& name = draggable->Owner().Name();
        // One match anywhere in the name is enough: with "Cup" in the list, "RedCup_2" is accepted
        // and "cup" is ignored. An empty list ignores everything.
        for (const std::string& allowed : allowDraggablesWithName)
            if (name.find(allowed) != std::string::npos)
                return false;
        return true;
    }

    Ref<MWSocket> socket;
};
MW_COMPONENT(MWESocketOnlyReceiveDragsWithName, MWBehaviour, allowDraggablesWithName);

} // namespace Mirrowen::Extensions
