// A ham on its stand: once bitten it may no longer go back onto the stand, until it has been in the trash.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEHamMuseum : public Core::MWInteractive {
public:
    static constexpr int BittenFrom = 4; // a remaining state at or below this counts as bitten

    Core::MWTagsDefinitions::SensitiveType trashCan;
    Core::RGameObject hamSocket; // the object of the stand's socket
    bool hasBeenEaten = false;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEHamMuseum);
    bool CanBePlacedBack(Ref<MWSocket> socket);
    void HasBeenEatenFromIt(float share);

    Ref<MWEFoodItem> fi;
};

} // namespace Mirrowen::Extensions
