/*
 * Turns the list of watched folders into one JSON data value in the preferences and back. Loading
 * fetches the stored bytes and hands them to decode, which parses the array and has decodeFolder
 * check and convert its elements in turn; the first bad element discards the whole list. Saving
 * builds the text with encode and replaces the stored value. No state is kept between calls: the
 * caller owns both the list and the preferences store.
 */
#include "watch/watch_folder_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

namespace {

bool isHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Only the plain 8-4-4-4-12 form, in either letter case; QUuid alone would also take braces.
std::optional<QUuid> strictUuid(const QString& text) {
  if (text.size() != 36) return std::nullopt;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at 8, 8+1+4 = 13, 18 and 23.
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? text.at(i) != QLatin1Char('-') : !isHexDigit(text.at(i))) return std::nullopt;
  }
  const QUuid id = QUuid::fromString(text);
  // A null id is both fromString's sign of failure and the honest value of the all-zero text, so
  // the text itself tells the two apart.
  if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) return std::nullopt;
  return id;
}

std::optional<WatchedFolder> decodeFolder(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const QJsonValue id = object.value(QLatin1String("id"));
  const QJsonValue bookmark = object.value(QLatin1String("bookmark"));
  const QJsonValue displayPath = object.value(QLatin1String("displayPath"));
  const QJsonValue profileName = object.value(QLatin1String("profileName"));
  const QJsonValue output = object.value(QLatin1String("output"));
  const QJsonValue isEnabled = object.value(QLatin1String("isEnabled"));
  // Types are checked before converting, because toString() on a number gives an empty string and
  // toBool() on a string gives false. A missing member reads as undefined and fails here too.
  if (!id.isString() || !bookmark.isString() || !displayPath.isString() || !profileName.isString() ||
      !output.isString() || !isEnabled.isBool())
    return std::nullopt;
  const auto uuid = strictUuid(id.toString());
  const auto bytes = PreferencesStore::decodeBase64(bookmark.toString());
  const auto mode = watchOutputModeFromRawValue(output.toString());
  if (!uuid || !bytes || !mode) return std::nullopt;
  // Any text is taken as the path it spells, unless it is the stored form of a path that is not text.
  FilePath path = FilePath::fromStoredForm(displayPath.toString());
  if (path.isEmpty()) path = FilePath::fromText(displayPath.toString());
  return WatchedFolder{*uuid, *bytes, path, profileName.toString(), *mode, isEnabled.toBool()};
}

// A JSON string literal with the quotes, escaped as the JSON writer escapes.
QByteArray jsonString(const QString& text) {
  // QJsonDocument holds only an array or object at the top, so the text travels in a one-element
  // array whose brackets are cut off: ["a"] is 5 bytes, and mid(1, 3) leaves "a" with its quotes.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

}  // namespace

QList<WatchedFolder> WatchFolderStore::load(const PreferencesStore& store) {
  const std::optional<QByteArray> bytes = store.dataValue(key);
  if (!bytes) return {};
  return decode(*bytes).value_or(QList<WatchedFolder>{});
}

void WatchFolderStore::save(PreferencesStore& store, const QList<WatchedFolder>& folders) {
  store.setData(key, encode(folders));
}

QByteArray WatchFolderStore::encode(const QList<WatchedFolder>& folders) {
  // Written by hand so that the members keep their documented order.
  QByteArray json = "[";
  for (const WatchedFolder& folder : folders) {
    // A size above 1 means an object already follows the opening bracket.
    if (json.size() > 1) json += ',';
    json += "{\"id\":" + jsonString(folder.id.toString(QUuid::WithoutBraces).toUpper());
    // The Base64 alphabet has no character that JSON escapes, so plain quotes are enough here.
    json += ",\"bookmark\":\"" + folder.bookmark.toBase64() + '"';
    json += ",\"displayPath\":" + jsonString(folder.displayPath.storedForm());
    json += ",\"profileName\":" + jsonString(folder.profileName);
    json += ",\"output\":" + jsonString(watchOutputModeRawValue(folder.output));
    json += folder.isEnabled ? ",\"isEnabled\":true}" : ",\"isEnabled\":false}";
  }
  json += ']';
  return json;
}

std::optional<QList<WatchedFolder>> WatchFolderStore::decode(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // A top-level object parses without error, hence the separate array check.
  if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
  QList<WatchedFolder> folders;
  for (const QJsonValue& value : document.array()) {
    auto folder = decodeFolder(value);
    if (!folder) return std::nullopt;
    folders.append(std::move(*folder));
  }
  return folders;
}

}  // namespace zendrel::app
