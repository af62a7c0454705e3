/*
 * Switches the export macro: building with ZUKVSETTINGS_LIBRARY defined exports symbols, every
 * other includer imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZUKVSETTINGS_LIBRARY)
#define ZUKVSETTINGS_EXPORT Q_DECL_EXPORT
#else
#define ZUKVSETTINGS_EXPORT Q_DECL_IMPORT
#endif
