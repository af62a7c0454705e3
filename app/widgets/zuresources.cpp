/*
 * Registers the compiled widgets resources; the macro must stay outside any namespace.
 */
#include "zuresources.h"

#include <QtGlobal>

void kvInitWidgetResources()
{
    Q_INIT_RESOURCE(widgets);
}
