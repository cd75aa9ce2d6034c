/*
 * Turns an output choice into a destination and holds at most one folder access between calls.
 * resolve() tries the held access first, then asks the settings for a new one, and otherwise
 * answers KeepCopy with a notice. endAccess() and the destructor both release through stop(), but
 * only endAccess() asks m_busy first.
 */
#include "batch/output_resolver.h"

#include <QCoreApplication>

#include <utility>

#include "output/output_settings.h"
#include "platform/files/file_ops.h"
#include "platform/logging/log.h"

namespace zendrel::app {

OutputResolver::OutputResolver(OutputSettings* settings, BookmarkStore* bookmarks, std::function<bool()> busy,
                               QObject* parent)
    : QObject(parent), m_settings(settings), m_bookmarks(bookmarks), m_busy(std::move(busy)) {}

OutputResolver::~OutputResolver() { stop(); }

ResolvedOutput OutputResolver::resolve(OutputChoice choice) {
  clearNotice();
  if (choice != OutputChoice::Folder) return {choice, std::nullopt};

  const std::optional<FilePath> stored = m_settings ? m_settings->folderPath() : std::nullopt;
  // Both paths are compared cleaned, so another spelling of the same folder still reuses the
  // access; a folder deleted meanwhile does not pass.
  if (m_access && stored && m_access->path.cleaned() == stored->cleaned() && files::itemExists(m_access->path))
    return {OutputChoice::Folder, m_access->path};

  endAccess();
  if (m_settings) {
    if (std::optional<FolderAccess> access = m_settings->beginFolderAccess()) {
      m_access = access;
      return {OutputChoice::Folder, access->path};
    }
  }
  qCCritical(zrIngest, "carpeta de salida no disponible: se guarda una copia -min");
  setNotice(QCoreApplication::translate(
      "Zendrel", "The output folder isn’t available. Saving a copy next to each original instead."));
  return {OutputChoice::KeepCopy, std::nullopt};
}

void OutputResolver::endAccess() {
  if (m_busy && m_busy()) return;
  stop();
}

void OutputResolver::stop() {
  if (!m_access) return;
  if (m_bookmarks) m_bookmarks->stopAccess(*m_access);
  m_access.reset();
}

void OutputResolver::setNotice(const QString& notice) {
  // An unchanged notice emits nothing, so clearing an empty one is silent.
  if (notice == m_notice) return;
  m_notice = notice;
  emit noticeChanged();
}

}  // namespace zendrel::app
