// Armour, a shield or a lance that a knight carries. Only a lance does anything: in a seated rider's hand it is held
// at its riding angle (the `rotate` of leftHand or rightHand), and upright (90 degrees) otherwise. The lance's own
// socket tags list its left-hand tag first and its right-hand tag second.
#pragma once

#include <cstdint>

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEArmory : public Core::MWInteractive {
public:
    enum class ArmoryType : std::int32_t { armor = 0, shield = 1, lance = 2 };
    static constexpr float Upright = 90;

    ArmoryType itemType = ArmoryType::armor;
    Core::MWSocketTag leftHand, rightHand;

    // The riding angle in a character's hand, and upright again.
    void ChangeRotation(Ref<MWSocket> socket);
    void ChangeRotationBack(Ref<MWSocket> socket);

protected:
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEArmory);
    bool IsLance() const { return itemType == ArmoryType::lance; }
};

} // namespace Mirrowen::Extensions
