// The beacon over the baggage belt. It turns without pause; a suitcase riding the belt under it turns it green with
// a good sound when the case passed the check, red with a bad sound when it holds something forbidden, and it is
// yellow again once the last case has gone. Its saver binds it to the belt again after every load.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWEScannedSuitcase;
}

namespace Mirrowen::Locations {

class MWCAirportRotatingLight : public MWBehaviour {
public:
    Ref<Engine::SceneObject> lightToRotate;
    float rotateTime = 2; // seconds a turn
    Ref<Engine::SpriteRenderer> lightSide1, lightSide2, lightToColor;
    Ref<Engine::Sprite> yellowImage, redImage, greenImage;
    Color yellowColor{1, 0.85f, 0.2f, 1}, redColor{0.95f, 0.2f, 0.2f, 1}, greenColor{0.3f, 0.85f, 0.35f, 1};
    Ref<Engine::AudioClip> scannerGoodSound, scannerBadSound;
    Ref<MWSocket> conveyorSocket;
    int luggages = 0; // suitcases under the beacon

    void ChangeColor(Ref<Engine::Sprite> image, Color color);
    // The suitcase whose belt trigger this is, or none.
    static Ref<Extensions::MWEScannedSuitcase> ValidSuitcase(Engine::Collider2D& collider);
    // 0 yellow, 1 green, 2 red: what it shows.
    int Shows() const { return shows; }

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    int shows = 0;
};

class MWCAirportRotatingLightSaver : public MWBehaviour {
public:
    Ref<MWSocket> conveyorSocket;

protected:
    void WhenLoaded() override;

private:
    Required<MWCAirportRotatingLight> light{this};
};

} // namespace Mirrowen::Locations
