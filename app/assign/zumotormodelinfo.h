#pragma once
// Motor test data: one measured point of a motor with a propeller at a supply voltage, and the
// set of such points indexed by id and grouped by motor, propeller and voltage.
#include <QList>
#include <QMap>
#include <QString>

class QJsonObject;

class ZuMotorModelInfo {
public:
    ZuMotorModelInfo() = default;
    ZuMotorModelInfo(const ZuMotorModelInfo&) = default;
    ZuMotorModelInfo& operator=(const ZuMotorModelInfo&) = default;
    virtual ~ZuMotorModelInfo() = default;

    void reset();
    // One element of the web service's "result" array; texts are expected for every member but
    // "id". False resets the record.
    bool readJson(const QJsonObject& obj);
    // One spreadsheet row whose seven cell texts are joined with separator. A wrong part count or
    // an empty separator leaves the record untouched; a failed conversion resets it. Increments id.
    bool parseRow(const QString& line, const QString& separator);
    // "model_propeller_voltage", the voltage with one decimal.
    QString groupKey() const;

    int id = -1;
    QString model;
    QString propeller;
    float voltage = 0.0f;
    quint32 pwmMin = 0;
    quint32 pwmMax = 0;
    float throttle = 0.0f;
    quint32 pw = 0;
    int thrust = 0;
    QString esc;
};

using ZuMotorModelGroup = QList<ZuMotorModelInfo>;

class ZuMotorModelFileInfoList {
public:
    ZuMotorModelFileInfoList() = default;
    virtual ~ZuMotorModelFileInfoList();

    void clear();
    void addModelInfo(const ZuMotorModelInfo& info);
    // Replaces the contents with one web reply; records read before a failing element stay.
    bool loadJson(const QJsonObject& obj);

    int count() const { return m_count; }
    bool modelInfoById(int id, ZuMotorModelInfo& out) const;
    // Owned by the list; valid until the next clear, loadJson or destruction.
    const ZuMotorModelGroup* groupByKey(const QString& key) const;
    int idCount() const { return m_byId.size(); }
    int groupCount() const { return m_byKey.size(); }
    const QMap<QString, ZuMotorModelGroup*>& groups() const { return m_byKey; }

private:
    Q_DISABLE_COPY(ZuMotorModelFileInfoList)

    int m_count = 0;
    QMap<int, ZuMotorModelInfo> m_byId;
    QMap<QString, ZuMotorModelGroup*> m_byKey;
};
