#pragma once
// "First that fits": of several renderings of one text, from the fullest to the shortest, the first whose one-line
// width fits the space offered, else the last (a text is never cut; the shortest one overflows instead).

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <span>

namespace zendrel::app {

// The index of the first width <= available; the last index when none fits; -1 for no candidates.
int firstThatFits(std::span<const qreal> widths, qreal available);

}  // namespace zendrel::app

class ChipFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ChipFit(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE int firstThatFits(const QList<qreal>& widths, qreal available) const {
    return zendrel::app::firstThatFits(widths, available);
  }

  // The output chip's four renderings, each a list of texts (the head first): destination, metadata and "dates"
  // (only while dates are kept); destination and metadata; the short destination and metadata; the short
  // destination alone.
  Q_INVOKABLE QVariantList outputCandidates(const QString& destination, const QString& shortDestination,
                                            const QString& metadata, bool keepsDates) const;
};
