/*
 * Picks the fullest text that fits a width and lists the output chip's texts from fullest to
 * shortest, the order the picking relies on.
 */
#include "mainwindow/chip_fit.h"
#include <QCoreApplication>

#include <QStringList>

namespace zendrel::app {

int firstThatFits(std::span<const qreal> widths, qreal available) {
  for (size_t i = 0; i < widths.size(); ++i) {
    if (widths[i] <= available) return static_cast<int>(i);
  }
  // Cast before subtracting, so an empty list gives 0 - 1 = -1 in signed arithmetic.
  return static_cast<int>(widths.size()) - 1;
}

}  // namespace zendrel::app

QVariantList ChipFit::outputCandidates(const QString& destination, const QString& shortDestination,
                                       const QString& metadata, bool keepsDates) const {
  QStringList fullest{destination, metadata};
  //: Output chip part shown while files keep their original dates.
  if (keepsDates) fullest << QCoreApplication::translate("Zendrel", "dates");
  // There are four entries even without dates; the first two are then equal, so an index keeps its
  // meaning.
  return {fullest, QStringList{destination, metadata}, QStringList{shortDestination, metadata},
          QStringList{shortDestination}};
}
