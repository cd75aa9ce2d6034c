#include "platform/display/software_scene.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtGlobal>

#include <array>

namespace zendrel::app {

bool isSoftwareRasterizer(QByteArrayView renderer) {
  // Mesa's rasterizers (llvmpipe, softpipe, the old swrast and OpenSWR) and the one Windows gives a guest or
  // a machine without a driver (under WSL).
  static constexpr std::array<QByteArrayView, 5> names{"llvmpipe", "softpipe", "Software Rasterizer", "SWR",
                                                       "Basic Render Driver"};
  for (const QByteArrayView name : names) {
    if (renderer.contains(name)) return true;
  }
  return false;
}

bool sceneIsBestDrawnInSoftware() {
  if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
    return false;
  }
  QOpenGLContext context;
  if (!context.create()) return true;
  // A context that cannot be asked its renderer says nothing against it: Qt's own choice stands.
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
  const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  const bool software = renderer != nullptr && isSoftwareRasterizer(QByteArrayView(renderer));
  context.doneCurrent();
  return software;
}

}  // namespace zendrel::app
