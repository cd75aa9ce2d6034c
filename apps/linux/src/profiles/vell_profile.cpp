/*
 * Builds the profile list the application offers: three presets derived from the engine's
 * defaults, followed by the stored profiles. Names tie the parts together: they decide which
 * entries are presets, which stored profiles are left out and what a lookup finds. They stay
 * untranslated throughout, and translation happens only when a display name is asked for.
 */
#include "profiles/vell_profile.h"

#include <QCoreApplication>
#include <QVariantMap>

#include "seams/engine_api.h"

namespace zendrel::app {

// One lossy format is enough, GIF included. AVIF settings play no part.
bool profileIsLossy(const zendrel::Profile& profile) {
  const zendrel::FormatSettings& formats = profile.formats;
  return formats.png.lossy || formats.jpeg.lossy || formats.gif.lossy || formats.webp.lossy;
}

namespace {

// Preset ids and name matching both depend on these exact strings, so changing one gives that
// preset a new id.
const QString kLossless = QStringLiteral("Lossless");
const QString kWebLight = QStringLiteral("Web light");
const QString kSocial = QStringLiteral("Social");

// The presets' ids are derived from their names, so they stay the same for the life of the process (and beyond).
QUuid presetId(const QString& name) {
  static const QUuid space(QStringLiteral("{6f1d2a52-3c1e-4d0b-9a57-0d6c3f1e8a21}"));
  return QUuid::createUuidV5(space, name);
}

// Touches PNG, JPEG and WebP only; GIF and the rest keep the engine's defaults.
void setLossy(zendrel::Profile& profile, std::uint16_t colors, float dithering, std::uint8_t jpegQuality,
              std::uint8_t webpQuality) {
  profile.formats.png.lossy = true;
  profile.formats.png.quantize.colors = colors;
  profile.formats.png.quantize.dithering = dithering;
  profile.formats.jpeg.lossy = true;
  profile.formats.jpeg.quality = jpegQuality;
  profile.formats.webp.lossy = true;
  profile.formats.webp.quality = webpQuality;
}

}  // namespace

QList<VellProfile> VellProfile::presets(EngineApi& engine) {
  zendrel::Profile lossless = engine.defaultProfile(kLossless.toStdString());
  zendrel::Profile webLight = engine.defaultProfile(kWebLight.toStdString());
  setLossy(webLight, 256, 1.0f, 82, 80);
  zendrel::Profile social = engine.defaultProfile(kSocial.toStdString());
  setLossy(social, 128, 0.8f, 72, 70);
  return {VellProfile(presetId(kLossless), kLossless, std::move(lossless)),
          VellProfile(presetId(kWebLight), kWebLight, std::move(webLight)),
          VellProfile(presetId(kSocial), kSocial, std::move(social))};
}

QStringList VellProfile::presetNames() { return {kLossless, kWebLight, kSocial}; }

bool VellProfile::isPresetName(const QString& name) { return presetNames().contains(name); }

// The literals are repeated because Qt's translation tools collect texts from literal arguments,
// not from variables. A name that is no preset is returned unchanged.
QString VellProfile::displayName(const QString& name) {
  if (name == kLossless) return QCoreApplication::translate("Zendrel", "Lossless");
  if (name == kWebLight) return QCoreApplication::translate("Zendrel", "Web light");
  if (name == kSocial) return QCoreApplication::translate("Zendrel", "Social");
  return name;
}

QList<VellProfile> buildProfileList(EngineApi& engine) {
  QList<VellProfile> list = VellProfile::presets(engine);
  for (zendrel::Profile& stored : engine.loadProfiles()) {
    // The name is copied out before the profile is moved into the list.
    const QString name = QString::fromStdString(stored.name);
    if (VellProfile::isPresetName(name)) continue;
    // A random id keeps stored profiles of the same name distinct, but it changes with each
    // rebuild, so it must not be kept across one.
    list.append(VellProfile(QUuid::createUuid(), name, std::move(stored)));
  }
  return list;
}

// The first match wins when names repeat, and -1 means none. The comparison is case-sensitive.
int indexOfProfileNamed(const QList<VellProfile>& list, const QString& name) {
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return i;
  }
  return -1;
}

QVariantList profileListForQml(const QList<VellProfile>& list) {
  QVariantList result;
  for (const VellProfile& profile : list) {
    result.append(QVariantMap{{QStringLiteral("id"), profile.id.toString(QUuid::WithoutBraces)},
                              {QStringLiteral("name"), profile.name},
                              {QStringLiteral("displayName"), VellProfile::displayName(profile.name)}});
  }
  return result;
}

}  // namespace zendrel::app
