#pragma once
// Registers the pictures of the widget library and of the main window (":/images/..."); call once
// after the application object exists and before the first window is shown.
void kvInitMainWindowResources();
