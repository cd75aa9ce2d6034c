/*
 * Keeps preferences as one JSON object in memory, read from disk by the constructor and written
 * back whole after a change. The typed getters answer nullopt when the key is missing or holds
 * another kind of value. The setters end in store(), which updates memory, then writes the file,
 * then emits valueChanged. JSON has no byte type, so bytes travel as an object whose single
 * "$data" key holds base64 text. Content that cannot be read or parsed sets m_damaged, and the
 * next write renames that file aside before a new one takes its place.
 */
#include "platform/preferences/preferences_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "platform/files/user_folders.h"

namespace zendrel::app {

namespace {

// The name falls under the "org.zendrel.*" filter rules, which leave the warnings logged here
// visible.
Q_LOGGING_CATEGORY(lcPreferences, "org.zendrel.Zendrel.preferences")

const QString kDataKey = QStringLiteral("$data");

// '=' is not accepted here: decodeBase64() takes the padding off the end first, so one met earlier
// makes the text invalid.
bool isBase64Character(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/';
}

// An object whose only key is "$data" is a data value, whatever that key holds.
bool isDataObject(const QJsonObject& object) { return object.size() == 1 && object.contains(kDataKey); }

std::optional<QByteArray> dataFromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  if (!isDataObject(object) || !object.value(kDataKey).isString()) return std::nullopt;
  return PreferencesStore::decodeBase64(object.value(kDataKey).toString());
}

// toBase64() pads its output and leaves the unused bits zero, which is the one form decodeBase64()
// accepts, so stored bytes read back unchanged.
QJsonObject dataToJson(const QByteArray& value) { return {{kDataKey, QString::fromLatin1(value.toBase64())}}; }

}  // namespace

PreferencesStore::PreferencesStore(QString filePath, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)) {
  load();
}

QString PreferencesStore::defaultFilePath() {
  // Without any home folder, the process's own idea of one (Qt's, "/" at worst) keeps the program running.
  const QString base = files::configHome().value_or(QDir::homePath() + QStringLiteral("/.config"));
  // Cleaning matters when the home folder is "/": "//.config/Zendrel/preferences.json" becomes
  // "/.config/Zendrel/preferences.json".
  return QDir::cleanPath(base + QStringLiteral("/Zendrel/preferences.json"));
}

void PreferencesStore::load() {
  // Opened without blocking and read only when it is a regular file: a FIFO (or a device) at this path would
  // otherwise hold the program before it even prints its help.
  const QByteArray path = QFile::encodeName(m_filePath);
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // No file yet is the normal first start: the values stay empty and nothing is marked damaged.
  if (fd < 0 && errno == ENOENT) return;
  QFile file;
  struct stat info {};
  // The order matters: fstat() needs a valid descriptor, and QFile takes it over only once it is
  // known to be a regular file.
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    // After a successful open QFile closes the descriptor itself; before that it is still ours to
    // close.
    if (fd >= 0 && !file.isOpen()) ::close(fd);
    // Treated as damaged: moving it aside keeps its content, and the program runs on defaults.
    qCWarning(lcPreferences) << "cannot read" << m_filePath << "as a preferences file";
    m_damaged = true;
    return;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  // Valid JSON with another root, such as an array, counts as damaged too, and so does an empty
  // file.
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qCWarning(lcPreferences) << "damaged preferences file" << m_filePath << error.errorString();
    m_damaged = true;
    return;
  }
  m_values = document.object();
}

// Strict decoding: text that is not exactly what toBase64() would produce gives nullopt, while
// empty text gives an empty array. "QR==" passes the length and alphabet checks and decodes to the
// byte 0x41, but is refused at the end because 0x41 encodes as "QQ==".
std::optional<QByteArray> PreferencesStore::decodeBase64(const QString& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  qsizetype padding = 0;
  while (padding < 2 && padding < text.size() && text.at(text.size() - 1 - padding) == u'=') ++padding;
  // At most two '=' were counted as padding, so "====" fails here on its first character. Checking
  // before toLatin1() also keeps out characters that Latin-1 cannot hold.
  for (qsizetype i = 0; i < text.size() - padding; ++i) {
    if (!isBase64Character(text.at(i))) return std::nullopt;
  }
  const QByteArray latin = text.toLatin1();
  auto decoded =
      QByteArray::fromBase64Encoding(latin, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return std::nullopt;
  // Only the canonical form: unused trailing bits must be zero ("QR==" is not "QQ==").
  if (decoded.decoded.toBase64() != latin) return std::nullopt;
  return decoded.decoded;
}

bool PreferencesStore::contains(const QString& key) const { return m_values.contains(key); }

std::optional<bool> PreferencesStore::boolValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  if (!value.isBool()) return std::nullopt;
  return value.toBool();
}

std::optional<qint64> PreferencesStore::intValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // JSON has a single number type, so 3.0 passes as the integer 3 while 2.5 is refused.
  if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
  // toInteger answers its default when the number does not fit; two different defaults tell that apart from a
  // stored value equal to one of them.
  const qint64 first = value.toInteger(0);
  const qint64 second = value.toInteger(1);
  // A stored 1 answers 1 both times, whereas 1e300 answers 0 and then 1 and is refused.
  if (first != second) return std::nullopt;
  return first;
}

