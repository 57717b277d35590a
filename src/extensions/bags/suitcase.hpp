// A suitcase that a tap opens and that packs what is dropped into it: each thing vanishes into the inner socket and
// shows as a content shape, small or large by the area of its picture. The suitcase has two halves, each holding two
// small things or one large one. Tapping the open suitcase takes the packed things out again, last packed first, and
// closes it when it is empty. Carrying it closes it. The airport's luggage check switches its trigger and reads
// isOk and isStuck. Times are seconds, sizes world units.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

using Engine::SceneObject;

class MWEScannedSuitcase : public Engine::Behaviour {
public:
    // One packed thing and the shape it takes.
    struct Module {
        Ref<SceneObject> visual;
        Ref<MWDraggableObject> draggable;
        int size = 1; // 1 small, 2 large
    };

    Ref<SceneObject> topClosed, topOpen;
    Ref<Engine::AudioClip> soundClose, soundOpen;
    Ref<Engine::Collider2D> triggerCollider;
    Ref<MWClickableObject> lidClickable;        // optional: a press on it closes the open suitcase
    std::vector<Ref<SceneObject>> smallContent; // 4: entries 0 and 1 fill the first half, 2 and 3 the second
    std::vector<Ref<SceneObject>> largeContent; // 2: one per half
    float maxSmallSurface = 0;                  // a picture of less area than this is small

    bool isOpen = false;
    bool isStuck = false; // inside a suitcase trigger of the luggage check
    bool isOk = false;    // the luggage check's verdict

    void Open();
    void Close();
    const std::vector<Module>& Modules() const { return modules; }
    Ref<MWSocket> Socket() const { return socket; }
    // The shape a thing of that size would take, or none when its place is full.
    Ref<SceneObject> FreeShape(int size) const;
    int SizeOf(MWDraggableObject& thing) const;

protected:
    void WhenCreated() override;
    void WhenLoaded() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWEScannedSuitcase);
    void Tapped();
    void PointerDown(Vec2 position);
    void PointerDrag(Vec2 position);
    void Received();
    void Dropped();
    void Placed();
    void Pooled();
    void LidDown();
    bool Refuses(Ref<MWDraggableObject> thing, Vec2 position);
    void Pack(Ref<MWDraggableObject> thing);
    void Unpacked(Ref<MWDraggableObject> thing);
    void TakeOut(const Module& module);
    void SetTrigger(bool on);
    Routine CloseAtEndOfFrame();
    void Subscribe();

    Ref<MWDraggableObject> draggable;
    Ref<MWSocket> socket;
    float lastTap = -1000;
    Vec2 pointerDownPosition;
    std::vector<Module> modules;
};

} // namespace Mirrowen::Extensions
