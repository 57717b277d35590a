/*
 * The part of the provider that needs no template. Read in the header takes its key from KeyOf and
 * its client from ClientForThisBuild, and reports through LogNoClient or LogFailure. KeyOf and
 * ClientForThisBuild ask the same debug flag, so the "dev_" files go with the development client.
 * The one shared state is the reference in Held.
 */
#include "features/downloads/feature_data.hpp"

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/reflect/type_info.hpp"
#include "engine/scene/assets.hpp"

namespace Mirrowen::Features {

namespace {

// A static inside the function is made at the first call, so it does not depend on the start-up
// order of other globals.
Engine::Ref<FeatureDataProvider>& Held() {
    static Engine::Ref<FeatureDataProvider> held;
    return held;
}

} // namespace

Engine::Ref<FeatureDataProvider> FeatureDataProvider::Instance() {
    Engine::Ref<FeatureDataProvider>& held = Held();
    if (held)
        return held;
    std::string error;
    Engine::Object* loaded =
        Engine::Assets::Load(Engine::TypeOf<FeatureDataProvider>(), Engine::Folders::ShippedAssets(), AssetName, error);
    // The cast gives null for a failed load and for an asset of another type alike; both are
    // logged and leave held empty.
    if (auto* provider = dynamic_cast<FeatureDataProvider*>(loaded))
        held = Engine::Ref<FeatureDataProvider>(provider);
    else
        Engine::LogError("feature data: {} cannot be loaded: {}", AssetName, error);
    return held;
}

std::string FeatureDataProvider::SetupDownloadPath(const std::string& folder, const std::string& project) {
    return folder + "/" + project + "/Google/";
}

std::string FeatureDataProvider::KeyOf(const std::string& folder, const std::string& project,
                                       const std::string& feature, bool general) const {
    // FeatureManager, Fennick and Pacing, general and in a release build, give
    // "FeatureManager/Fennick/Google/General/release_Pacing.json".
    return SetupDownloadPath(folder, project) + (general ? std::string("General") : Engine::App::Identifier()) +
           (Engine::App::IsDebugBuild() ? "/dev_" : "/release_") + feature + ".json";
}

Engine::Ref<ScriptableFileClient> FeatureDataProvider::ClientForThisBuild() const {
    return Engine::App::IsDebugBuild() ? developmentFileClient : releaseFileClient;
}

void FeatureDataProvider::LogNoClient(const std::string& key) {
    Engine::LogError("feature data: no file client is set for this build; {} keeps its built-in values", key);
}

void FeatureDataProvider::LogFailure(const std::string& key, const std::exception_ptr& error) {
    try {
        // Throwing it again is how the type is recovered from the pointer, which must not be null.
        // The cancelled case is caught first, or a later clause would log it as an error.
        std::rethrow_exception(error);
    } catch (const Engine::TaskCancelled&) {
        // The caller's own choice (it left, or asked again): the values it had stay, and nothing failed.
        Engine::LogWarning("feature data: reading {} was cancelled", key);
    } catch (const std::exception& e) {
        Engine::LogError("feature data: reading {} failed: {}", key, e.what());
    } catch (...) {
        Engine::LogError("feature data: reading {} failed", key);
    }
}

MW_COMPONENT(FeatureDataProvider, Engine::DataAsset, developmentFileClient, releaseFileClient);

} // namespace Mirrowen::Features
