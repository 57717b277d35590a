// The baggage belt and its three-position lever. A suitcase dropped on the belt is checked: what it holds is
// compared, in lower case, with the forbidden name fragments, and the suitcase's verdict picture and isOk flag
// say fine, forbidden or empty. The lever runs the belt left, stops it or runs it right; running left carries the
// suitcases off the belt's left end, down into the main hall. Anything that is no suitcase falls off the belt.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
class MWEScannedSuitcase;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportLuggageCheck : public MWBehaviour {
public:
    std::vector<Ref<Extensions::MWEObjectAnimation>> normalAnims;  // played while the belt runs right
    std::vector<Ref<Extensions::MWEObjectAnimation>> reverseAnims; // played while it runs left
    float mostLeftPosition = 0; // world x at or left of which a suitcase leaves the belt
    Vec3 mainHallwayPos;        // where it falls in the main hall when hallDrop is not found
    std::string hallDrop;       // path of the object in the main hall that it falls from
    Ref<Engine::AudioClip> conveyorSound;
    std::vector<std::string> forbiddenNames;
    Ref<MWSocket> conveyorSocket;
    std::vector<Ref<Engine::SceneObject>> spritesToChange; // hidden at start
    float minPos = -1e9f, maxPos = 1e9f;                   // pushed left only from minPos, right only up to maxPos
    float speed = 1;                                       // world units a second
    Ref<Engine::Sprite> goodSprite, badSprite, emptySprite;
    // Where a suitcase shows its verdict, below its pictures; one without a "Verdict" picture is given one there. On
    // the belt the verdict stands at the local x of verdictBesideX, beside the case, and goes back to x 0 as it
    // leaves.
    Vec3 verdictAt{0.5f, 1, -0.02f};
    static constexpr float verdictBesideX = -1.72f;
    float verdictScale = 0.5f;
    bool holdingRight = false, holdingLeft = false;
    bool hasLuggage = false;
    // Where the belt's socket stands at start; it is put back there whenever a suitcase leaves it.
    Vec3 socketStartPos;

    void HoldingRight();
    void HoldingLeft();
    void StopSound();
    // The verdict on one suitcase: whether it holds nothing forbidden. Sets its picture and isOk.
    bool TestTheLuggage(Extensions::MWEScannedSuitcase& suitcase);
    static bool IsForbidden(const std::string& name, const std::vector<std::string>& fragments);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    bool IgnoresNonSuitcase(Ref<MWDraggableObject> draggable, Vec2 position);
    void BeforeReceive(Ref<MWDraggableObject> draggable);
    void SocketRemove(Ref<MWDraggableObject> draggable);
    void PutOn(MWDraggableObject& draggable);
    Routine MoveRight();
    Routine MoveLeft();
    Ref<Engine::SpriteRenderer> Verdict(MWDraggableObject& draggable, bool make = false) const;

    OwnSound sound;
    RoutineSlot running;
};

class MWCAirportConveyorLever : public MWBehaviour {
public:
    Ref<MWCAirportLuggageCheck> luggageCheck;
    Ref<MWClickableObject> roomClickable1, roomClickable2;
    std::vector<Vec3> buttonPositions; // the detents: 0 left, 1 middle (stop), 2 right

    // 0 left, 1 middle, 2 right: the picture shown.
    int Shown() const;

protected:
    void WhenStarted() override;

private:
    void PointerDown(Vec2 position);
    void PointerUp(Vec2 position);
    void ClickedArrow();
    void ChangedRoom();
    void Show(int position);
    void GoRight();
    void GoLeft();
    void Stop();

    Required<MWClickableObject> clickable{this};
    Vec2 mouseDown;
};

} // namespace Mirrowen::Locations
