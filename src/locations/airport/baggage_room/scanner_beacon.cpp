/*
 * Spins a light and colours the beacon by the suitcases that enter and leave its trigger. Enter
 * and exit both go through ValidSuitcase, and entering also demands that the belt's socket holds
 * the object. The colour follows the latest case to enter, while luggages decides only when yellow
 * returns.
 */
#include "locations/airport/baggage_room/scanner_beacon.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/bags/suitcase.hpp"

namespace Mirrowen::Locations {

void MWCAirportRotatingLight::WhenStarted() {
    if (lightToRotate)
        Engine::Tween::TurnBy(*lightToRotate, {0, 0, 1}, std::max(rotateTime, 0.05f))
            .Ease(Engine::Ease::Linear)
            .Local()
            .Loop();
}

Ref<Extensions::MWEScannedSuitcase> MWCAirportRotatingLight::ValidSuitcase(Engine::Collider2D& collider) {
    const Ref<Extensions::MWEScannedSuitcase> suitcase = collider.GetInParent<Extensions::MWEScannedSuitcase>();
    // Only the case's own trigger counts; its other colliders would otherwise count the same case
    // again.
    if (!suitcase || suitcase->triggerCollider.Get() != &collider)
        return {};
    std::string name = suitcase->Owner().Name();
    // Lower case lets "Suitcase 3" match too. The unsigned char matters because tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("suitcase") != std::string::npos ? suitcase : Ref<Extensions::MWEScannedSuitcase>();
}

void MWCAirportRotatingLight::WhenTriggerEnter(Engine::Collider2D& other) {
    const Ref<MWDraggableObject> draggable = other.GetInParent<MWDraggableObject>();
    if (!draggable || !conveyorSocket || !conveyorSocket->Contains(*draggable))
        return;
    const Ref<Extensions::MWEScannedSuitcase> suitcase = ValidSuitcase(other);
    if (!suitcase)
        return;
    ++luggages;
    if (suitcase->isOk)
        ChangeColor(greenImage, greenColor);
    else
        ChangeColor(redImage, redColor);
}

void MWCAirportRotatingLight::WhenTriggerExit(Engine::Collider2D& other) {
    if (!ValidSuitcase(other))
        return;
    // The belt is not asked about here, so a case already taken off it is still counted out, and
    // the count cannot fall below 0. With two cases, the first exit leaves 1 and keeps the colour;
    // the second leaves 0 and brings yellow.
    luggages = std::max(0, luggages - 1);
    if (luggages < 1)
        ChangeColor(yellowImage, yellowColor);
}

void MWCAirportRotatingLight::ChangeColor(Ref<Engine::Sprite> image, Color color) {
    // Without the null check, a null image would equal an unset redImage and play the bad sound.
    if (image == redImage && image)
        PlayOnce(*this, scannerBadSound, {.at = this});
    else if (image == greenImage && image)
        PlayOnce(*this, scannerGoodSound, {.at = this});
    shows = color == greenColor ? 1 : color == redColor ? 2 : 0;
    for (const auto& side : {lightSide1, lightSide2})
        if (side && image)
            side->SetSprite(image);
    if (lightToColor)
        lightToColor->SetColor(color);
}

void MWCAirportRotatingLightSaver::WhenLoaded() {
    // A saver with no socket leaves the light's own binding alone.
    if (conveyorSocket)
        light->conveyorSocket = conveyorSocket;
}

MW_COMPONENT(MWCAirportRotatingLight, MWBehaviour, lightToRotate, rotateTime, lightSide1, lightSide2, lightToColor,
             yellowImage, redImage, greenImage, yellowColor, redColor, greenColor, scannerGoodSound, scannerBadSound,
             conveyorSocket);
MW_COMPONENT(MWCAirportRotatingLightSaver, MWBehaviour, conveyorSocket);

} // namespace Mirrowen::Locations
