// Where a socket puts what it receives: exact places for named objects, a row of places filled in turn, turns by
// name. Positions are world units unless said local, angles degrees.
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

// Objects named in its list go exactly to their paired place and pose; the socket takes no others.
class MWEPositionInSocket : public MWBehaviour {
public:
    struct RGameObjectTransformPair {
        Core::RGameObject receivedID;
        Ref<Engine::Transform> receivedTransform;
        bool operator==(const RGameObjectTransformPair& o) const {
            return receivedID.Target() == o.receivedID.Target() && receivedTransform == o.receivedTransform;
        }
    };
    std::vector<RGameObjectTransformPair> rmgList;

    // The place paired with the draggable's identifier, or none.
    Engine::Transform* GetTransformFromRGameObject(const MWDraggableObject& draggable) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEPositionInSocket);
    Engine::Routine Begin();
    bool ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    Engine::Routine MoveTo(Ref<MWDraggableObject> draggable, Vec2 to);

    Ref<MWSocket> sock;
};

// Received objects fill a row of places, first free first, and the row closes up when one leaves.
class MWEOrderedSocketPositions : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> positions; // in order of filling

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEOrderedSocketPositions);
    void FindPlace(Ref<MWDraggableObject> draggable);
    void OrderObjects(Ref<MWDraggableObject> draggable);
    static void PlaceObject(MWDraggableObject* draggable, Engine::Transform* position);

    Ref<MWSocket> socket;
};

// Objects whose names contain a given text take a given turn; with onlyAcceptList the socket takes no others.
// Admission compares letter case, the turn does not.
class MWERotateInSocket : public MWBehaviour {
public:
    struct DraggRotate {
        std::string containName;
        float rotate = 0;
        bool operator==(const DraggRotate&) const = default;
    };
    std::vector<DraggRotate> rotateList;
    bool onlyAcceptList = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWERotateInSocket);
    bool Ignore(Ref<MWDraggableObject> draggable, Vec2 position);
    void Received(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    bool registered = false;
};

} // namespace Mirrowen::Extensions
