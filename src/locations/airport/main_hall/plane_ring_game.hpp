// The hall's hidden game: a tap on its hidden trigger sets a little plane flying in place while rings drift in from
// the right; each tap on the background pushes the plane up against its fall, and it stays between two heights.
// Ten rings flown through win it: the plane and rings vanish, five fireworks rise and burst, and everything is as at
// the start again. A game with fewer than ten rings ends by itself when the twenty-fifth ring is due.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
class WorldText;
} // namespace Mirrowen::Engine
namespace Mirrowen::Extensions {
class MWCMallSoundManager;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCAirportFirework;

class MWCAirportPlaneEasterEgg : public MWBehaviour {
public:
    static constexpr int ringsToWin = 10, ringsPerGame = 24, burstsToReset = 5, ringsUsed = 5;
    static constexpr float spawnEvery = 2;

    Ref<Extensions::MWCMallSoundManager> bgMusic, fireworksSound, tapSound;
    std::vector<Ref<Engine::SceneObject>> gosToDisable; // hall things hidden while the game runs
    Ref<Engine::SceneObject> plane;
    Ref<Engine::SceneObject> ringPoolGO; // the rings' container, which drifts left during a game
    Ref<MWClickableObject> bg;           // the background that takes the pushes
    Ref<Engine::WorldText> scoreText;
    Ref<MWClickableObject> clickable; // the hidden start trigger
    std::vector<Ref<Engine::SceneObject>> spawnerPos;
    std::vector<Ref<Engine::SceneObject>> ringPool;
    std::vector<Ref<MWCAirportFirework>> fireworks;
    Vec2 forceToAdd{0, 15};
    float clampYMin = 5.557f, clampYMax = 7.221f; // the plane's lowest and highest world y
    Vec3 maxPos{}, minPos{};                      // where the plane is put back at a bound

    int counter = 0;        // fireworks burst since the last reset
    int ringIndex = 0;      // the next ring to send
    int score = 0;          // rings flown through in this game
    int endGameCounter = 0; // rings sent in this game
    bool playing = false;

    void IncrementPoints();

protected:
    void WhenStarted() override;

private:
    void StartState();
    void Clicked();
    void ClickedOnBG();
    void SpawnCircles();
    void EndGame();
    void HandleExplosion();
    void ResetAll();
    void ShowHallThings(bool shown);
    Routine YClampPlane();

    Ref<Engine::Rigidbody2D> planeRB;
    Ref<Extensions::MWEObjectAnimation> anim;
    TimedCall spawning;
};

// On the plane: counts the rings it flies through, by the exact name "Ring".
class MWCAirportAirplaneTriggerEnter : public MWBehaviour {
public:
    Ref<Engine::AudioClip> hitSound;
    Ref<MWCAirportPlaneEasterEgg> script;

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;
};

// A firework: launched, it waits a moment, rises to its place, bursts and tells so.
class MWCAirportFirework : public MWBehaviour {
public:
    Ref<Engine::Transform> posToGo;
    Engine::Event<Ref<MWBehaviour>> OnExplosion;

    // Run by the game on its own object, so that stopping the game's routines stops the fireworks too.
    static Routine Launch(Ref<MWCAirportFirework> firework);

protected:
    void WhenStarted() override;

private:
    void ShowSprite(bool shown);

    Vec3 posToGOVector{};
};

} // namespace Mirrowen::Locations
