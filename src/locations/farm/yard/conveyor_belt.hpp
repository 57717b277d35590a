// The farm's conveyor belt, one belt of segments across the yard, the barn and the market towards larger x. Each of
// the three rooms has a switch for the whole belt; while it runs, what lies on a segment rides along it at one unit
// a second, is handed to the next segment at its far end and falls off the end of the last one. Switching it off
// stops every item where it is; only whether it runs is kept with the room. It stands in the yard, where the belt
// begins, and knows the other rooms' switches, segments and lifts by their identifiers.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCConveyorBelt : public MWBehaviour {
public:
    struct BeltEntry {
        float width = 1;         // the segment's length along x, around its socket
        Core::RComponent socket; // the segment's MWSocket
    };

    Core::RComponent rbuttonYard, rbuttonBarn, rbuttonMarket;
    Core::RComponent rsocketYard, rsocketBarn, rsocketMarket;
    std::vector<BeltEntry> entrys;
    bool beltIsOn = false;
    Ref<Engine::AudioClip> buttonOn, buttonOff, loopSound;
    Ref<Engine::SpriteRenderer> yardTopLight, marketTopLight;
    Ref<Engine::SpriteRenderer> yardBotLight, barnBotLight, martketBotLight;
    Ref<Engine::Sprite> topLightGreen, botLightGreen, topLightRed, botLightRed;
    Core::RComponent elevatorMarket, elevatoeBarn;
    Ref<Engine::Animator> elevatorYard;

    // The segment whose span holds the world x (both ends excluded), -1 for none.
    int GetIndex(float position) const;
    void StartAll();
    void StopAll();
    void SetCorrectSprites();
    // Whether an item is being carried now.
    bool Carries(const MWDraggableObject& draggable) const;
    bool Started() const { return bound; }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    Routine Move(Ref<MWDraggableObject> draggable);
    void HandleButton();
    void HandleAdd(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void Carry(MWDraggableObject& draggable);
    void StopCarrying(const MWDraggableObject& draggable);
    std::vector<Ref<MWSocket>> RoomSockets() const;
    static std::string Tag(const MWDraggableObject& draggable);
    static Ref<Engine::SpriteRenderer> LampOf(const Ref<MWClickableObject>& button, const char* name);
    static float X(const Engine::Component& c);

    Ref<MWClickableObject> buttonYard, buttonBarn, buttonMarket;
    Ref<MWSocket> socketYard, socketBarn, socketMarket;
    Ref<MWAudioController> acBarn, acYard, acMarket;
    std::unordered_map<Engine::ObjectId, Engine::RoutineHandle> carried;
    Ref<MWDraggableObject> handingOver; // the item a segment is giving to the next one
    bool bound = false;
};

} // namespace Mirrowen::Locations
