// Feeds arbitrary bytes to the shared asset database as its data file: reading the entry table, binding a
// container and decoding every entry. Damaged input may only raise DamagedDataError or give none for an entry;
// anything else (a crash, another exception, a huge allocation, a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/render/material.hpp"
#include "serialization/assets/runtime_asset_database.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/simple_file_interface.hpp"
#include "temporary_folder.hpp"

using namespace Mirrowen;
using namespace Mirrowen::TaggedSerialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::World* world = [] {
        Engine::SetConsoleLogLevel(Engine::LogLevel::Error);
        return new Engine::World();
    }();
    static const FuzzTargets::TemporaryFolder folder("mw-asset-store");
    static const std::string root = folder.path.string();
    static FileInterface::SimpleFileInterface files(root);
    static Engine::Material* material = Engine::Material::Create();
    {
        std::ofstream out(root + "/assetsData.assets", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    RuntimeAssetDatabase db(root + "/assetsData.assets", root + "/assetsData.lock", [] { return &files; });
    if (!db.TryLockDatabaseFile())
        std::abort();
    try {
        db.LoadChanges();
        ResourcesContainer container;
        container.Add(*material, 0x5EED);
        db.LoadContainerDatas(container);
        for (std::int32_t id = 1; id <= db.EntryCount(); ++id)
            if (Engine::Object* made = db.ReadDiskAsset(id))
                world->DestroyImmediate(*made);
    } catch (const DamagedDataError&) {}
    db.UnlockDatabaseFile();
    world->Step();
    return 0;
}
