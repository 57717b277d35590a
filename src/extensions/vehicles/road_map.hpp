// The one road map of a scene's finger-driven vehicles: named paths, each a list of nodes, and each node pairs a
// room arrow (its gate) with the place in the next room where a vehicle driven through that gate is put. Vehicles
// name their path and wait until the manager has resolved every node's saved references (`IsReady`).
//
// A node refers to its arrow and spawn point through saved references, so they are found again by identifier
// after the rooms are rebuilt from a save. Setup mistakes are logged in `errorColor` and stop nothing.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_component.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

struct DrivableManagerNode {
    std::string name;        // a label for whoever lays out the scene
    Core::RComponent rgate;  // the room arrow
    Core::RComponent rspawn; // the transform in the room behind it
    Ref<Core::MWRoomNavigator> gate() const;
    Engine::Transform* spawn() const;
};

struct DrivableManagerPath {
    std::string name; // the key vehicles give as their pathKey
    std::vector<DrivableManagerNode> nodes;
};

class MWEDrivableManager : public Core::MWBehaviour {
public:
    static inline Ref<MWEDrivableManager> Instance;

    std::string errorColor = "880000"; // hex, without the leading #
    std::vector<DrivableManagerPath> paths;

    bool IsReady() const { return isReady; }
    // The first path of that exact name; none (and a message) when there is none. Valid until paths change.
    const DrivableManagerPath* GetPath(const std::string& key) const;
    // The first node whose gate is nav, among the nodes of every path of that name, first path first.
    const DrivableManagerNode* GetNode(const std::string& key, const Core::MWRoomNavigator* nav) const;
    void Error(const std::string& s) const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEDrivableManager);
    Engine::Routine StartUp();
    bool isReady = false;
};

} // namespace Mirrowen::Extensions
