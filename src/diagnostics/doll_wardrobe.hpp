// The doll wardrobe of the overlay: every wearable of the loaded scenes tried on a test copy of a doll or a
// mannequin, by category, with a slideshow through items, dolls and poses.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/browser.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWECharacterMannequin;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Diagnostics {

class AutoTest_Equipment2 : public AutoTestBrowser {
public:
    std::vector<Ref<Extensions::MWECharacterController>> characters;
    std::vector<Ref<Extensions::MWECharacterMannequin>> mannequins;
    bool isCharacter = true;
    Ref<Extensions::MWECharacterController> currentCharacter;
    Ref<Extensions::MWECharacterMannequin> currentMannequin;

protected:
    std::vector<Engine::SceneObject*> Persons() const override;
    bool FiguresListed() const override { return isCharacter; }
    void GatherItems() override;
    std::vector<std::string> GatherPersons() override;
    void TakeCopy(Engine::SceneObject& copy) override;
    void Adopt(Engine::SceneObject& copy) override;
    void ForgetCopy() override;
    Ref<MWSocket> SocketFor(Engine::SceneObject& person) override;
    void Pose(bool sit) override;
    Routine Steps() override;

private:
    void TogglePose();
};

class AutoTest_Equipment : public AutoTestCategories {
public:
    Ref<AutoTest_Equipment2> equipment;

protected:
    AutoTestBrowser* Browser() const override { return equipment.Get(); }
    std::vector<std::string> Categories() const override;
    std::string TitleOf(const std::string& category) const override;
};

} // namespace Mirrowen::Diagnostics
