#pragma once
// The texts of the summary bar under the results, from the model's totals (sums over finished rows, carried as
// doubles). The list "grew" when it had bytes before and has more after; then the bar shows the growth with "+",
// otherwise the saving with the minus sign U+2212 (also "−0%" for a list with nothing finished).

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

class SummaryText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit SummaryText(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE bool grew(double totalBefore, double totalAfter) const;
  Q_INVOKABLE QString caption(double totalBefore, double totalAfter) const;
  Q_INVOKABLE QString percentText(double totalBefore, double totalAfter, int grownPercent, int displayedPercent) const;
  // The byte count the bar shows beside the percentage: the growth, else the bytes saved (0 when none).
  Q_INVOKABLE double bytesDelta(double totalBefore, double totalAfter) const;
  // "+" before the growth; nothing before a saving.
  Q_INVOKABLE QString bytesPrefix(double totalBefore, double totalAfter) const;
  Q_INVOKABLE QString countText(int doneCount, int rowCount) const;
  Q_INVOKABLE QString clearHelp(bool isRunning) const;
  Q_INVOKABLE QString revealHelp(int revealFolderCount) const;
  // The sentence a screen reader speaks for the bar; deltaText is the formatted bytesDelta.
  Q_INVOKABLE QString spokenText(double totalBefore, double totalAfter, int totalPercent, int grownPercent,
                                 const QString& deltaText, int doneCount, int rowCount) const;
};
