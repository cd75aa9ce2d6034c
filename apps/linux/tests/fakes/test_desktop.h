#pragma once
// The desktop the application's tests run beside, whatever the machine has: none. The session bus the environment
// names (a developer's desktop, a CI runner's) is shut out, so that no file manager, portal, tray, notification
// daemon or settings portal on it answers a test, and none is started for it; and the Qt settings a user may have in
// the environment (a platform theme, a style, a scale) are dropped, so that the dialogs are Qt's own widgets and the
// windows are laid out as everywhere else.
//
// Tests that need a bus bring their own: a PrivateBus, or dbus-run-session with ZENDREL_TEST_SESSION_BUS=1, whose
// bus is kept. Child processes inherit all of this.

namespace zendrel::app::testing {

// Before the application object is built (it reads the environment then).
void shutOutTheDesktop();

}  // namespace zendrel::app::testing
