#pragma once
// The operation log is English whatever the window shows. Texts made of translation keys are
// rendered with the English translation for the log: inside a ZuLogEnglish scope, zuTranslate
// of the same thread gives the English text instead of the window's.
#include <QString>

// Loads the English translation (an empty path or a failed load: none; the log then keeps the
// keys). True when loaded.
bool zuSetLogEnglish(const QString& qmPath);
// QCoreApplication::translate, or the English text while a ZuLogEnglish lives on this thread.
QString zuTranslate(const char* context, const char* key, int n = -1);
// The English text of key, whatever the window shows.
QString zuLogText(const char* context, const char* key, int n = -1);

class ZuLogEnglish {
public:
    ZuLogEnglish();
    ~ZuLogEnglish();
    ZuLogEnglish(const ZuLogEnglish&) = delete;
    ZuLogEnglish& operator=(const ZuLogEnglish&) = delete;
};
