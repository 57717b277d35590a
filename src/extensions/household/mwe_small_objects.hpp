// Small things of a house and a playroom, each with one trick: a globe that turns, puzzle pieces that fit only their
// own place and fly back to their box, a safe, a scale whose pointer swings when something is put on it, a set of
// things that grow and shrink together on a press (a blind, a fan), a plate that feeds what lies on it to a mouth,
// a gift box that unwraps in a character's hand, and two markers without behaviour of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/r_component.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWEFoodItem;

// A globe that turns for as long as it exists: its picture steps through the frames every 0.1 s.
class MWEEarthGlobe : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::Sprite>> sprites;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEEarthGlobe);
    Engine::Routine Turn();
};

// A puzzle piece: a board takes it only within 1 unit of its own place there; let go anywhere else, it goes back
// into its box.
class MWEPuzzle : public Core::MWInteractive {
public:
    Ref<MWSocket> puzzleBoxSocket;
    Core::MWSocketTag puzzleBoxSocketTag;

    bool DistanceIsBiggerThanOne(Ref<MWSocket> socket);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEPuzzle);
};

// A toy safe: its tap count wraps round after four.
class MWESafe : public MWBehaviour {
public:
    int clicknum = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESafe);
    void Released(Ref<MWBehaviour> sender, Vec2 position);
};

// A scale: whatever is put on it swings the pointer to a random angle from -30 to 50 degrees; empty, it is straight.
class MWEWeight : public MWBehaviour {
public:
    Core::RComponent rotateThis; // the pointer's transform

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEWeight);
    void Received(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d);
    void Removed(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d);
    void Point(float degrees);
    Ref<MWSocket> sock;
};

// Things that grow from their initial to their final scale together on a press, and back on the next; presses
// while they move are ignored. Seconds.
class MWEObjectsScaler : public Core::MWInteractive {
public:
    enum class StartScale : std::int32_t { Min = 0, Max = 1 };
    struct ItemInfo {
        Ref<Engine::Transform> item;
        Vec2 initialScale{1, 1}, finalScale{1, 1};
    };

    std::vector<ItemInfo> items;
    float duration = 0.5f;
    StartScale startScale = StartScale::Min;
    Ref<Engine::AudioClip> animationSound;

    bool AtMinScale() const { return _isAtMinScale; }
    bool Animating() const { return _isAnimationInProgress; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEObjectsScaler);
    void Done();
    bool _isAtMinScale = true;
    bool _isAnimationInProgress = false;
    Ref<Core::MWAudioController> _curtainAudioController;
};

// A plate held to a mouth feeds the food lying on it as if the food itself were held there.
class MWEPlateFood : public Core::MWInteractive {
public:
    Ref<MWEFoodItem> Food() const { return _food; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEPlateFood);
    void Received(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d);
    void Removed(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> d);
    Ref<MWEFoodItem> FoodOnPlate() const;

    Ref<Core::MWDraggableObject> _draggableObject;
    Ref<MWEFoodItem> _food;
    Ref<MWSocket> _socket;
};

// A wrapped present that unwraps 0.3 s after a character takes it in a hand, and stays unwrapped.
class MWEGiftBox : public Core::MWInteractive {
public:
    Ref<Engine::SceneObject> wraper, gift;
    Ref<Engine::SceneObject> particle; // the sparkle of the unwrapping, copied where the box is
    bool revealed = false;

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEGiftBox);
    void Show();
    Engine::Routine Unwrap(float delay);
    Engine::RoutineSlot unwrapping;
};

// A brochure: carried and put down like any paper, with no trick of its own.
class MWEBrochure : public Core::MWInteractive {
private:
    MW_REFLECTED(MWEBrochure);
};

// Marks a hat that the dressing code treats apart.
class FixHats : public Engine::Behaviour {
private:
    MW_REFLECTED(FixHats);
};

} // namespace Mirrowen::Extensions
