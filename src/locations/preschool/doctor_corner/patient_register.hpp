// The doctor corner's patient register: which child has which trouble. A child keeps its trouble until the right
// medicine cures it; a healthy or cured child is forgotten twenty seconds later and draws anew at its next visit.
// The register lives in memory only: a new scene starts it empty.
#pragma once

#include <unordered_map>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPatients : public MWBehaviour {
public:
    static constexpr int NotRegistered = -1;
    static constexpr float ForgetAfter = 20;

    static inline MWCPreschoolPatients* Instance = nullptr;
    std::unordered_map<int, int> patients; // a child's identifier to its condition code

    int CheckForPatient(int id) const;
    void AddPatient(int id, int problem);
    // True when the child is healthy already, or `solution` is the cure of its condition (which it now is).
    bool TryCurePatient(int id, int solution);

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Routine ResetPatient(int id, float time);
};

} // namespace Mirrowen::Locations
