import QtQuick

// Holds a Shape only while it is in a window. Qt 6.4's software renderer of shapes keeps the address of a shape's
// scene-graph node after the node is gone (as it goes whenever its item leaves the window: a menu, a sheet or a
// popup that closes); when the item comes back and its new node lands at the same address, that node is taken for
// the old one and written as if it held the old one's paths, and the program crashes. A shape made anew each time
// it enters a window never meets that.
Loader {
    active: Window.window !== null
}