// Whole numbers qualify as well: a value stored by setInt() can be read here as a double.
std::optional<double> PreferencesStore::doubleValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  if (!value.isDouble()) return std::nullopt;
  return value.toDouble();
}

std::optional<QString> PreferencesStore::stringValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

std::optional<QStringList> PreferencesStore::stringListValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  if (!value.isArray()) return std::nullopt;
  QStringList list;
  for (const QJsonValue element : value.toArray()) {
    // One element of another type rejects the whole list, so a caller never gets a shortened one;
    // an empty array gives an empty list.
    if (!element.isString()) return std::nullopt;
    list.append(element.toString());
  }
  return list;
}

std::optional<QByteArray> PreferencesStore::dataValue(const QString& key) const {
  return dataFromJson(m_values.value(key));
}

std::optional<QMap<QString, QByteArray>> PreferencesStore::dataMapValue(const QString& key) const {
  const QJsonValue value = m_values.value(key);
  // A data value is an object too, but not a dictionary.
  if (!value.isObject() || isDataObject(value.toObject())) return std::nullopt;
  QMap<QString, QByteArray> map;
  const QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    auto data = dataFromJson(it.value());
    // All or nothing, as for string lists. An empty object gets past the check above and gives an
    // empty map.
    if (!data) return std::nullopt;
    map.insert(it.key(), *data);
  }
  return map;
}

bool PreferencesStore::setBool(const QString& key, bool value) { return store(key, QJsonValue(value)); }

bool PreferencesStore::setInt(const QString& key, qint64 value) { return store(key, QJsonValue(value)); }

bool PreferencesStore::setDouble(const QString& key, double value) {
  // JSON cannot express infinity or NaN, so these are refused before memory, file or listeners are
  // touched.
  if (!std::isfinite(value)) return false;
  return store(key, QJsonValue(value));
}

bool PreferencesStore::setString(const QString& key, const QString& value) { return store(key, QJsonValue(value)); }

bool PreferencesStore::setStringList(const QString& key, const QStringList& value) {
  return store(key, QJsonArray::fromStringList(value));
}

bool PreferencesStore::setData(const QString& key, const QByteArray& value) { return store(key, dataToJson(value)); }

bool PreferencesStore::setDataMap(const QString& key, const QMap<QString, QByteArray>& value) {
  QJsonObject object;
  for (auto it = value.begin(); it != value.end(); ++it) object.insert(it.key(), dataToJson(it.value()));
  return store(key, object);
}

bool PreferencesStore::remove(const QString& key) {
  // Removing a key that is not there counts as success, without a write or a signal.
  if (!m_values.contains(key)) return true;
  m_values.remove(key);
  const bool written = writeFile();
  // Emitted even when the write failed, because the value in memory is already gone; only the
  // return value tells about the disk.
  emit valueChanged(key);
  return written;
}

bool PreferencesStore::store(const QString& key, const QJsonValue& value) {
  const auto existing = m_values.constFind(key);
  // An equal value causes no write and no signal. While m_damaged is set it still goes on to
  // writeFile(), so a rename that failed before is tried again.
  if (existing != m_values.constEnd() && *existing == value && !m_damaged) return true;
  m_values.insert(key, value);
  const bool written = writeFile();
  emit valueChanged(key);
  return written;
}

QString PreferencesStore::moveDamagedAside() {
  const QString aside = m_filePath + QStringLiteral(".damaged-") + QString::number(QDateTime::currentSecsSinceEpoch());
  // QFile::rename() does not replace an existing target, so a second move within the same second
  // fails and the file stays where it is. Callers recognise failure by the empty string, and
  // m_damaged then remains set.
  if (!QFile::rename(m_filePath, aside)) {
    qCWarning(lcPreferences) << "cannot move the damaged preferences file aside to" << aside;
    return QString();
  }
  m_damaged = false;
  return aside;
}

QString PreferencesStore::setAsideDamagedFile() {
  // An empty answer means that nothing was moved: no damage, no file at the path any more, or a
  // failed rename.
  if (!m_damaged || !QFile::exists(m_filePath)) return QString();
  return moveDamagedAside();
}

bool PreferencesStore::writeFile() {
  const QFileInfo info(m_filePath);
  if (!QDir().mkpath(info.absolutePath())) {
    qCWarning(lcPreferences) << "cannot create" << info.absolutePath();
    return false;
  }
  // Never write over what could not be moved aside.
  if (m_damaged && QFile::exists(m_filePath) && moveDamagedAside().isEmpty()) return false;
  // Also clears the mark when the damaged file has disappeared in the meantime and there was
  // nothing to move.
  m_damaged = false;
  // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure halfway
  // leaves the previous file whole.
  QSaveFile file(m_filePath);
  if (!file.open(QIODevice::WriteOnly)) {
    qCWarning(lcPreferences) << "cannot write" << m_filePath << file.errorString();
    return false;
  }
  // The result needs no check here: QSaveFile remembers a write error and commit() then fails.
  file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
  if (!file.commit()) {
    qCWarning(lcPreferences) << "cannot write" << m_filePath << file.errorString();
    return false;
  }
  return true;
}

}  // namespace zendrel::app
