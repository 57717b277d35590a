// The big spellbook on its stand. Its two buttons turn the pages, with a flick of two pictures and a rustle; each
// page is a spell that works while a finger stays on it, and while one does the buttons turn no page.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaDragonFireSpellbook;

class MWCCinemaSpellController : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> sets; // the pages; the one switched on shows
    Ref<MWClickableObject> leftButton, rightButton;
    Ref<Engine::SpriteRenderer> image1, image2; // the page-turn pictures, hidden at rest
    Ref<Engine::AudioClip> changePage;
    Ref<MWCCinemaDragonFireSpellbook> dragonFire; // put to sleep at every turn
    bool shareBugFixer = false;                   // the first start has been handled

    // The first page switched on; -1 when none is.
    int currentEnabled() const;
    void StartImage1();
    void StartImage2();
    void StopImage1();
    void StopImage2();
    void BoxCollidersActivating();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleLeft();
    void HandleRight();
    void Turn(int step);
    void SwitchButtons(bool on);
    void CancelSteps();

    std::vector<TimedCall> steps;
};

// The bubble page blows bubbles while it is held.
class MWCCinemaBubbleSpellbook : public Core::MWInteractive {
public:
    Ref<Engine::BoxCollider2D> leftButton, rightButton; // the page buttons, shut while the page is held
    Ref<Extensions::MWEInstantiateParticleSystem> psInst, psInst2;
    Ref<Engine::AudioClip> sound;

    bool Blowing() const;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    void Stop();

    Ref<Engine::ParticleSystem> ps1, ps2;
    Ref<MWAudioController> loop;
};

// The dragon page: held, the dragon wakes and breathes fire while the finger stays close to it.
class MWCCinemaDragonFireSpellbook : public Core::MWInteractive {
public:
    Ref<Engine::BoxCollider2D> leftButton, rightButton; // the page buttons, shut while the page is held
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    Ref<Engine::SpriteRenderer> dragonsHead;
    Ref<Engine::Sprite> sleepingHead, awakeHead;
    Ref<Engine::AudioClip> fireSound;

    void Sleep();
    bool Breathing() const;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2 at) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    void StopFire();

    Ref<Engine::ParticleSystem> ps;
    Ref<MWAudioController> loop;
    bool soundWasStarted = false;
};

// The lightning page: held, or its second touch area held, it flashes lightning with thunder.
class MWCCinemaLightningSpellbook : public Core::MWInteractive {
public:
    Ref<Engine::BoxCollider2D> leftButton, rightButton; // the page buttons, shut while the page is held
    Ref<Engine::SceneObject> lightningSpell;            // the lightning effect
    Ref<Engine::AudioClip> thunder;
    Ref<MWClickableObject> otherClick; // a second touch area, when set

    void SetParticles(bool start);

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenSaving() override;

private:
    Routine Subscribe();
    void Strike();
    void Calm();

    Ref<MWClickableObject> thisClick, click2;
    Ref<MWAudioController> loop;
    RoutineSlot subscribing;
};

} // namespace Mirrowen::Locations
