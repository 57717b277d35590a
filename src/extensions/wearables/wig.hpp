// A wig: worn in the doll's wig socket over its own hair, which it flattens or hides (`effect`). Carried it can show
// another drawing, and lying about a third. In the hair-extension mode it takes the wearer's hair colour, shows an
// extra piece (a child named "sprite_decor") and may be drawn behind the doll's hair; it stays visible under a hat.
// A wig shows no preview on a doll that wears a hat.
#pragma once

#include <cstdint>

#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/wearables/wearable.hpp"

namespace Mirrowen::Extensions {

class MWEWig : public MWEClothItem {
public:
    // Only the bits 8 and 4 are tested, so 0 counts as HideMainHair.
    enum class WigEffect : std::uint8_t { HideMainHair = 2, HideAllHair = 4, HideNothing = 8 };

    Ref<Engine::Sprite> headSprite, holdSprite, idleSprite; // worn, carried, lying about
    bool actAsHairExtension = false;
    // In the hair-extension mode the wig socket is drawn behind the doll's hair.
    bool goBehindHair = true;
    WigEffect effect = WigEffect::HideMainHair;
    // The wig's own colour outside the hair-extension mode.
    Engine::Color resetColor = Engine::Color::White();

    bool HidesNothing() const { return (static_cast<std::uint8_t>(effect) & 8) != 0; }
    bool HidesAllHair() const { return (static_cast<std::uint8_t>(effect) & 4) != 0; }

    void ShowHideHeadStuff(Ref<MWSocket> socket, bool preview);
    // Takes the doll's hair colour (none: the wearer's), or gives the wig back its own.
    void ActAsHairExtension(bool active, MWECharacterController* character);
    void GeneratePreview(Ref<MWSocket> socket) override;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void toggleExtensionVisibilty(bool show);

private:
    MW_REFLECTED(MWEWig);
    void Landed(Ref<MWBehaviour> sender, Ref<Engine::Collider2D> collider);
    void ChangeSprite(const Ref<Engine::Sprite>& sprite);
    void ToggleSocket(const Ref<MWSocket>& socket, bool enable);
    static void SetWigOrder(MWECharacterController& doll, int order);

    Ref<SpriteRenderer> sr, _extensionSR;
    bool listening = false;
};

} // namespace Mirrowen::Extensions
