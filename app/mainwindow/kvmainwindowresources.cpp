#include "kvmainwindowresources.h"

#include "zuresources.h"

#include <QtGlobal>

void kvInitMainWindowResources()
{
    kvInitWidgetResources();
    Q_INIT_RESOURCE(mainwindow);
}
