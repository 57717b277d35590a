// What the road's obstacles do to a car driven over them. The obstacle that lies on the road when the car is pressed
// is the one it meets: the pothole flattens a tyre, flattens the battery and scratches the body, the nails flatten a
// tyre and make the engine smoke, the mud splashes the car. Which tyre depends on the half of the obstacle the car is
// over and the way the car faces. A tyre already flat, or a wheel socket the child has emptied, is left alone.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarRepairTool;
class MWCGarageCharged;
class MWCGarageOilFunellSocket;
class MWCGarageScrech;

class MWCGarageObsticleDetection : public MWBehaviour {
public:
    enum class Tire { front = 0, back = 1 };
    enum class Obsticle { potHole = 0, nails = 1, mud = 2, nothing = 3 };

    // The two halves of the obstacle's spot on the road, in world units.
    struct Zone {
        float left, right;
    };
    static constexpr Zone ZONE_A{67.75f, 69.6f}, ZONE_B{71.6f, 73.3f};
    static constexpr float ROAD_BOTTOM = 0.7f, ROAD_TOP = 1.5f;

    Ref<MWClickableObject> clickable;
    Ref<MWCGarageCarRepairTool> repairManager;
    Core::RGameObject potHole, nails, mud;
    Ref<MWCGarageOilFunellSocket> oil;
    Ref<MWCGarageCharged> charger;
    Ref<MWCGarageScrech> screch;
    Ref<MWSocket> FrontWheelSocket, BackWheelSocket;
    Obsticle obsticle = Obsticle::potHole;

    void SelectObsticle(Tire tire);
    void HoleBreake(Tire tire);
    void NailsBrake(Tire tire);

protected:
    void WhenStarted() override;

private:
    void Pressed();
    void Held();
};

} // namespace Mirrowen::Locations
