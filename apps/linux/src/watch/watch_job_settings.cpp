/*
 * Builds the profiles a watched folder can run with and reads the stored output preferences.
 * preset() derives a built-in profile from the engine's defaults, availableProfiles() puts those
 * ahead of the stored ones, and profileNamed() searches that list. The preference readers turn raw
 * stored values into engine types and supply a fallback. Nothing is cached, so profile and
 * preference lookups go to the engine or the store on each call.
 */
#include "watch/watch_job_settings.h"

#include <QCoreApplication>

#include <limits>

#include "platform/preferences/preferences_store.h"
#include "seams/engine_api.h"

namespace zendrel::app {

namespace {

const char* const kPresetNames[] = {"Lossless", "Web light", "Social"};

WatchProfile preset(EngineApi& engine, const char* name) {
  // "Lossless" matches neither branch below and keeps the engine's defaults as they are.
  zendrel::Profile core = engine.defaultProfile(name);
  const QString text = QString::fromLatin1(name);
  if (text == QLatin1String("Web light")) {
    core.formats.png.lossy = true;
    core.formats.png.quantize.colors = 256;
    core.formats.png.quantize.dithering = 1.0F;
    core.formats.jpeg.lossy = true;
    core.formats.jpeg.quality = 82;
    core.formats.webp.lossy = true;
    core.formats.webp.quality = 80;
  } else if (text == QLatin1String("Social")) {
    core.formats.png.lossy = true;
    core.formats.png.quantize.colors = 128;
    core.formats.png.quantize.dithering = 0.8F;
    core.formats.jpeg.lossy = true;
    core.formats.jpeg.quality = 72;
    core.formats.webp.lossy = true;
    core.formats.webp.quality = 70;
  }
  return {text, std::move(core)};
}

bool isPresetName(const QString& name) {
  for (const char* preset : kPresetNames)
    if (name == QLatin1String(preset)) return true;
  return false;
}

}  // namespace

std::vector<WatchProfile> WatchJobSettings::availableProfiles(EngineApi& engine) {
  std::vector<WatchProfile> profiles;
  for (const char* name : kPresetNames) profiles.push_back(preset(engine, name));
  for (zendrel::Profile& stored : engine.loadProfiles()) {
    QString name = QString::fromStdString(stored.name);
    // A stored "Social" is skipped, so the name keeps meaning the preset. The name was copied out
    // above, before the profile is moved.
    if (!isPresetName(name)) profiles.push_back({std::move(name), std::move(stored)});
  }
  return profiles;
}

WatchProfile WatchJobSettings::profileNamed(EngineApi& engine, const QString& name) {
  std::vector<WatchProfile> profiles = availableProfiles(engine);
  for (WatchProfile& profile : profiles)
    if (profile.name == name) return std::move(profile);
  // The list is not empty even without stored profiles, because the presets are pushed first.
  return std::move(profiles.front());
}

QString WatchJobSettings::displayName(const QString& name) {
  // The literals are repeated here because Qt's translation tools collect only literal arguments.
  if (name == QLatin1String("Lossless")) return QCoreApplication::translate("Profiles", "Lossless");
  if (name == QLatin1String("Web light")) return QCoreApplication::translate("Profiles", "Web light");
  if (name == QLatin1String("Social")) return QCoreApplication::translate("Profiles", "Social");
  return name;
}

QString WatchJobSettings::firstPresetName() { return QString::fromLatin1(kPresetNames[0]); }

zendrel::MetadataPolicy WatchJobSettings::storedMetadata(const PreferencesStore& preferences) {
  const QString raw = preferences.stringValue(QStringLiteral("zr.pref.output.metadata")).value_or(QString());
  if (raw == QLatin1String("keep_color")) return zendrel::MetadataPolicy::keepColor;
  if (raw == QLatin1String("keep_copyright")) return zendrel::MetadataPolicy::keepCopyright;
  if (raw == QLatin1String("keep_all")) return zendrel::MetadataPolicy::keepAll;
  // An absent or unrecognised value ends here too, so metadata is kept only on an explicit choice.
  return zendrel::MetadataPolicy::stripAll;
}

bool WatchJobSettings::storedPreserveDates(const PreferencesStore& preferences) {
  return preferences.boolValue(QStringLiteral("zr.pref.output.preserveDates")).value_or(true);
}

std::optional<std::uint32_t> WatchJobSettings::threadBudget(const PreferencesStore& preferences) {
  const qint64 stored = preferences.intValue(QStringLiteral("zr.pref.adv.threadBudget")).value_or(0);
  if (stored < 1) return std::nullopt;
  constexpr qint64 largest = std::numeric_limits<std::uint32_t>::max();
  // Clamped before the narrowing cast: a stored 2^40 gives 4294967295, where the cast alone would
  // give 0.
  return static_cast<std::uint32_t>(std::min(stored, largest));
}

}  // namespace zendrel::app
