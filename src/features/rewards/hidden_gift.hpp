// Hidden gifts: things placed in the rooms that stay switched off until a child wins them on the gift-choice screen.
// A gift shows up in its room by flying there as a picture, by dropping into the finger that chose it, or by simply
// appearing. Which gifts were revealed is remembered by the saver beside them, which reveals them again, without a
// show, after every load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/event.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

enum class GiftType : std::uint8_t { FlyToPositon = 0, Draggable = 1, Nothing = 2 };

// A gift counts as hidden while its object is switched off and this component is enabled; revealing removes it.
class MWGiftItem : public MWBehaviour {
public:
    GiftType type = GiftType::FlyToPositon;
    Ref<Engine::SceneObject> particleSystemPrefab; // played where the gift lands; none: no effect
    Core::RoomInformations RoomTag;                // the room shown when the gift flies in

    // This gift was revealed: animated when chosen on the screen, not when restored.
    Engine::Event<Ref<MWGiftItem>, bool> GiftUnlocked;
    // Any gift was chosen on the screen (not raised on restore).
    static inline Engine::Event<Ref<MWGiftItem>> GlobalGiftUnlocked;

    // Reveals the gift with its show, from a finger (its id) at a world point.
    void Unlock(int pointerId, Vec3 point);
    void InstantUnlock();
    bool IsHidden() const;

    // Every hidden gift of every loaded scene.
    static std::vector<Ref<MWGiftItem>> GetAllEnabledGifts();
    // Up to count hidden gifts in random order; one seed over one set of gifts gives one order.
    static std::vector<Ref<MWGiftItem>> GetRandomGifts(int count, std::optional<int> seed = std::nullopt);
    // The object of one random hidden gift; null once every gift is revealed.
    static Engine::SceneObject* GetRandomGift();

private:
    MW_REFLECTED(MWGiftItem);
    void ReceiveInParentSocket();
    static Routine Fly(Ref<Engine::SceneObject> preview, Vec3 target, Ref<Engine::SceneObject> particles);
};

// Remembers, in a file of the app's own folder per location, which gifts were revealed, and reveals them again after
// every load. A gift is known by its path in the scene.
class RevealedGiftsSaver : public MWBehaviour {
public:
    static constexpr const char* Folder = "Gifts";
    // The journal of a change of player's gifts, beside the folder: every read of the gifts first finishes, or
    // undoes, a change cut short, so that they are one player's whole.
    static constexpr const char* Journal = "gifts.journal";
    static void FinishCutChange();

    // The gifts remembered for this scene.
    std::vector<std::string> Remembered() const;
    // Forgets that this gift was revealed, so that a load leaves it hidden: its path, or the path it was revealed
    // at, which names it and no other object now. False when it was not remembered.
    static bool Forget(const Engine::SceneObject& gift);

protected:
    void WhenCreated() override;
    void WhenLoaded() override;

private:
    void Remember(Ref<MWGiftItem> gift);
    std::string FilePath() const;
    static std::string FileOf(const Engine::Scene* scene);
    static std::vector<std::string> Read(const std::string& file);
    static void Write(const std::string& file, const std::vector<std::string>& paths);
};

} // namespace Mirrowen::Features
