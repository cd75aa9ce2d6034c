#pragma once
// A profile as the application lists it: the engine's Profile with an identity for lists and pickers, and the three
// built-in presets "Lossless", "Web light" and "Social", which are never stored.
//
// Every profile list of the program is built the same way: the presets first, then the stored profiles in file
// order, leaving out a stored profile named exactly like a preset (case-sensitive: "social" stays). Stored entries
// get a fresh id each time a list is built; the presets' ids never change.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include "mirror_types.h"

namespace zendrel::app {

class EngineApi;

// Whether a profile encodes lossily, as the empty state's first pill says it: the lossy switch of the PNG, JPEG,
// GIF or WebP section, whatever those formats' actions are (a format set to be ignored still counts); the AVIF
// section's switch does not count.
[[nodiscard]] bool profileIsLossy(const zendrel::Profile& profile);

struct VellProfile {
  QUuid id;
  QString name;
  zendrel::Profile core;

  VellProfile(QUuid id, QString name, zendrel::Profile core) : id(id), name(std::move(name)), core(std::move(core)) {}

  // The presets, each the engine's default profile for its name with the preset's PNG, JPEG and WebP settings.
  [[nodiscard]] static QList<VellProfile> presets(EngineApi& engine);
  [[nodiscard]] static QStringList presetNames();
  [[nodiscard]] static bool isPresetName(const QString& name);
  // The localised name of a preset; any other name unchanged. Every view showing a profile name goes through it.
  [[nodiscard]] static QString displayName(const QString& name);

  friend bool operator==(const VellProfile& a, const VellProfile& b) {
    return a.id == b.id && a.name == b.name && a.core == b.core;
  }
};

// The presets followed by the stored profiles (loadProfiles reads the profiles file at every call).
[[nodiscard]] QList<VellProfile> buildProfileList(EngineApi& engine);
// The index of the first entry with exactly this name, or -1.
[[nodiscard]] int indexOfProfileNamed(const QList<VellProfile>& list, const QString& name);
// The list for QML: [{id (text without braces), name, displayName}].
[[nodiscard]] QVariantList profileListForQml(const QList<VellProfile>& list);

}  // namespace zendrel::app
