// The sand pit. Each patch of sand is open (a hole things can be put in) or heaped over (a mound). Tapping an open,
// empty patch heaps sand over it with a puff: what lies in its hole is buried, hidden and out of reach. Dropping
// anything on a mound digs it open again; a pet standing on a patch brings up what is buried there. Once the first
// find has been taken from its place, a new one is buried in a random hole a minute or so after each find is taken,
// until every hole's spawner has given its own.
//
// The sand spawner beside a spawner gives its thing again 20 s after it went back to its pool.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCPoliceSand : public MWBehaviour {
public:
    static constexpr int CHAIN_SPAWNERS = 7;
    static constexpr int FIND_WAIT_MIN = 60, FIND_WAIT_MAX = 89;     // seconds, whole
    static constexpr int RESUME_WAIT_MIN = 10, RESUME_WAIT_MAX = 14; // seconds, whole
    static constexpr float CLEAR_AFTER = 0.5f;
    static constexpr int DIG_ORDER = 40;

    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    std::vector<Ref<MWSocket>> outsideSocket, insideSocket; // the patches and their holes, index by index
    std::vector<Ref<Core::MWClickSpawner>> spawners;        // each leaves the list once it has given its find
    Ref<Engine::AudioClip> sandSound, clickSound;
    Ref<MWSocket> firstSocket;
    bool isInCoroutine = false;        // a new find is on its way
    Ref<MWDraggableObject> dobSpawner; // the find given last, or the one on its way
    int randomNumber = 0;              // the chosen spawner's place in the list

    bool Covered(int i) const;
    void EnableDraggableInsideSocket();
    void PlayParticle();
    void GenerateAfterLoad();
    void NullDraggable();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void ClickPointerDown(Ref<MWBehaviour> sender);
    void InsideSocketsReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void FirstSocket_OnReceivedObject();
    void FirstSocket_OnRemovedObject();
    void DobSpawner_OnRemovedFromSocket();
    Routine Sand(Ref<MWDraggableObject> dob);
    Routine GenerateItem();
    // Gives the chosen spawner's find, once; a choice that no longer names a spawner is drawn again.
    void GiveFind();
    void Open(MWSocket& spot);
    void OpenHoles();

    Ref<MWSocket> socket; // the patch dug last
    Ref<MWAudioController> ac, ac2;
    RoutineSlot finding; // the one find on its way
    TimedCall resume, clearing;
    bool chain = false;
};

class MWCPoliceSandSpawner : public MWBehaviour {
public:
    static constexpr float AGAIN_AFTER = 20, AGAIN_AFTER_LOAD = 5, CHECK_AFTER_LOAD = 4;

    bool isGenerating = false;
    bool wasDestroyed = false;
    Ref<Engine::StateMachine> fsm;

    void GenerateItem();
    void GenerateAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Spawner_OnDraggableAdded();

    Required<Core::MWClickSpawner> spawner{this};
    TimedCall again, check;
};

} // namespace Mirrowen::Locations
