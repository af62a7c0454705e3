// Why a value of the parameter file was not taken, in the user's language and in the log's.
#include "zujsonconvert.h"

#include <QCoreApplication>

namespace zuconv {

namespace {

struct Reason {
    const char* key; // translation key
    const char* log; // the log's text
};

// By Refusal::Why; %1 and %2 are the range's ends, %1 alone a pinned member's value.
const Reason kReasons[] = {
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalMissing"), "not in the file" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotObject"), "not an object of members" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotText"), "not a text" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotDigits"), "not a text of decimal digits" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotNumber"), "not a number" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotWhole"), "not a whole number" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotArray"), "not a list of numbers" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalOutOfRange"), "outside %1 to %2" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotFloat"), "not a number a float holds" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotPinned"), "not %1" },
    { QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalTooLong"), "more than %1 digits" },
};

} // namespace

QString shortValueText(const QJsonValue& value)
{
    const int longest = 40;
    const QString text = valueText(value.isString() ? QJsonValue(value.toString().left(longest + 1)) : value);
    return text.size() > longest ? text.left(longest - 1) + QChar(0x2026) : text;
}

QString refusalText(const Refusal& r, bool translated)
{
    const Reason& reason = kReasons[qMin(int(r.why), int(sizeof kReasons / sizeof kReasons[0]) - 1)];
    QString why = translated ? QCoreApplication::translate("ZuParaPageKit", reason.key) : QLatin1String(reason.log);
    if (r.why == Refusal::OutOfRange && why.contains(QLatin1String("%2")))
        why = why.arg(r.lo).arg(r.hi);
    else if ((r.why == Refusal::NotPinned || r.why == Refusal::TooLong) && why.contains(QLatin1String("%1")))
        why = why.arg(r.lo);
    if (r.value.isUndefined()) return QStringLiteral("%1: %2").arg(r.path, why);
    // A text between quotes, any other JSON value as it is written.
    const QString value
        = r.value.isString() ? QStringLiteral("\"%1\"").arg(shortValueText(r.value)) : shortValueText(r.value);
    return QStringLiteral("%1 %2: %3").arg(r.path, value, why);
}

QString refusalsText(const QList<Refusal>& refusals, bool translated)
{
    QStringList texts;
    for (const Refusal& r : refusals)
        texts << refusalText(r, translated);
    return texts.join(QStringLiteral(", ")).replace(QLatin1Char(';'), QLatin1Char(','));
}

void refuseWrongType(const QJsonObject& root, const QString& name, QList<Refusal>* refusals)
{
    const QJsonValue v = root.value(name);
    if (refusals && !v.isUndefined() && !v.isObject()) refusals->append({ name, v, Refusal::NotObject });
}

} // namespace zuconv
