#pragma once
// The production Pickers: Qt's file dialog. Where the platform theme offers the desktop's own chooser (the desktop
// portal's, which dialog_theme picks at start when the session's portal answers, or GTK's under a GTK theme) the
// dialog is that chooser; everywhere else it is Qt's own widget dialog. Both choose several files at once (Shift
// extends the selection, Ctrl adds to it), which Qt Quick's own file dialog cannot in this Qt.
//
// Qt's own dialog takes the program's palette (light or dark) as it opens. A dialog is window-modal over the host
// window when one is open, application-modal otherwise. Answers arrive after
// the user closes the dialog; nothing arrives when the caller's context was destroyed first (the dialog closes with
// it). A folder request without a title shows its message as the dialog's title: neither the portal nor Qt's dialog
// has a place for a message, and the title is what every chooser shows.
//
// Chosen files and folders are read from their URLs, which the desktop portal's chooser fills with URIs that keep
// every byte of a name. Qt's own dialog and GTK's hand a name over as text: one that is not valid UTF-8 arrives spelt
// with U+FFFD, which is another name. Such a choice is read against what its folder holds (file_entry.h's
// chosenPath()): the one entry the chooser can have listed under that text is the one chosen; a choice that reads as
// two entries is refused with a warning naming it, never taken for the other; Qt's own dialog then stays open for
// another choice.

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "seams/pickers.h"

class QFileDialog;
class QPalette;
class VellPalette;
class QQuickWindow;
class VellAppearance;

namespace zendrel::app {

class DialogPickers final : public Pickers {
 public:
  // Qt's own dialog draws in `appearance`'s palette of the moment.
  DialogPickers(std::function<QQuickWindow*()> hostWindow, const VellAppearance& appearance);

  void openImages(QObject* context, std::function<void(QList<FilePath>)> done) override;
  void chooseFolder(const FolderRequest& request, QObject* context,
                    std::function<void(std::optional<FilePath>)> done) override;

  // The name filter of the open panel: the image and SVG types the program reads, in both letter cases.
  [[nodiscard]] static QString imageNameFilter();
  // What a chooser's `chosen` URLs name: the files or folders meant, or why some of them cannot be taken, a line for
  // each (then nothing is taken).
  struct Choice {
    QList<FilePath> paths;
    QStringList unusable;
  };
  [[nodiscard]] static Choice readChoice(const QList<QUrl>& chosen, bool folders);
  // The widget palette of Qt's own dialog in the program's palette `p`.
  [[nodiscard]] static QPalette widgetPalette(const VellPalette& p);

 private:
  void show(QFileDialog* dialog, QObject* context, std::function<void(QFileDialog*, bool)> answer);

  std::function<QQuickWindow*()> m_hostWindow;
  const VellAppearance& m_appearance;
};

}  // namespace zendrel::app
