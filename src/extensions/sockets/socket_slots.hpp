// Shifters lay the objects dropped into one socket into prepared slots, each with its own position, turn, scale
// and mirroring: nearest to the drop point, next in turn, or at random. The holder (a manager) lists the shifters
// and keeps which object occupies which slot of which socket; each draggable that may take a slot names the
// shifters it can use, gives its slot up when picked up, and follows the poses of a character whose socket holds
// it. An object's slot is saved with it (selectedSocket, inShifter, inModule) and taken again after a load.
// Positions are world units, angles degrees.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singletons/manager_singleton.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEDraggableShifter;

class MWEShifterDataHolder : public Core::ManagerSingleton<MWEShifterDataHolder> {
public:
    enum class OrderingStyle : std::int32_t { Nearest = 0, Sequential = 1, Random = 2 };
    // Authored with the slots; nothing acts on it.
    struct ShifterSocketData {
        Core::SensitiveType tag;
        bool discard = false;
        bool operator==(const ShifterSocketData&) const = default;
    };
    struct Shifter;
    struct ShifterModule {
        Vec2 position;
        float rotation = 0;
        float scale = 1;
        Core::FlipDirection flip = Core::FlipDirection::None;
        std::vector<ShifterSocketData> disableSockets;
        bool operator==(const ShifterModule&) const = default;

        // Puts the object at this slot: as the socket's content, or (without keepInSocket) freed beside it.
        void Apply(MWEDraggableShifter& object, const Shifter& shifter, MWSocket* socket) const;
        void Update(MWEDraggableShifter& object, MWSocket* socket) const;
    };
    struct Shifter {
        int uniqueID = 0;
        std::string name;
        OrderingStyle orderingStyle = OrderingStyle::Nearest;
        bool keepInSocket = true;
        Core::SensitiveType socketTag;
        std::vector<ShifterModule> modules;
        bool operator==(const Shifter&) const = default;
    };
    // One occupied slot.
    struct ShifterReference {
        int module = -1, shifter = -1;
        Ref<MWEDraggableShifter> draggableShifter;
    };

    bool inited = false;
    std::vector<Shifter> shifters;

    int Order() const override { return 200; }
    void HandleAwake() override;
    // Around saves and loads, called by the objects that take slots: a load first sends back beside their sockets
    // all objects that held slots, once, and forgets the slots.
    void BeforeSave();
    void AfterLoad();

    // Gives the object a slot of the shifter in the socket; none when full or without a free slot.
    const ShifterReference* AddDraggableShifterToList(MWEDraggableShifter& object, MWSocket* socket, int shifter);
    void RemoveDraggableShifterFromEntireList(MWEDraggableShifter& object);
    void AddDraggableShifterToListAfterLoad(MWEDraggableShifter& object, MWSocket* socket, int shifter, int module);
    void RemoveDraggableShifterBeforeSave(MWEDraggableShifter& object);
    void UpdateDraggableShifter(MWEDraggableShifter& object);

    bool IsShifterFull(const MWSocket& socket, int shifter) const;
    bool IsEmptyNode(const MWSocket& socket, int shifter, int module) const;
    bool IsValidShifter(int index) const { return index >= 0 && index < static_cast<int>(shifters.size()); }
    int GetIndexByID(int id) const;
    const Shifter* GetShifterByName(const std::string& name) const;
    bool GetIfValidShifterAndNode(int shifter, int module) const;
    // The references of a shifter in a socket, or none.
    const std::vector<ShifterReference>* References(const MWSocket& socket, int shifter) const;

private:
    MW_REFLECTED(MWEShifterDataHolder);
    int GetNearestEmptyNode(const MWSocket& socket, int shifter, const MWEDraggableShifter& object) const;
    int GetSequentialEmptyNode(const MWSocket& socket, int shifter);
    int GetRandomEmptyNode(const MWSocket& socket, int shifter) const;
    void SequentialReorder(const MWSocket& socket, int shifter);

    struct SocketEntry {
        Ref<MWSocket> socket;
        std::map<int, std::vector<ShifterReference>> byShifter;
    };
    std::map<Engine::ObjectId, SocketEntry> list;
};

class MWEDraggableShifter : public Core::MWInteractive {
public:
    enum class CharacterBehavior : std::int32_t { None = 0, Hide = 1, Discard = 2 };

    bool inited = false;
    Delegate OnAdded, OnRemoved, OnBehaviour;
    std::vector<int> shifterIDs; // in order of preference
    CharacterBehavior behaveSit = CharacterBehavior::None;
    CharacterBehavior behaveStand = CharacterBehavior::None;
    CharacterBehavior behaveSleep = CharacterBehavior::Hide;
    Vec2 draggableLastPosition;
    // The slot, kept by the room save.
    Ref<MWSocket> selectedSocket;
    int inShifter = -1, inModule = -1;

    Ref<MWDraggableObject> Draggable() const { return draggable; }
    // The shifter a socket means for this object: its position in the holder's list, or -1.
    int GetShifter(const MWSocket& socket) const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenSaving() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEDraggableShifter);
    friend class MWEShifterDataHolder;
    bool ShouldIgnoreSocket(Ref<MWSocket> socket);
    void PickUpCleanUp();
    void OnCharacterStateChange(CharState state);
    Engine::Routine RestoreSocket(Ref<MWSocket> socket);
    void RestoreNow();

    Ref<MWDraggableObject> draggable;
    Ref<MWECharacterController> character;
    int socketMaxItems = 1;
    bool socketDiscarding = false;
    Ref<MWSocket> liftedSocket;
    Engine::RoutineSlot overSocket;
    bool restoring = false;
};

} // namespace Mirrowen::Extensions
