#pragma once
// Names built at run time for tables that keep a const char* (widget object names, config
// paths, log texts).
#include <QByteArray>

// A copy of name that lives as long as the program; the same text gives the same pointer.
// Callable from any thread.
const char* zuInternName(const QByteArray& name);
