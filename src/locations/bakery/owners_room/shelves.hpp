// Shelves behind a door and the cabinet that guards its shelf places. MWCBakeryShelves opens and shuts at each
// press: its places take things only while it is open. MWCBakeryDisableSocketObjectAnim follows a door's tap
// animation: shut (its first picture), the places behind it take nothing; open (its last), they take again.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCBakeryShelves : public MWInteractive {
public:
    std::vector<Ref<MWSocket>> socketList;
    bool isOpen = false;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryShelves);
};

class MWCBakeryDisableSocketObjectAnim : public MWBehaviour {
public:
    Core::RGameObject door;
    std::vector<Ref<Engine::BoxCollider2D>> socketsBxcl;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryDisableSocketObjectAnim);
    void Shut() { Places(false); }
    void Opened() { Places(true); }
    void Places(bool on);
};

} // namespace Mirrowen::Locations
