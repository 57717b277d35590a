/*
 * Registers the three asset types by name with their base and fields; ObjectUniqueTag lists no
 * field of its own.
 */
#include "features/rewards/economy_stand_in.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {
MW_COMPONENT(DataAssetWithID, Engine::DataAsset, _GUID);
MW_COMPONENT(CurrencyType, DataAssetWithID, _isShared, _amount);
MW_COMPONENT(ObjectUniqueTag, DataAssetWithID);
} // namespace Mirrowen::Features
