/*
 * Turns motor test points from web replies or spreadsheet rows into records and keeps them in two
 * indexes. A record is filled by readJson or parseRow and goes back to its defaults when a
 * required value cannot be converted. The list's loadJson empties both indexes, reads the elements
 * in order and hands each record to addModelInfo, which stores one copy by id and another in the
 * group of its key.
 */
#include "zumotormodelinfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace {

// A JSON null counts as missing, so a required member set to null fails the record.
bool present(const QJsonObject& obj, const QString& name)
{
    return obj.contains(name) && !obj.value(name).isNull();
}

} // namespace

void ZuMotorModelInfo::reset()
{
    *this = ZuMotorModelInfo();
}

bool ZuMotorModelInfo::readJson(const QJsonObject& obj)
{
    const auto fail = [this] {
        reset();
        return false;
    };
    const QString kId = QStringLiteral("id"), kModel = QStringLiteral("model"), kProp = QStringLiteral("propeller"),
                  kV = QStringLiteral("v"), kUs = QStringLiteral("us"), kAcc = QStringLiteral("accelerator"),
                  kPw = QStringLiteral("pw"), kG = QStringLiteral("g"), kEsc = QStringLiteral("esc");
    if (!present(obj, kId)) return fail();
    id = obj.value(kId).toInt(0);
    if (!present(obj, kModel)) return fail();
    model = obj.value(kModel).toString();
    if (!present(obj, kProp)) return fail();
    propeller = obj.value(kProp).toString();
    bool ok = false;
    if (!present(obj, kV)) return fail();
    // toString gives an empty text for a JSON number, so 22.2 fails here while "22.2" is accepted.
    voltage = obj.value(kV).toString().toFloat(&ok);
    if (!ok) return fail();
    // Optional range: "1000-2000" gives 1000 and 2000. Without exactly two parts both limits are
    // 0, and a part that is no number reads as 0 instead of failing.
    if (present(obj, kUs)) {
        pwmMin = 0;
        pwmMax = 0;
        const QStringList parts = obj.value(kUs).toString().split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (parts.size() == 2) {
            pwmMin = parts.at(0).toUInt(nullptr, 10);
            pwmMax = parts.at(1).toUInt(nullptr, 10);
        }
    }
    if (!present(obj, kAcc)) return fail();
    throttle = obj.value(kAcc).toString().toFloat(&ok);
    if (!ok) return fail();
    if (obj.contains(kPw)) pw = obj.value(kPw).toString().toUInt(nullptr, 10);
    if (!present(obj, kG)) return fail();
    thrust = obj.value(kG).toString().toInt(&ok, 10);
    if (!ok) return fail();
    if (present(obj, kEsc)) esc = obj.value(kEsc).toString();
    return true;
}

bool ZuMotorModelInfo::parseRow(const QString& line, const QString& separator)
{
    if (separator.isEmpty()) return false;
    const QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 7) return false;
    const auto fail = [this] {
        reset();
        return false;
    };
    // A record reused for successive rows numbers them from 0, since id starts at -1; a failed
    // conversion sets it back to -1.
    ++id;
    model = parts.at(0);
    propeller = parts.at(1);
    bool ok = false;
    voltage = parts.at(2).toFloat(&ok);
    if (!ok) return fail();
    pwmMin = 0;
    pwmMax = 0;
    // Cells are read by fixed position: 4 is the throttle, 5 the PWM range, 6 the thrust; cell 3
    // is skipped.
    const QStringList pwm = parts.at(5).split(QLatin1Char('-'), Qt::KeepEmptyParts);
    if (pwm.size() == 2) {
        pwmMin = pwm.at(0).toUInt(&ok, 10);
        if (!ok) return fail();
        pwmMax = pwm.at(1).toUInt(&ok, 10);
        if (!ok) return fail();
    }
    throttle = parts.at(4).toFloat(&ok);
    if (!ok) return fail();
    thrust = parts.at(6).toInt(&ok, 10);
    if (!ok) return fail();
    return true;
}

QString ZuMotorModelInfo::groupKey() const
{
    return QStringLiteral("%1_%2_%3").arg(model, propeller, QString::number(voltage, 'f', 1));
}

ZuMotorModelFileInfoList::~ZuMotorModelFileInfoList()
{
    clear();
}

void ZuMotorModelFileInfoList::clear()
{
    // The map holds owning pointers, so the groups are deleted before the pointers are dropped.
    qDeleteAll(m_byKey);
    m_byKey.clear();
    m_byId.clear();
    m_count = 0;
}

void ZuMotorModelFileInfoList::addModelInfo(const ZuMotorModelInfo& info)
{
    // A repeated id replaces the record here, while the group keeps both points.
    m_byId.insert(info.id, info);
    const QString key = info.groupKey();
    auto it = m_byKey.find(key);
    if (it == m_byKey.end()) it = m_byKey.insert(key, new ZuMotorModelGroup);
    it.value()->append(info);
}

bool ZuMotorModelFileInfoList::loadJson(const QJsonObject& obj)
{
    clear();
    const QString kCount = QStringLiteral("count");
    if (!present(obj, kCount)) return false;
    // count() later returns this stated number, which is not compared with the array's length.
    m_count = obj.value(kCount).toInt(0);
    if (m_count <= 0) return false;
    const QJsonValue result = obj.value(QStringLiteral("result"));
    if (!result.isArray()) return false;
    for (const QJsonValue& element : result.toArray()) {
        ZuMotorModelInfo info;
        if (!info.readJson(element.toObject())) return false;
        addModelInfo(info);
    }
    return true;
}

bool ZuMotorModelFileInfoList::modelInfoById(int id, ZuMotorModelInfo& out) const
{
    const auto it = m_byId.constFind(id);
    if (it == m_byId.constEnd()) return false;
    out = it.value();
    return true;
}

const ZuMotorModelGroup* ZuMotorModelFileInfoList::groupByKey(const QString& key) const
{
    return m_byKey.value(key, nullptr);
}
