/*
 * Combines the lossy switches of four format sections into one answer and offers it to QML, where
 * a null object or one of another type fails the cast and gives false.
 */
#include "mainwindow/profile_mode.h"

#include "batch/main_view_model.h"

namespace zendrel::app {

bool profileIsLossy(const zendrel::Profile& profile) {
  const zendrel::FormatSettings& formats = profile.formats;
  return formats.png.lossy || formats.jpeg.lossy || formats.gif.lossy || formats.webp.lossy;
}

}  // namespace zendrel::app

bool ProfileMode::selectedIsLossy(QObject* model) const {
  const auto* main = qobject_cast<zendrel::app::MainViewModel*>(model);
  return main && zendrel::app::profileIsLossy(main->selectedProfile());
}
