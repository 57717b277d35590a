// The flower store's wrapping table: a thing put on it is packed into a gift box that the pile beside it puts out,
// with a rustle and a sparkle. Flowers, cups, boxes, cakes, bags and suitcases are not wrapped: they drop off again,
// and a thing that holds a spawner or a socket of its own is not even taken. One box waits at a time.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingGiftWrapper : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner; // the pile of boxes; its target is where a new box stands
    Ref<Engine::AudioClip> sound;

    // Whether the table does not even sense the thing.
    bool HandleIgnoreInterogations(Ref<MWDraggableObject> draggable, Vec2 position = {});
    // Whether the table drops the thing rather than wrap it.
    bool Refuses(MWDraggableObject& draggable) const;
    void HandleBeforeSave();
    Ref<MWDraggableObject> Wrapping() const { return wrapItemDrag; }
    Ref<MWDraggableObject> Filling() const { return wrappedItem; }

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    MW_REFLECTED(MWCWeddingGiftWrapper);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void HandleDraggableSpawned(Ref<MWDraggableObject> box);
    Routine SpawnTheBox(Ref<MWDraggableObject> box);

    Required<MWSocket> socket{this};
    Ref<MWDraggableObject> wrapItemDrag, wrappedItem;
};

} // namespace Mirrowen::Locations
