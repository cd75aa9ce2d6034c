#pragma once
// Where the window's scene is drawn. Qt Quick draws through OpenGL; where the only OpenGL to be had is a software
// rasterizer (a virtual machine without a graphics card, a remote session, a virtual X server), every frame is
// the whole window rasterized on the processor's cores, beside the batch's own work. Qt Quick's own software
// renderer redraws only what changed (a turning spinner repaints its own few pixels), so it is the one used there.

#include <QByteArrayView>

namespace zendrel::app {

// Whether an OpenGL renderer's name (GL_RENDERER) is that of a rasterizer that runs on the processor.
[[nodiscard]] bool isSoftwareRasterizer(QByteArrayView renderer);

// Whether the scene is best drawn by Qt Quick's software renderer on this display: no OpenGL at all, or a software
// rasterizer's (false when OpenGL cannot be asked which it is). Asks OpenGL once, so it wants the application object
// and no window yet. A backend the user chose (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is theirs: false then.
[[nodiscard]] bool sceneIsBestDrawnInSoftware();

}  // namespace zendrel::app
