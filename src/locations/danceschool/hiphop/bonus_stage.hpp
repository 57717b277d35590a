// The bonus stages of the hip-hop room: a DJ stage and a harp stage, each with an advert button beside it. Every
// advert watched to the end plays a ten-second show: the stage sinks slowly into its place under a light mask that
// fades in, with particles, and on the DJ stage with its lamps sweeping and blinking. The platform sits on the same
// object as its stage's lever; after the show the stage is a lever stage like any other.
#pragma once

#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class BaseUnlockAds;
}

namespace Mirrowen::Locations {

class MWCDanceSchoolMoveStage;

class MWCDanceSchoolMoveStageAd : public Engine::Behaviour {
public:
    static constexpr float ShowStart = 8; // local y the stage starts its show from
    static constexpr float ShowTime = 10;
    static constexpr float MaskAlpha = 0.7f;

    float maskY = 0;                // local y the light mask moves to during the show
    Ref<Engine::SceneObject> rmask; // every sprite in it and below it fades

    Ref<MWCDanceSchoolMoveStage> stageLever();

    virtual void ShowPlatform() {}
    virtual void HidePlatform() {}
    // Empties the stage's sockets and puts it at the show's start.
    void ResetPlatform();

    float MaskAlphaNow() const;

protected:
    Ref<MWCDanceSchoolMoveStage> _stageLever;

private:
    MW_REFLECTED(MWCDanceSchoolMoveStageAd);
};

// What the DJ and the harp stage share: the show's particles, its mask and the ends of its moves.
class MWCDanceSchoolMoveStageAdShow : public MWCDanceSchoolMoveStageAd {
public:
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;

    void ShowPlatform() override;
    void HidePlatform() override { StopParticles(); }
    void ActivateBoxcol();
    void HandleAfterLoad();
    void StartParticles();
    void StopParticles();
    Routine YFadeInMask(float time);
    Routine YFadeOutMask(float time);

protected:
    void WhenLoaded() override { HandleAfterLoad(); }
    void WhenDestroyed() override;
    virtual void StartLight() {}
    virtual void StopLights() {}
    // Whether a fade-out that finds the mask clear makes every sprite clear anyway.
    virtual bool ClearsAClearMask() const { return false; }

private:
    MW_REFLECTED(MWCDanceSchoolMoveStageAdShow);
    std::vector<Ref<Engine::SpriteRenderer>> MaskSprites() const;
    void SetMask(const std::vector<Ref<Engine::SpriteRenderer>>& sprites, float alpha);
    RoutineSlot fade;
};

class MWCDanceSchoolMoveStageAdDJ : public MWCDanceSchoolMoveStageAdShow {
public:
    std::vector<Ref<Engine::SceneObject>> lights; // lamp groups, each with an MWCDanceSchoolRotateLights
    bool moveLights = false;                      // the blinking runs while it is set

    void HidePlatform() override {
        StopParticles();
        StopLights();
    }
    void StartLight() override;
    void StopLights() override;
    Routine YStartLights();

protected:
    bool ClearsAClearMask() const override { return true; }

private:
    MW_REFLECTED(MWCDanceSchoolMoveStageAdDJ);
    RoutineSlot blinking;
};

class MWCDanceSchoolMoveStageAdHarp : public MWCDanceSchoolMoveStageAdShow {
private:
    MW_REFLECTED(MWCDanceSchoolMoveStageAdHarp);
};

// Beside a bonus stage: hears its advert button and starts the stage's show after every advert watched to the end.
class MWCLeverAdHandler : public MWBehaviour {
public:
    Ref<Engine::SceneObject> _leverParent;
    Ref<MWCDanceSchoolMoveStageAd> leverComponent;
    Ref<Features::BaseUnlockAds> adButton;

    void WatchedAd();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCLeverAdHandler);
};

} // namespace Mirrowen::Locations
