// The cotton-candy machine: its switch turns it on and off. While it runs its lamp is lit, the candy spins in its bowl
// to a hum, and a bare stick held over the bowl for a second comes away with a cloud of candy. Switched off, the bowl
// senses nothing. Its look follows its switch again a second after a load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFoodItem;
}

namespace Mirrowen::Locations {

class MWCStoresCottonCandyMachine : public MWBehaviour {
public:
    static constexpr float SpinTime = 1.f, AfterLoad = 1.f;
    static constexpr const char* StickName = "88_food_cotton"; // in the name of every candy stick

    Ref<MWHovering> hoverArea;
    Ref<Engine::SceneObject> indicatorOn, indicatorOff;
    Ref<Engine::SceneObject> switcher;
    Ref<Engine::SceneObject> candyAnim;
    Ref<Engine::AudioClip> loop;
    Engine::Event<> OnCottonCandyMade;
    bool isOn = false;

    void DoAfterLoad();
    void MakeCottonCandy();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Tapped();
    void Entered(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Left(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    static bool IsStick(const MWDraggableObject& draggable);

    Required<MWClickableObject> clickable{this};
    bool overit = false;
    Ref<Extensions::MWEFoodItem> candyStick;
    OwnSound loopContr;
};

} // namespace Mirrowen::Locations
