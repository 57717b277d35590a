// A world with sticker albums written on the spot: each card's rarity is a letter (c common, r rare, v very rare),
// its identity A<album>P1S<n>, and the cards are saved below the test's own data folder.
#pragma once

#include <string>
#include <vector>

#include "engine/device/preferences.hpp"
#include "features/album/cards.hpp"
#include "features/album/pass/pass_record.hpp"
#include "features/rewards/rewards_fixture.hpp"

namespace Mirrowen::Features::Testing {

class AlbumTest : public RewardsTest {
protected:
    // The pass's record is read afresh from this test's own data folder.
    AlbumTest() {
        Engine::Preferences::App().DeleteAll();
        Quillpass::Record::SetStorage(nullptr);
    }
    ~AlbumTest() override {
        CardSaver::SetStorage(nullptr);
        Quillpass::Record::SetStorage(nullptr);
        Engine::Preferences::App().DeleteAll();
        for (Engine::Object* asset : assets)
            if (!asset->IsDestroyed())
                Engine::DestroyImmediate(*asset);
    }

    CurrencyType& Currency(int amount) {
        auto* c = new CurrencyType();
        c->_amount = amount;
        assets.push_back(c);
        return *c;
    }

    CardDatabase& Album(int number, const std::string& rarities) {
        std::string yaml = "CardDatabase:\n  cards:\n";
        for (std::size_t i = 0; i < rarities.size(); ++i) {
            const char* rarity = rarities[i] == 'v' ? "veryRare" : rarities[i] == 'r' ? "rare" : "common";
            yaml += "    - {stickerID: A" + std::to_string(number) + "P1S" + std::to_string(i + 1) +
                    ", rarity: " + rarity + "}\n";
        }
        return Asset<CardDatabase>("album/album" + std::to_string(number), yaml);
    }

    CardSaver& Saver(const std::vector<CardDatabase*>& albums) {
        auto& object = Make("Saver");
        object.SetActive(false);
        auto& saver = object.Add<CardSaver>();
        for (std::size_t i = 0; i < albums.size(); ++i)
            saver._albumCardsDatabases.push_back(
                {"cards_album" + std::to_string(i + 1) + ".json", Ref<CardDatabase>(albums[i]), {}});
        object.SetActive(true);
        return saver;
    }

    static std::string Flags(const CardDatabase& album) {
        std::string out = album.isCompleated ? "complete:" : "";
        for (const auto& card : album.cards)
            out += card.isPlaced ? 'P' : card.isBought ? 'B' : '-';
        return out;
    }

    std::vector<Engine::Object*> assets;
};

} // namespace Mirrowen::Features::Testing
