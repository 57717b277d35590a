// Per-scene refinements of what a socket does with what it receives: exact places for named objects, a row of
// places filled in turn, turns by name, a socket that admits nothing while two things crowd it, anchors with their
// own admission rule, and carried things that show another picture or sub-object in sockets of given tags.
// Positions are world units unless said local, angles degrees.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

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
    void WhenDestroyed() override;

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
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEOrderedSocketPositions);
    void FindPlace(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void OrderObjects(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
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
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWERotateInSocket);
    bool Ignore(Ref<MWDraggableObject> draggable, Vec2 position);
    void Received(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
    bool registered = false;
};

// The socket admits nothing while more than one carried thing is over it: two dolls held at one hand.
class MWELimitSocketInteractionToOne : public Engine::Behaviour {
public:
    bool limiting = false; // the last answer

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWELimitSocketInteractionToOne);
    bool Ignore(Ref<MWDraggableObject> draggable, Vec2 position);
    void BeforeReceive(Ref<Core::MWBehaviour> sender, Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

class MWECharacterController;

// While a doll sits in the socket, chosen worn things of it are hidden (or, with discard, dropped): a bath hides
// the hat and shows short hair. Everything shows during a save, so that the save keeps it.
class MWESocketContentManager : public MWBehaviour {
public:
    enum HideTag : std::int32_t {
        CharacterGloves = 1,
        CharacterHair = 2,
        CharacterWig = 4,
        CharacterHat = 8,
        CharacterItems = 16,
        CharacterAccessory = 32,
        CharacterGlasses = 64,
        CharacterMask = 128,
        CharacterShoes = 256,
    };
    std::int32_t hideTags = 0; // HideTag flags
    bool discard = false;
    Ref<MWECharacterController> character; // the doll in the socket

    void ShowHideObjects(bool show);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESocketContentManager);
    void Received(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void BeforeSave() { ShowHideObjects(true); }
    void AfterSave() { ShowHideObjects(false); }

    Ref<MWSocket> socket;
};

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

// While the thing is held, a faded copy of it shows at each place made for it (a socket of its tag with an anchor of
// its identifier), so that a child sees where it goes.
class MWEPlaceInSocket : public Core::MWInteractive {
public:
    Core::MWSocketTag socket;                          // names the sockets that have places for this thing
    std::vector<Ref<Engine::SceneObject>> destroyGoGP; // the copies shown now

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEPlaceInSocket);
    void ClearCopies();
};

// A carried thing that shows another sprite in sockets of given tags, and its own again when picked up.
class MWEChangeStateInSocket : public Core::MWInteractive {
public:
    struct IntarectedSocketsAndSprites {
        Core::SensitiveType socketTag;
        Ref<Engine::Sprite> stateInSocket;
        bool operator==(const IntarectedSocketsAndSprites&) const = default;
    };
    Ref<Engine::Sprite> defaultSprite;
    std::vector<IntarectedSocketsAndSprites> states;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEChangeStateInSocket);
    Ref<Engine::SpriteRenderer> Renderer() const;
    Ref<MWDraggableObject> draggable;
};

// A carried thing that shows another sub-object in sockets of given tags; with preview already while it is held
// over one.
class MWEGameObjectSwapInSocket : public Core::MWInteractive {
public:
    struct SwapModule {
        Core::SensitiveType socketTag;
        Ref<Engine::SceneObject> gameObject;
        bool operator==(const SwapModule&) const = default;
    };
    Ref<Engine::SceneObject> defaultGameObject;
    bool preview = false;
    std::vector<SwapModule> modules;

    // The default sub-object on, every other off.
    void Reset();
    void Set(const MWSocket& socket, bool preview);

protected:
    void WhenCreated() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGameObjectSwapInSocket);
};

// Values for room code and filters to read and write: a kind label in strings, a colour index in ints.
class MWEDataHolder : public Engine::Behaviour {
public:
    bool bools = false;
    std::vector<bool> boolsArray;
    int ints = 0;
    float floats = 0;
    std::string strings;
    Engine::Color colors{1, 1, 1, 1};
    std::vector<Ref<Engine::SceneObject>> gameObjectsArray;

private:
    MW_REFLECTED(MWEDataHolder);
};

} // namespace Mirrowen::Extensions
