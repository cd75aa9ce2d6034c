/*
 * Maps each metadata choice to its stored text, its engine policy and its translated texts.
 * Writing goes through rawValue() and reading through metadataPrefFromRawValue(), which searches
 * the same strings, so the two directions stay in step. The switches have no default branch; the
 * return after each one catches a number outside the enum. For the stored text and the policy that
 * fallback is the choice that strips everything, for the display texts an empty string.
 */
#include "output/metadata_pref.h"

#include <QCoreApplication>

namespace zendrel::app {

// This order is also the order of the choices offered to QML. A new value has to be added here
// too, or its stored text would not be recognised when read back.
QList<MetadataPref> allMetadataPrefs() {
  return {MetadataPref::StripAll, MetadataPref::KeepColor, MetadataPref::KeepCopyright, MetadataPref::KeepAll};
}

// These strings are kept in the user's preferences. Changing one makes a stored choice unreadable,
// and OutputSettings then falls back to StripAll.
QString rawValue(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll: return QStringLiteral("strip_all");
    case MetadataPref::KeepColor: return QStringLiteral("keep_color");
    case MetadataPref::KeepCopyright: return QStringLiteral("keep_copyright");
    case MetadataPref::KeepAll: return QStringLiteral("keep_all");
  }
  return QStringLiteral("strip_all");
}

std::optional<MetadataPref> metadataPrefFromRawValue(const QString& text) {
  for (MetadataPref value : allMetadataPrefs()) {
    // The comparison is exact and case-sensitive: "keep_all" is found, while "Keep_All" and an
    // empty text give nullopt.
    if (rawValue(value) == text) return value;
  }
  return std::nullopt;
}

// The enums are matched by name rather than cast, so neither depends on the numeric order of the
// other.
zendrel::MetadataPolicy metadataPolicy(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll: return zendrel::MetadataPolicy::stripAll;
    case MetadataPref::KeepColor: return zendrel::MetadataPolicy::keepColor;
    case MetadataPref::KeepCopyright: return zendrel::MetadataPolicy::keepCopyright;
    case MetadataPref::KeepAll: return zendrel::MetadataPolicy::keepAll;
  }
  return zendrel::MetadataPolicy::stripAll;
}

QString title(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll: return QCoreApplication::translate("Zendrel", "Remove location and camera data");
    case MetadataPref::KeepColor: return QCoreApplication::translate("Zendrel", "Keep only the color profile");
    case MetadataPref::KeepCopyright: return QCoreApplication::translate("Zendrel", "Keep copyright");
    case MetadataPref::KeepAll: return QCoreApplication::translate("Zendrel", "Keep everything");
  }
  return {};
}

QString detail(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll: return QCoreApplication::translate("Zendrel", "Recommended for publishing");
    case MetadataPref::KeepColor: return QCoreApplication::translate("Zendrel", "Colors stay the same");
    case MetadataPref::KeepCopyright: return QCoreApplication::translate("Zendrel", "Author and rights");
    case MetadataPref::KeepAll: return QCoreApplication::translate("Zendrel", "For archiving photos");
  }
  return {};
}

// Worded as a result rather than an instruction, since it stands between the destination and the
// dates in the full output summary.
QString summary(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll: return QCoreApplication::translate("Zendrel", "Location and camera data removed");
    case MetadataPref::KeepColor: return QCoreApplication::translate("Zendrel", "Color profile kept");
    case MetadataPref::KeepCopyright: return QCoreApplication::translate("Zendrel", "Copyright kept");
    case MetadataPref::KeepAll: return QCoreApplication::translate("Zendrel", "All metadata kept");
  }
  return {};
}

QString chipText(MetadataPref value) {
  switch (value) {
    case MetadataPref::StripAll:
      //: Short label on the output chip: location and camera data are removed
      return QCoreApplication::translate("Zendrel", "no GPS");
    case MetadataPref::KeepColor: return QCoreApplication::translate("Zendrel", "color only");
    case MetadataPref::KeepCopyright: return QCoreApplication::translate("Zendrel", "copyright kept");
    case MetadataPref::KeepAll: return QCoreApplication::translate("Zendrel", "all metadata");
  }
  return {};
}

}  // namespace zendrel::app
