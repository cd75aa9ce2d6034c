#pragma once
// The file-manager compression service at /ZendrelDozidu, interface org.zendrel.Zendrel.Services: Compress(as) keeps
// the window's output choice, CompressInPlace(as) overwrites the originals. Each call is answered once the request
// has been handed on (not when the batch ends): the handler answers later, after it walked the request's folders
// off the UI thread, so the bus and the window stay responsive meanwhile. A request with nothing usable fails with
// org.zendrel.Zendrel.Error.NoImages and the handler's message. Entries are absolute paths, or file URIs for names
// that are not valid UTF-8 (a D-Bus string cannot carry them); anything else means nothing to this process and is
// dropped.

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace zendrel::dbus {

class ServicesObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.zendrel.Zendrel.Services")

 public:
  explicit ServicesObject(QObject* parent = nullptr);

  // The handler's answer: the text of the NoImages error when nothing usable was found, else nullopt.
  using Reply = std::function<void(const std::optional<QString>& error)>;
  // Hands the request on and answers through `reply`, exactly once.
  std::function<void(const QList<QUrl>& files, bool overwriteInPlace, Reply reply)> handler;

  // The entries as file URLs, in order: absolute paths, and file URIs with an absolute path; others are left out.
  [[nodiscard]] static QList<QUrl> fileUrls(const QStringList& paths);

 public slots:
  Q_SCRIPTABLE void Compress(const QStringList& paths);
  Q_SCRIPTABLE void CompressInPlace(const QStringList& paths);

 private:
  void dispatch(const QStringList& paths, bool overwriteInPlace);
};

}  // namespace zendrel::dbus
