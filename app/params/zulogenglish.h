#pragma once
// The operation log is English whatever the window shows: the English translation, loaded on
// its own beside the one the window shows, renders the log's texts (ZuText::logged).
#include <QString>

// Loads the English translation (an empty path or a failed load: none; the log then keeps the
// keys). True when loaded.
bool zuSetLogEnglish(const QString& qmPath);
// The English text of key, whatever the window shows.
QString zuLogText(const char* context, const char* key);
