// The currency exchange counter. A button puts out a money note; the child carries notes into the counter's slot.
// Each note lights the number of the next window (1, 2 or 3) and makes that window's glass tappable; a tapped glass
// slides open, its phone can be taken out, and the glass slides shut again. A fourth note is given back. Four rate
// boards show random rates and a ticker runs a line along the counter; a small sign wobbles when tapped. A saver on
// the counter binds its spawners again after every load.
#pragma once

#include <array>
#include <string>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class WorldText;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWCMallSoundManager;
}

namespace Mirrowen::Locations {

class MWCAirportMoneyExchange : public MWBehaviour {
public:
    Ref<Extensions::MWCMallSoundManager> giveMoneySound, getMoneyBackSound;
    Color offColor{1, 1, 1, 0.3f}, onColor{1, 1, 1, 1};
    Ref<Engine::SpriteRenderer> number1, number2, number3;
    Ref<Engine::WorldText> eu, us, gb, japan;
    Ref<Engine::SceneObject> glass1, glass2, glass3; // each with a clickable and a box collider
    Ref<MWSocket> trashSocket;                       // the slot that takes notes
    Ref<Engine::Animator> animator;
    Ref<MWClickableObject> moneySpawner; // the object whose click spawner puts out notes
    Ref<MWClickableObject> clickToMoney; // the button
    Ref<Engine::SceneObject> pool;
    Ref<Engine::ParticleSystem> poofParticle, poofBack;
    Vec2 moneySpawnHere{}, moneyGiveBackHere{};
    Vec3 moveToGlass1{}, moveToGlass2{}, moveToGlass3{};
    Vec3 moveBackToGlass1{}, moveBackToGlass2{}, moveBackToGlass3{};
    Ref<Core::MWClickSpawner> glassSpawner1, glassSpawner2, glassSpawner3; // the phones behind the windows
    float xPosToStartSecondScroll = 0; // world x below which a ticker text has run out
    Vec3 tpTo{};                       // where a run-out ticker text starts again
    Ref<Engine::WorldText> scrollingText1, scrollingText2;
    std::string translationKey;

    int moneyCount = 0; // notes in and not yet spent, 0 to 3
    int tp = 1;         // which ticker text leads
    bool giveBack = false;
    std::string translation;

    // After a load: the spawners' events again.
    void OnAfterLoad();

protected:
    void WhenStarted() override;

private:
    void ClickToMoneyClick();
    void GlassClicked(int k);
    void Glass1Clicked() { GlassClicked(1); }
    void Glass2Clicked() { GlassClicked(2); }
    void Glass3Clicked() { GlassClicked(3); }
    void DraggableEntered(Ref<MWBehaviour>, Ref<MWDraggableObject> item);
    void DraggableSpawned(Ref<MWDraggableObject> note);
    void SpawnedPhone(int k);
    void SpawnedPhone1() { SpawnedPhone(1); }
    void SpawnedPhone2() { SpawnedPhone(2); }
    void SpawnedPhone3() { SpawnedPhone(3); }
    void HandleHaveItemsAgain() { buttonOff.Release(); }
    void GotMoney(MWDraggableObject& item);
    void ResetMoney();
    void StopWaits();
    void SetNumber(int k, Color c);
    Routine ScrollTheText();
    Routine WaitForFinished(const char* state, bool back);
    Routine StartBlinking(int number);
    Ref<Engine::SceneObject> Glass(int k) const;
    Ref<Core::MWClickSpawner> GlassSpawner(int k) const;

    Ref<Core::MWClickSpawner> moneyClickSpawner;
    std::array<Held, 3> glassShut, phoneShut; // per window: its glass, and the phone behind it
    Held buttonOff;                           // the button, while a note is being put out
    RoutineSlot spawnFinishWaitCoroutine, waitForGiveBackCoroutine, startBlinkCoroutine;
};

// The little sign beside the counter: a tap shakes its phone and spins its circle twice.
class MWCAirportMoneyExchangeSign : public MWBehaviour {
public:
    float phoneRotation = 15;
    float time = 0.6f;
    Ref<Engine::SceneObject> phone, circle;

protected:
    void WhenStarted() override;

private:
    void Clicked();

    Required<MWClickableObject> clickable{this};
};

// Holds the counter's spawners by their identifiers and hands them back to it after every load.
class MWCAirportMoneyExchangeSaver : public MWBehaviour {
public:
    Core::RGameObject moneySpawner, pool, glassSpawner1, glassSpawner2, glassSpawner3;

protected:
    void WhenLoaded() override;

private:
    Required<MWCAirportMoneyExchange> counter{this};
};

} // namespace Mirrowen::Locations
