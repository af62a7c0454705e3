/*
 * Exports the link classes when building the library, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZUKVBASECTRL_LIBRARY)
#define ZUKVBASECTRL_EXPORT Q_DECL_EXPORT
#else
#define ZUKVBASECTRL_EXPORT Q_DECL_IMPORT
#endif
