#pragma once
// What a watched folder's job takes from the rest of the application: the profiles a folder may use (the three
// presets first, then the stored profiles whose names are not a preset's), their display names, and the stored
// output preferences that every job carries (metadata policy, kept dates, thread budget).
//
// Read afresh for every job: the settings window may have changed any of them since the last one.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "mirror_types.h"

namespace zendrel::app {

class EngineApi;
class PreferencesStore;

struct WatchProfile {
  QString name;
  zendrel::Profile core;
};

namespace WatchJobSettings {

// Presets first ("Lossless" leading), then the stored profiles in file order without those named like a preset.
[[nodiscard]] std::vector<WatchProfile> availableProfiles(EngineApi& engine);
// The first available profile of exactly that name; the first preset when none.
[[nodiscard]] WatchProfile profileNamed(EngineApi& engine, const QString& name);
// The localised name of a preset; any other name unchanged.
[[nodiscard]] QString displayName(const QString& name);
// The first preset's name, for new folders when no default profile is stored.
[[nodiscard]] QString firstPresetName();

[[nodiscard]] zendrel::MetadataPolicy storedMetadata(const PreferencesStore& preferences);
[[nodiscard]] bool storedPreserveDates(const PreferencesStore& preferences);
// "zr.pref.adv.threadBudget": below 1 (or absent) the engine's own pool; larger than 32 bits is clamped.
[[nodiscard]] std::optional<std::uint32_t> threadBudget(const PreferencesStore& preferences);

}  // namespace WatchJobSettings

}  // namespace zendrel::app
