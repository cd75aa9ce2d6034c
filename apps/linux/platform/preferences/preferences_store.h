#pragma once
// The program's preferences: one JSON object in $XDG_CONFIG_HOME/Zendrel/preferences.json whose values keep their
// JSON types (bool, number, string, array of strings, data as {"$data": "<padded standard base64>"}).
//
// The file is a user's file and may be edited by hand. Rules a reader would get wrong:
// - A value of another type than asked reads as missing (nullopt), never as a conversion: a string "true" is not a
//   bool, 1.5 is not an int, an array holding a number is not a string list.
// - The file is read once, at construction; later writes replace the whole file atomically from memory. A file that
//   does not parse (or whose top level is not an object) is renamed aside to "preferences.json.damaged-<unix
//   seconds>" before the first write, so nothing the user had is destroyed; the program's own store sets it aside
//   at start (setAsideDamagedFile) so that the user can be told where it went. Keys this program does not know are
//   kept as they were.
// - Main thread only.

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace zendrel::app {

class PreferencesStore : public QObject {
  Q_OBJECT

 public:
  explicit PreferencesStore(QString filePath, QObject* parent = nullptr);

  // $XDG_CONFIG_HOME/Zendrel/preferences.json when XDG_CONFIG_HOME is set and absolute, else
  // <home>/.config/Zendrel/preferences.json.
  static QString defaultFilePath();

  [[nodiscard]] QString filePath() const { return m_filePath; }

  // When the file read at construction was damaged: renames it aside now and returns the name it was kept as (the
  // store runs on defaults; the next write makes a new file). Empty when the file was not damaged or is already
  // aside, and when it could not be renamed (then no write replaces it either).
  QString setAsideDamagedFile();

  [[nodiscard]] bool contains(const QString& key) const;
  [[nodiscard]] std::optional<bool> boolValue(const QString& key) const;
  // A JSON number with no fraction that fits in 64 bits.
  [[nodiscard]] std::optional<qint64> intValue(const QString& key) const;
  // Any JSON number.
  [[nodiscard]] std::optional<double> doubleValue(const QString& key) const;
  [[nodiscard]] std::optional<QString> stringValue(const QString& key) const;
  // An array whose every element is a string.
  [[nodiscard]] std::optional<QStringList> stringListValue(const QString& key) const;
  // An object whose only key is "$data", holding strict padded standard Base64.
  [[nodiscard]] std::optional<QByteArray> dataValue(const QString& key) const;
  // An object of data values by text key; nullopt when any of its values is not a data value.
  [[nodiscard]] std::optional<QMap<QString, QByteArray>> dataMapValue(const QString& key) const;

  // Each write updates memory and then rewrites the file; false when the file could not be written (the value is
  // still kept for this run). valueChanged follows every write that changed the stored value.
  bool setBool(const QString& key, bool value);
  bool setInt(const QString& key, qint64 value);
  // Non-finite numbers have no JSON form: refused (false, nothing stored).
  bool setDouble(const QString& key, double value);
  bool setString(const QString& key, const QString& value);
  bool setStringList(const QString& key, const QStringList& value);
  bool setData(const QString& key, const QByteArray& value);
  bool setDataMap(const QString& key, const QMap<QString, QByteArray>& value);
  bool remove(const QString& key);

  // Strict padded standard Base64 (RFC 4648 section 4, no line breaks, canonical trailing bits); nullopt otherwise.
  static std::optional<QByteArray> decodeBase64(const QString& text);

 signals:
  void valueChanged(const QString& key);

 private:
  void load();
  bool store(const QString& key, const QJsonValue& value);
  bool writeFile();
  // Renames the damaged file to its damaged-copy name; the new path, or empty when that failed.
  QString moveDamagedAside();

  QString m_filePath;
  QJsonObject m_values;
  // The file on disk exists but could not be read as an object: it is moved aside before the next write.
  bool m_damaged = false;
};

}  // namespace zendrel::app
