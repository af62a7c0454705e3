#pragma once
// Base widget of every page: the loop it sends through, language and retranslation, the
// firmware-version copy, group painting, and the value ranges read from kvconfig.xml.
#include "idomfilehandler.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QDomElement>
#include <QMap>
#include <QString>
#include <QWidget>

class MsgLooper;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTranslator;
class ZUDboubleSpinBox;
class ZUSpinBox;
class ZuComboBox;

// Range of one decimal field.
struct DoubleSpinBoxCfg {
    float MAX = 0;
    float MIN = 0;
    quint8 Precision = 0;
    float SingleStep = 0;
};

// Range of one integer field.
struct SpinBoxCfg {
    int MAX = 0;
    int MIN = 0;
    int SingleStep = 0;
};

class ZUPrivateWidget : public QWidget, public IDomFileHandler {
    Q_OBJECT

public:
    enum { VersionBytes = 8 };

    ZUPrivateWidget(QWidget* parent, MsgLooper* looper);
    ~ZUPrivateWidget() override;

    virtual void retranslate();
    bool reservedDomOp(QJsonObject& jsonNode, bool flag) override;
    bool saveParaToFile(QJsonObject& jsonNode) override;
    bool reservedDomOp2(QJsonObject& jsonNode) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    virtual bool reservedPageOp(bool flag);
    virtual bool loadVersionInfo(const QJsonObject& versionInfo, bool bRealLoad, bool apply);
    virtual void updateGNCVerType();

    // Shared, not owned: the application's translator and the language-code-to-file map.
    void setTranslator(QTranslator* translator, const QMap<QString, QString>* languageFiles);
    QString language() const { return m_language; }
    void setLanguage(const QString& code) { m_language = code; }
    MsgLooper* looper() const { return m_looper; }
    bool advancedFeature() const { return m_advancedFeature; }
    void setAdvancedFeature(bool on) { m_advancedFeature = on; }
    PROTOCOL_TYPE vehicleType() const { return m_protocolType; }
    void setVehicleType(PROTOCOL_TYPE type) { m_protocolType = type; }
    tVer gncVer() const;
    void setGNCVer(const tVer& ver);

    bool isGNCVerAtLeast(tdu1 major, tdu1 minor, tdu1 patch) const;
    static bool isGNCModel4Or5(tdu1 versionType);
    static bool isHILGNC(tdu1 versionType);
    static bool isGNCModel5(tdu1 versionType);
    static QString vehicleTypeSuffix(PROTOCOL_TYPE vehicleType);
    static void addOverRangedParaInfo(bool overRanged, const QString& info);
    static void paintGroupState(QWidget* widget, bool ok);
    static void updateGroupState(QWidget* widget, bool& state, bool ok);

    // kvconfig.xml: the page's element (null when the file is missing, not XML, or has none).
    static QDomElement kvConfigPage(const QString& pageName, const QString& file = QStringLiteral("kvconfig.xml"));
    static void parseDoubleSpinCfg(DoubleSpinBoxCfg& cfg, const QDomElement& element);
    static void parseSpinCfg(SpinBoxCfg& cfg, const QDomElement& element);
    // False, cfg unchanged, when group has no child element of that name.
    static bool readDoubleSpinCfg(const QDomNode& group, DoubleSpinBoxCfg& cfg, const QString& name);
    static bool readSpinCfg(const QDomNode& group, SpinBoxCfg& cfg, const QString& name);

    static void applyDoubleSpinCfg(QDoubleSpinBox* box, const DoubleSpinBoxCfg& cfg);
    // The box shows the value multiplied by scale: decimals Precision - log10(scale), not below 0.
    static void applyScaledDoubleSpinCfg(QDoubleSpinBox* box, const DoubleSpinBoxCfg& cfg, int scale);
    static int scaledDecimals(int precision, int scale);
    static void applySpinCfg(QSpinBox* box, const SpinBoxCfg& cfg);
    static void setRangeLabel(QLabel* label, double min, double max);

    // The value clamped into the box's range; overRanged tells whether it was outside.
    static int checkRange(QSpinBox* box, int value, bool& overRanged);
    static double checkRange(QDoubleSpinBox* box, double value, bool& overRanged);
    // The box's limits, narrowed to the field's type, replace a value outside them.
    static void clampToRange(quint8& value, QSpinBox* box);
    static void clampToRange(quint16& value, QSpinBox* box);
    static void clampToRange(float& value, QDoubleSpinBox* box);
    static void clampToRange(double& value, QDoubleSpinBox* box);

    static void hideWidget(ZUSpinBox* widget);
    static void hideWidget(ZUDboubleSpinBox* widget);
    static void hideWidget(QLabel* widget);
    static void hideWidget(ZuComboBox* widget);
    static void showWidget(ZUSpinBox* widget);
    static void showWidget(ZUDboubleSpinBox* widget);
    static void showWidget(QLabel* widget);
    static void showWidget(ZuComboBox* widget);
    static void setComboIndex(int index, QComboBox* box);

public slots:
    void onActionChineseTriggered();
    void onActionEnglishTriggered();

protected:
    // Loads the translation of code into the shared translator (only when it loads) and
    // retranslates; false, nothing changed, otherwise.
    bool switchLanguage(const QString& code);

    QTranslator* m_translator = nullptr;
    const QMap<QString, QString>* m_languageFiles = nullptr;
    MsgLooper* m_looper;
    QString m_language;
    bool m_advancedFeature = false;
    PROTOCOL_TYPE m_protocolType = PROTOCOL_NONE;
    uchar m_gncVer[VersionBytes] = { 0xFF, 0, 0, 0, 0, 0, 0, 0 };
};
