#include "shell/dialog_pickers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QQuickWindow>
#include <QWindow>

#include "platform/files/file_entry.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "shell/app_delegate.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app {

namespace {

// Waits for one dialog's end and answers once; owns the dialog.
class DialogSession : public QObject {
 public:
  DialogSession(QFileDialog* dialog, QObject* context, std::function<void(QFileDialog*, bool)> answer)
      : m_dialog(dialog), m_context(context), m_hasContext(context != nullptr), m_answer(std::move(answer)) {
    connect(dialog, &QDialog::finished, this, [this](int result) { finish(result == QDialog::Accepted); });
    // The caller went away: the dialog goes with it, unanswered.
    if (context) {
      connect(context, &QObject::destroyed, this, [this] {
        m_answer = nullptr;
        finish(false);
      });
    }
  }

  ~DialogSession() override { delete m_dialog.data(); }

 private:
  void finish(bool accepted) {
    // Hidden before the answer, which may open the next dialog (one folder after another).
    if (m_dialog) m_dialog->hide();
    auto answer = std::exchange(m_answer, nullptr);
    if (answer && m_dialog && (m_context || !m_hasContext)) answer(m_dialog, accepted);
    deleteLater();
  }

  QPointer<QFileDialog> m_dialog;
  QPointer<QObject> m_context;
  bool m_hasContext;
  std::function<void(QFileDialog*, bool)> m_answer;
};

QColor token(const VellPalette& palette, const char* name) { return palette.property(name).value<QColor>(); }

QString filesWarningTitle() {
  //: The open panel's warning about chosen files it cannot open; why, for each file, follows on lines of its own.
  return QCoreApplication::translate("Zendrel", "These files cannot be opened from here:");
}

QString folderWarningTitle() {
  //: The folder chooser's warning about a chosen folder it cannot pass on; why follows on a line of its own.
  return QCoreApplication::translate("Zendrel", "This folder cannot be chosen from here:");
}

// A chooser whose choice is read exactly: one it cannot pass on exactly is refused with a warning, never taken for
// another file. Qt's own dialog stays open for another choice; a desktop chooser has closed by then, and nothing is
// answered.
class ExactChoiceDialog : public QFileDialog {
 public:
  explicit ExactChoiceDialog(bool folders) : m_folders(folders) {}

  [[nodiscard]] const QList<FilePath>& chosen() const { return m_chosen; }

  void accept() override {
    DialogPickers::Choice choice = DialogPickers::readChoice(selectedUrls(), m_folders);
    if (choice.unusable.isEmpty()) {
      m_chosen = std::move(choice.paths);
      // A folder read by its bytes exists as chosen; Qt's own check looks it up by its text, which for a name that
      // is not text finds nothing and holds the dialog in a warning of its own.
      if (m_folders) {
        QDialog::accept();
      } else {
        QFileDialog::accept();
      }
      return;
    }
    // A desktop chooser leaves this dialog unshown (Qt marks it so): there is nothing to stay open.
    const bool chooserClosed = testAttribute(Qt::WA_DontShowOnScreen);
    const QString title = m_folders ? folderWarningTitle() : filesWarningTitle();
    auto* box =
        new QMessageBox(QMessageBox::Warning, QString(), title, QMessageBox::Ok, chooserClosed ? nullptr : this);
    box->setObjectName(QStringLiteral("unusableChoices"));
    box->setInformativeText(choice.unusable.join(QLatin1Char('\n')));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(chooserClosed ? Qt::ApplicationModal : Qt::WindowModal);
    box->open();
    if (chooserClosed) reject();
  }

 private:
  bool m_folders;
  QList<FilePath> m_chosen;
};

}  // namespace

QPalette DialogPickers::widgetPalette(const VellPalette& p) {
  QPalette palette;
  const QColor text = token(p, "text");
  const QColor faint = token(p, "faint");
  const QColor control = token(p, "control");
  const QColor border = token(p, "border");
  palette.setColor(QPalette::Window, p.bg());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, control);
  palette.setColor(QPalette::AlternateBase, token(p, "control2"));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::PlaceholderText, faint);
  palette.setColor(QPalette::Button, token(p, "toolbar"));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, p.accentText());
  palette.setColor(QPalette::Highlight, token(p, "accent"));
  palette.setColor(QPalette::HighlightedText, p.accentText());
  palette.setColor(QPalette::Link, token(p, "accent"));
  palette.setColor(QPalette::ToolTipBase, token(p, "menu"));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::Light, control.lighter(115));
  palette.setColor(QPalette::Midlight, control);
  palette.setColor(QPalette::Mid, border);
  palette.setColor(QPalette::Dark, border.darker(130));
  palette.setColor(QPalette::Shadow, border.darker(200));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, faint);
  }
  return palette;
}

