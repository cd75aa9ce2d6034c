#pragma once
// Where a window's batches write: the output a request's choice resolves to, and the output folder the window keeps
// open for its batches. One per window; its batches resolve through it, on the UI thread.
//
// Rules a reader might get wrong:
// - A folder choice reuses the open folder while it is still the chosen one and still there; otherwise the folder is
//   opened anew, and one that cannot be used falls back to a "-min" copy beside each source, with one error line
//   and a notice for the window. Every resolution clears the notice first.
// - The open folder is ended only when no batch writes into it: while the window runs a batch, a resolution that
//   opens another folder leaves the first one to that batch.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "output/output_choice.h"
#include "platform/bookmarks/bookmark_store.h"

namespace zendrel::app {

class OutputSettings;

class OutputResolver final : public QObject {
  Q_OBJECT

 public:
  // `settings`: none, no folder can ever be used; `bookmarks`: none, nothing to end; `busy`: whether a batch of the
  // window runs now.
  OutputResolver(OutputSettings* settings, BookmarkStore* bookmarks, std::function<bool()> busy,
                 QObject* parent = nullptr);
  // The open folder is ended.
  ~OutputResolver() override;
  OutputResolver(const OutputResolver&) = delete;
  OutputResolver& operator=(const OutputResolver&) = delete;

  // The folder is set for a folder choice only (and not for its fallback).
  [[nodiscard]] ResolvedOutput resolve(OutputChoice choice);
  // Ends the open folder, unless a batch runs.
  void endAccess();
  [[nodiscard]] bool folderOpen() const { return m_access.has_value(); }

  // "The output folder isn’t available. …" after a fallback; empty otherwise.
  [[nodiscard]] const QString& notice() const { return m_notice; }
  void clearNotice() { setNotice(QString()); }

 signals:
  void noticeChanged();

 private:
  void setNotice(const QString& notice);
  void stop();

  OutputSettings* m_settings;
  BookmarkStore* m_bookmarks;
  std::function<bool()> m_busy;
  std::optional<FolderAccess> m_access;
  QString m_notice;
};

}  // namespace zendrel::app
