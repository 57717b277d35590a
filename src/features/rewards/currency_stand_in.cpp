/*
 * Registers two data asset types with one reflected field each.
 */
#include "features/rewards/currency_stand_in.hpp"

namespace Mirrowen::Features {
MW_COMPONENT(CurrencyType, Engine::DataAsset, _amount);
MW_COMPONENT(ObjectUniqueTag, Engine::DataAsset, unlocked);
} // namespace Mirrowen::Features
