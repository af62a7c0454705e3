// Why a value of the parameter file was not taken, as keys: in the user's language and in the
// log's.
#include "zujsonconvert.h"
#include "zutext.h"

namespace zuconv {

namespace {

// By Refusal::Why (translation keys); %1 and %2 are the range's ends, %1 alone a pinned member's
// value.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalMissing"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotObject"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotText"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotDigits"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotNumber"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotWhole"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotArray"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalOutOfRange"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotFloat"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalNotPinned"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgFileRefusalTooLong"),
};

// Why r was refused, as keys.
ZuText refusalKeyed(const Refusal& r)
{
    const int last = int(sizeof kReasons / sizeof kReasons[0]) - 1;
    ZuText why = ZuText::key("ZuParaPageKit", kReasons[qMin(int(r.why), last)]).argsWhereMarked();
    if (r.why == Refusal::OutOfRange)
        why.arg(ZuText::plain(QString::number(r.lo))).arg(ZuText::plain(QString::number(r.hi)));
    else if (r.why == Refusal::NotPinned || r.why == Refusal::TooLong)
        why.arg(ZuText::plain(QString::number(r.lo)));
    if (r.value.isUndefined()) return ZuText::plain(QStringLiteral("%1: %2")).arg(ZuText::plain(r.path)).arg(why);
    // A text between quotes, any other JSON value as it is written.
    const QString value
        = r.value.isString() ? QStringLiteral("\"%1\"").arg(shortValueText(r.value)) : shortValueText(r.value);
    return ZuText::plain(QStringLiteral("%1 %2: %3")).arg(ZuText::plain(r.path)).arg(ZuText::plain(value)).arg(why);
}

} // namespace

QString shortValueText(const QJsonValue& value)
{
    const int longest = 40;
    const QString text = valueText(value.isString() ? QJsonValue(value.toString().left(longest + 1)) : value);
    return text.size() > longest ? text.left(longest - 1) + QChar(0x2026) : text;
}

QString refusalText(const Refusal& r, bool translated)
{
    const ZuText text = refusalKeyed(r);
    return translated ? text.shown() : text.logged();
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
