#include "mainwindow/chip_fit.h"

namespace zendrel::app {

int firstThatFits(std::span<const qreal> widths, qreal available) {
  for (size_t i = 0; i < widths.size(); ++i) {
    if (widths[i] <= available) return static_cast<int>(i);
  }
  return static_cast<int>(widths.size()) - 1;
}

}  // namespace zendrel::app
