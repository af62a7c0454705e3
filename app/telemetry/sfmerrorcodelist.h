#pragma once
// Texts of numeric error codes read from "sfmErroCode_<locale>.txt", and a list of active
// codes whose texts join into one line.
#include <QList>
#include <QMap>
#include <QString>

class SFMErrorCodeList {
public:
    enum { LineBuffer = 512 };

    SFMErrorCodeList() = default;
    virtual ~SFMErrorCodeList() = default;

    static QString defaultFileName();
    // An empty name is replaced by defaultFileName() (and handed back). False when the file
    // cannot be opened; earlier entries stay either way.
    bool load(QString& fileName);
    // One line of at most length bytes (a zero byte ends it earlier): the leading decimal
    // code (saturated to the int range) and the trimmed text after the first blank.
    bool parseLine(const char* line, int length);

    QString errorText(int code) const;
    QString activeErrorsText() const;
    void addActiveCode(int code);
    bool removeActiveCode(int code);
    void clearActiveCodes();
    const QList<int>& activeCodes() const { return m_activeCodes; }

private:
    QMap<int, QString> m_codeTexts;
    QList<int> m_activeCodes;
};
