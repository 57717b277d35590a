// The haunted bathtub, where a doll goes fishing: seated in the filled tub with this game's fishing rod in her right
// hand, a tap on the rod lets the line down into the water, and a second later a fish from the tub's pool comes up
// to the hook, where it hangs until the child takes it. While the line is out and the fish comes up, neither the
// doll nor the rod can be picked up. Nothing fishes while the tub is drained, while a fish still hangs on the hook,
// or when the pool is empty. A save finishes what is under way first: a cast brings its fish up at once, and the
// doll and the rod are free again. Times are seconds of game time; places are in the hook's local units.
#pragma once

#include <string_view>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHauntedHouseFishingInBathtub : public MWBehaviour {
public:
    static constexpr std::string_view ROD_NAME = "fishing_rod_0";
    static constexpr float FILLED_ALPHA = 0.5f; // the tub counts as filled above this water alpha
    static constexpr float TUB_LEFT_X = 194.6f; // a rod further left is not over the tub (world x)
    static constexpr float LINE_TIME = 0.5f, BITE_TIME = 1, REEL_TIME = 0.5f;
    static constexpr float CATCH_START_X = 0.35f; // where a caught fish starts beside the hook

    Ref<Core::MWClickSpawner> fishSpawner; // its pool holds the fish left
    Ref<Engine::SpriteRenderer> water;

    // The last doll the tub took in, and the rod in her right hand while she sits there.
    Ref<Extensions::MWECharacterController> CharInTub() const { return charInTub; }
    Ref<MWDraggableObject> FishingRod() const { return fishingRod; }
    bool Filled() const;
    // The line is out or a fish is coming up: the doll and the rod are held.
    bool Busy() const { return cast.IsRunning() || reel.IsRunning(); }

    // Whether a carried thing is this game's fishing rod; one of the same name from another game is not.
    static bool IsRod(const MWDraggableObject& thing);

protected:
    void WhenStarted() override;
    void WhenSaving() override { Settle(); }

private:
    void HandleReceived(Ref<MWDraggableObject> thing);
    void HandleRemoved();
    void HandleHandReceived(Ref<MWDraggableObject> thing);
    void HandleHandRemoved();
    void Remember(MWDraggableObject& rod);
    void Forget();
    void ListenToHand(bool listen);
    void HandleRodTapped();
    void HandleFishSpawned(Ref<MWDraggableObject> fish);
    bool FishLeft() const;
    Ref<Engine::Transform> RodPart(int index) const;
    void SetLine(float scaleY);
    void Free();
    void Settle();
    Routine Cast();
    Routine Reel(Ref<MWDraggableObject> fish);

    Required<MWSocket> socket{this};
    Ref<Extensions::MWECharacterController> charInTub;
    Ref<MWSocket> hand; // the right hand listened to
    Ref<MWDraggableObject> fishingRod;
    Ref<MWDraggableObject> caught; // the fish on its way up
    Held dollHeld, rodHeld;
    RoutineSlot cast, reel;
};

} // namespace Mirrowen::Locations
