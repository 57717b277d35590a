// The magazine rack and its magazines. A magazine looks opened in a doll's hand, closed on the floor, the rack or
// the cabinet, and flutters while carried. The rack shows magazines in it while it has any to hand out; one put
// back into the return slot shows them again.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWEMagazine : public Core::MWInteractive {
public:
    Ref<Engine::Sprite> inHandSprite, onGroundSprite, dragSprite;
    Core::MWSocketTag shelf, cabinet; // their socket tags name the rack's and the cabinet's places

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) override;
    void OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D&) override { Landed(); }
    void OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D>) override { Landed(); }

private:
    void Show(const Ref<Engine::Sprite>& sprite);
    void Landed();
};

class MWCCinemaMagazineHolder : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> magazineSr; // the magazines drawn in the rack
    Ref<Core::MWClickSpawner> magazineSpawner;
    Ref<MWSocket> deleteMagazinesSocket; // where magazines are put back

protected:
    void WhenCreated() override;
    void WhenLoaded() override;

private:
    void Hide();
    void ShowRack();
    void HandleTakenBack();

    bool HasMagazines();
};

} // namespace Mirrowen::Locations
