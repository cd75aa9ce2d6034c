import QtQuick
import QtQuick.Dialogs

// The folder chooser: exactly one folder.
FolderDialog {}
