#pragma once
// The texts and tones of one results row, from the row's fields as the list model carries them. A row "grew" when
// its source had bytes and the result is larger; otherwise it shows its saving, even at 0 bytes before ("−0%").
// Byte counts arrive already formatted (the shared byte formatter), so the texts here only assemble them.
// Every placeholder is filled in one pass, so a file name containing "%1" stays as it is.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zendrel::app {

// The row states, in the list model's order.
enum class RowStatus { Queued, Compressing, Done, Skipped, Error, Cancelled };

bool rowGrew(double bytesBefore, double bytesAfter);

}  // namespace zendrel::app

class FileRowText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit FileRowText(QObject* parent = nullptr) : QObject(parent) {}

  // The grey line under the name: the winner's caption when done, "already minimal" when skipped, else nothing.
  Q_INVOKABLE QString toolText(int status, const QString& caption) const;
  // "Tool: " and the raw winner (trimmed); nothing for an empty winner or "original".
  Q_INVOKABLE QString toolHelp(const QString& winner) const;
  Q_INVOKABLE bool grew(double bytesBefore, double bytesAfter) const;
  // "+150%" when the file grew, else "−63%" (minus sign U+2212).
  Q_INVOKABLE QString percentText(double bytesBefore, double bytesAfter, int percentSaved, int percentGrown) const;
  // The palette token of that text: "subtext" when grown, "savings" from 45% saved, else "goodDot".
  Q_INVOKABLE QString percentToken(double bytesBefore, double bytesAfter, int percentSaved) const;
  Q_INVOKABLE QString errorText(const QString& errorMessage) const;
  Q_INVOKABLE QString cancelName(const QString& displayName) const;
  // The sentence a screen reader speaks for the row.
  Q_INVOKABLE QString spokenText(int status, const QString& displayName, const QString& formatLabel,
                                 const QString& bytesBeforeText, const QString& bytesAfterText, double bytesBefore,
                                 double bytesAfter, int percentSaved, int percentGrown, const QString& caption,
                                 const QString& errorMessage) const;

 private:
  QString unknownError() const;
};
