import QtQuick
import QtQuick.Dialogs

// The open panel: several image or SVG files at once, no folders.
FileDialog {
    fileMode: FileDialog.OpenFiles
    //: The open panel's confirm button
    acceptLabel: qsTranslate("Zendrel", "Compress")
    nameFilters: [
        qsTranslate("Zendrel", "Images") + " (*.jpg *.jpeg *.jpe *.png *.gif *.webp *.svg *.avif *.heic *.heif *.jxl *.tif *.tiff *.bmp *.ico"
            + " *.JPG *.JPEG *.JPE *.PNG *.GIF *.WEBP *.SVG *.AVIF *.HEIC *.HEIF *.JXL *.TIF *.TIFF *.BMP *.ICO)"
    ]
}
