// The bear wardrobe: a machine with a seat for a teddy bear, a left and a right button and a screen. The buttons
// step through its outfits; the bear wears the chosen one at once and the screen shows its picture. With an ok
// button the stepping is a try-on and ok keeps it (sparkles and a sound); a bear taken out before ok gets back what
// it came in with. Without one every step keeps the outfit at once, with sparkles and a sound. A bear that leaves
// takes nothing of its outfit with it into the machine's memory: the next bear starts from what it wears itself.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallBearMachine : public MWBehaviour {
public:
    // One outfit: its picture on the machine's screen and the cloth the bear shows for it.
    struct Set {
        Core::RGameObject image;
        Ref<Engine::Sprite> cloth;
        // Every cloth of the wardrobe, filled when the machine starts (one wardrobe in a scene).
        static inline std::vector<Engine::Sprite*> clothes;

        void SetActive(bool value) const;
        // The bear shows this cloth and none of the wardrobe's others.
        void Attach(MWDraggableObject& bear) const;
        static void Add(const Ref<Engine::Sprite>& sprite);
        static bool InCatalogue(const Engine::Sprite* sprite);
    };

    Core::RComponent rLeft, rRight, rOk;
    Ref<MWSocket> socket;
    Ref<Extensions::MWEInstantiateParticleSystem> ips;
    Ref<Engine::AudioClip> sound;
    int index = 0;
    Ref<Engine::Sprite> originalCloth; // what the bear came with, or what ok kept last
    Ref<Engine::Sprite> currentCloth;  // what the last step showed
    std::vector<Set> set;
    Core::RComponent dummy; // the seat's empty picture
    Ref<MWClickableObject> left, right, ok;

    void AddSet(Core::RGameObject image, Ref<Engine::Sprite> cloth);
    void Init();
    void SetDummyActive(bool value);
    void PlayParticleSystem();
    void PlaySound();

    void Socket_OnReceivedObject(Ref<MWDraggableObject> bear);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> bear);
    void Left_OnPointerDown();
    void Right_OnPointerDown();
    void Ok_OnPointerDown();

protected:
    void WhenStarted() override;

private:
    // The number of outfits the buttons step through.
    int Count() const;
    void Step(int by);
    void Listen(bool on);
};

} // namespace Mirrowen::Locations
