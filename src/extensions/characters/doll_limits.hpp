// Small components that scenes put on beds, seats, sockets and wearables to shape where dolls may go and what happens
// there. They work only through socket and draggable events and the ignore lists, where true means refuse.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/material.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

using Core::SensitiveType;

// The doll that owns a socket: the first on the socket's object or its parents.
Ref<MWECharacterController> OwnerOf(const MWSocket& socket);

// A bed for one or two dolls: a doll laid into it goes on to the lower or the upper blanket (the lower one when it
// came from below the bed's socket), whose cover then shows. The blankets must be active when the bed starts.
class MWEAutoPositionBed : public MWBehaviour {
public:
    Ref<Engine::SceneObject> firstBlanket, secondBlanket; // each holds a socket; the second may be missing

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEAutoPositionBed);
    void checkRequiredRefferences();
    void SleepSocket_OnDraggableEnterOverMe(Ref<MWDraggableObject> draggable, Vec2 position);
    void SleepSocket_OnBeforeReceivedObject(Ref<MWDraggableObject> draggable);
    void handleReceivedObject(Ref<MWDraggableObject> draggable);
    void BlanketLetGo(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);

    Ref<MWSocket> _sleepSocket, _firstSocket, _secondSocket;
    bool _addToBottomBlanket = false;
};

// A seat that draws its sitter with another material (a shaded look, the face excepted) and keeps what the sitter
// wears and holds out of reach meanwhile. On the shelf the sitter looks as it always does.
class MWEShadingCharacters : public MWBehaviour {
public:
    Ref<Engine::Material> shader;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEShadingCharacters);
    void HandleReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleBecameVisible(Ref<MWBehaviour> sender);
    void HandleBecameInvisible(Ref<MWBehaviour> sender);
    void SetHeldColliders(MWECharacterController& doll, bool enabled);
    void Shade(MWECharacterController& doll);
    void Unshade(MWECharacterController& doll);
    void Subscribe(MWECharacterController& doll, bool subscribe);

    Ref<MWECharacterController> characterInSocket, tempCharacter;
    Ref<MWSocket> sitSocket;
    // Each renderer's own material from before it was shaded: a held drink keeps its liquid look.
    std::vector<std::pair<Ref<SpriteRenderer>, Ref<Engine::Material>>> originalMaterials;
};

// Lets only chosen kinds of doll into a socket, or a draggable only into the sockets of chosen kinds of doll.
class MWEAllowCharacter : public MWBehaviour {
public:
    bool adultMale = false, adultFemale = false, teenMale = false, teenFemale = false, kidMale = false,
         kidFemale = false, baby = false;

    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    bool IgnoreSocket(Ref<MWSocket> socket);
    bool IgnoreCharacter(const MWECharacterController& doll) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEAllowCharacter);
    Ref<MWSocket> socket;
    Ref<MWDraggableObject> draggable;
};

// On a draggable: it may enter a doll's socket of the target tag only while the doll's sockets of the checked tags
// are empty, and once any socket of a doll receives it, those sockets are emptied. It goes into no socket outside
// dolls and mannequins.
class MWECharacterReceiveLimiter : public MWBehaviour {
public:
    std::vector<SensitiveType> checkSocketTags;
    SensitiveType targetSocketTag;

    bool Ignore(Ref<MWSocket> socket);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWECharacterReceiveLimiter);
    void Discard(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    Ref<MWDraggableObject> draggable;
};

// On a draggable: while it sits in a doll's socket of the placement tags, the doll's sockets of the disabled tags
// are emptied and switched off.
class MWECharacterSocketLimiter : public MWBehaviour {
public:
    std::vector<SensitiveType> placementSockets, disableSockets;

    void ToggleSockets(Ref<MWSocket> socket, bool enable);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWECharacterSocketLimiter);
    void Draggable_OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    void Draggable_OnRemovedFromSocket(Ref<MWSocket> socket);
    void WhenLoaded() override;
    void AlreadyPlaced();
    Ref<MWDraggableObject> _draggable;
};

} // namespace Mirrowen::Extensions
