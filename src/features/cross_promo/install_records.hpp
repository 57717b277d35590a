// Install records: just before a promotion link leaves for the store, the promoting app leaves a small record
// addressed to the promoted app in its area of the family's file service, "Root/CrossPromoInstallTracker/<target
// package id>.json". When the promoted app starts, it looks in the areas of the other apps of the family, takes the
// record addressed to it (deleting it) and, when it is younger than an hour, reports an install from the sender.
//
// The area of an app is the file service of its own package; where an app hosts none, its records go to the
// family's core service, which every other app visits all the same.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/date_time.hpp"
#include "engine/time/task.hpp"
#include "features/cross_promo/game_entry.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
}

namespace Mirrowen::Features {

struct InstallTrackEntry {
    std::string SenderApplication;
    std::string TargetApplication;
    std::string Sender; // the full path of the view's customizer
    std::vector<FullABCustomization> Customizations;
    std::int64_t _generateTime = 0; // the date's binary form: its UTC instant, marked local

    Engine::DateTime Time() const { return Engine::DateTime::FromBinary(_generateTime); }
    void SetTime(const Engine::DateTime& time) { _generateTime = time.ToBinary(); }
    // Younger than the hour a record counts for.
    bool IsFresh(const Engine::DateTime& now) const;

    // One compact object, members in the order above.
    std::string ToJson() const;
    // None when the text is not an object; unknown members are ignored, absent ones left empty.
    static std::optional<InstallTrackEntry> FromJson(const std::string& text);
};

class IInstallTracker {
public:
    virtual ~IInstallTracker() = default;
    // The record addressed to this app, taken away.
    virtual Engine::Task<std::optional<InstallTrackEntry>> TryGetInstallTrackEntry() = 0;
    virtual Engine::Task<void> AddInstallTrackEntry(InstallTrackEntry entry) = 0;
};

class AndroidFileInterfaceInstallTracker final : public IInstallTracker {
public:
    static constexpr const char* FolderName = "CrossPromoInstallTracker";
    static constexpr int CancelationTokenWaitMiliseconds = 15000;

    // Starts connecting to this app's own area at once; fallbackPackage is the family's core service, used when
    // this app hosts no service of its own.
    AndroidFileInterfaceInstallTracker(std::string appIdentifier, std::string fallbackPackage);
    ~AndroidFileInterfaceInstallTracker() override;

    Engine::Task<std::optional<InstallTrackEntry>> TryGetInstallTrackEntry() override;
    // A target that is not a well-formed package id is refused (logged): its name would become a file name.
    Engine::Task<void> AddInstallTrackEntry(InstallTrackEntry entry) override;

    // The record for `identifier` in one area, read and deleted; none when there is none or it is stale. Throws
    // when the record does not read.
    static std::optional<InstallTrackEntry> TryGetTrackEntry(FileInterface::IFileInterface& files,
                                                             const std::string& identifier);
    static void WriteTrackEntry(FileInterface::IFileInterface& files, const InstallTrackEntry& entry);

private:
    struct Own;
    std::shared_ptr<Own> own_;
    std::string appIdentifier_;
};

namespace CrossPromoUtils {
// A record from this app to the target, made now, with the customizer's path and A/B choices.
InstallTrackEntry CreateTrackEntry(const std::string& target, const Customizer& customizer);
// The index of the main A/B choice made at the sender's level; -1 when there is none.
std::int32_t GetABIndex(const std::vector<FullABCustomization>& customizations, const std::string& sender);
} // namespace CrossPromoUtils

} // namespace Mirrowen::Features