DialogPickers::DialogPickers(std::function<QQuickWindow*()> hostWindow, const VellAppearance& appearance)
    : m_hostWindow(std::move(hostWindow)), m_appearance(appearance) {}

QString DialogPickers::imageNameFilter() {
  QStringList lower;
  QStringList upper;
  for (const QString& extension : acceptedExtensions()) {
    lower.append(QStringLiteral("*.") + extension);
    upper.append(QStringLiteral("*.") + extension.toUpper());
  }
  return QCoreApplication::translate("Zendrel", "Images") + QStringLiteral(" (") +
         (lower + upper).join(QLatin1Char(' ')) + QLatin1Char(')');
}

void DialogPickers::show(QFileDialog* dialog, QObject* context, std::function<void(QFileDialog*, bool)> answer) {
  new DialogSession(dialog, context, std::move(answer));
  // Qt's own dialog draws with the widget palette: it takes the program's, so a dark window never opens a bright
  // dialog. A desktop chooser draws itself and ignores it.
  dialog->setPalette(widgetPalette(*m_appearance.palette()));
  QQuickWindow* host = m_hostWindow ? m_hostWindow() : nullptr;
  if (host) {
    // A dialog without a parent widget belongs to the window it is transient for; the native choosers are placed
    // over that window too.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(host);
    dialog->setWindowModality(Qt::WindowModal);
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
  }
  dialog->show();
}

DialogPickers::Choice DialogPickers::readChoice(const QList<QUrl>& chosen, bool folders) {
  Choice choice;
  for (const QUrl& url : chosen) {
    const std::optional<QByteArray> path = files::localPathOfUrl(url);
    if (!path) {
      choice.unusable << AppDelegate::notAFileText({url.toString()});
      continue;
    }
    if (const std::optional<QByteArray> meant = files::chosenPath(*path)) {
      choice.paths << FilePath(*meant);
      continue;
    }
    const QString shown = QFile::decodeName(files::nameOf(*path));
    if (folders) {
      //: The folder chooser refuses a chosen folder. %1 is its name as the chooser showed it.
      choice.unusable << QCoreApplication::translate(
                             "Zendrel",
                             "“%1”: the name is not valid UTF-8, and the folder chooser passes it on spelt like "
                             "another folder's beside it. Rename one of the two.")
                             .arg(shown);
    } else {
      //: The open panel refuses a chosen file. %1 is its name as the file chooser showed it.
      choice.unusable << QCoreApplication::translate(
                             "Zendrel",
                             "“%1”: the name is not valid UTF-8, and the file chooser passes it on spelt like another "
                             "file's. Drop the file on the window instead, or rename it.")
                             .arg(shown);
    }
  }
  if (!choice.unusable.isEmpty()) choice.paths.clear();
  return choice;
}

void DialogPickers::openImages(QObject* context, std::function<void(QList<FilePath>)> done) {
  auto* dialog = new ExactChoiceDialog(false);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  //: The open panel's confirm button
  dialog->setLabelText(QFileDialog::Accept, QCoreApplication::translate("Zendrel", "Compress"));
  dialog->setNameFilter(imageNameFilter());
  show(dialog, context, [done = std::move(done), dialog](QFileDialog*, bool accepted) {
    done(accepted ? dialog->chosen() : QList<FilePath>());
  });
}

void DialogPickers::chooseFolder(const FolderRequest& request, QObject* context,
                                 std::function<void(std::optional<FilePath>)> done) {
  auto* dialog = new ExactChoiceDialog(true);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  dialog->setOption(QFileDialog::ReadOnly, !request.canCreateFolders);
  const QString title = request.title.isEmpty() ? request.message : request.title;
  if (!title.isEmpty()) dialog->setWindowTitle(title);
  if (!request.prompt.isEmpty()) dialog->setLabelText(QFileDialog::Accept, request.prompt);
  if (files::isDirectory(request.startFolder)) dialog->setDirectoryUrl(request.startFolder.url());
  show(dialog, context, [done = std::move(done), dialog](QFileDialog*, bool accepted) {
    const QList<FilePath> chosen = accepted ? dialog->chosen() : QList<FilePath>();
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
      done(std::nullopt);
    else
      done(chosen.constFirst().cleaned());
  });
}

}  // namespace zendrel::app
