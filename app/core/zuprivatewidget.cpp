/*
 * Shared services for pages: language switching, a copy of a firmware version, group painting, and
 * ranges read from XML. Range data moves one way: kvConfigPage finds a page's element, readSpinCfg
 * or readDoubleSpinCfg fills a cfg from a child element, an apply method puts it on a spin box,
 * and checkRange or clampToRange then holds values to that box's limits. Once applied, the box
 * itself is where the limits live. The helpers that take a widget accept null and then do nothing
 * or leave the value as it is. The file and page hooks are defaults that report success.
 */
#include "zuprivatewidget.h"

#include "zuversion.h"

#include "zucontrols.h"
#include "zukeldroinstance.h"
#include "zuspinbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QSpinBox>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <limits>

// This default and the three after it leave the object alone and return true, so a handler with
// nothing to store or load can rely on them.
bool IDomFileHandler::reservedDomOp(QJsonObject&, bool)
{
    return true;
}

bool IDomFileHandler::saveParaToFile(QJsonObject&)
{
    return true;
}

bool IDomFileHandler::reservedDomOp2(QJsonObject&)
{
    return true;
}

bool IDomFileHandler::loadParaFromFile(QJsonObject, bool)
{
    return true;
}

ZUPrivateWidget::ZUPrivateWidget(QWidget* parent, MsgLooper* looper)
    : QWidget(parent, Qt::WindowFlags())
    , m_looper(looper)
{
    setStyleSheet(QString::fromUtf8("font-family:微软雅黑;font:10pt;"));
}

ZUPrivateWidget::~ZUPrivateWidget() = default;

// Empty here: a page that shows translated text overrides it, and switchLanguage calls it once the
// new translation is installed.
void ZUPrivateWidget::retranslate() { }

// Forwards to the handler's default, as the next three do, so a page's override has a base version
// to call first, as GNCVerInfoPageForm::saveParaToFile does.
bool ZUPrivateWidget::reservedDomOp(QJsonObject& jsonNode, bool flag)
{
    return IDomFileHandler::reservedDomOp(jsonNode, flag);
}

bool ZUPrivateWidget::saveParaToFile(QJsonObject& jsonNode)
{
    return IDomFileHandler::saveParaToFile(jsonNode);
}

bool ZUPrivateWidget::reservedDomOp2(QJsonObject& jsonNode)
{
    return IDomFileHandler::reservedDomOp2(jsonNode);
}

bool ZUPrivateWidget::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    return IDomFileHandler::loadParaFromFile(json, bRealLoad);
}

bool ZUPrivateWidget::reservedPageOp(bool)
{
    return true;
}

bool ZUPrivateWidget::loadVersionInfo(const QJsonObject&, bool, bool)
{
    return true;
}

void ZUPrivateWidget::updateGNCVerType() { }

void ZUPrivateWidget::setTranslator(QTranslator* translator, const QMap<QString, QString>* languageFiles)
{
    // Both pointers are kept and read again at each language switch, so they must outlive the
    // page. With a null translator switchLanguage returns false; with a null map no path is found,
    // with the same result.
    m_translator = translator;
    m_languageFiles = languageFiles;
}

tVer ZUPrivateWidget::gncVer() const
{
    tVer ver;
    // Copied as raw bytes here and in setGNCVer, so tVer must stay trivially copyable and no
    // larger than the VersionBytes of m_gncVer.
    std::memcpy(&ver, m_gncVer, sizeof ver);
    return ver;
}

// Changes this page's copy only; the program-wide version is set separately through
// ZuKeldroInstance::setGNCVer.
void ZUPrivateWidget::setGNCVer(const tVer& ver)
{
    std::memcpy(m_gncVer, &ver, sizeof ver);
}

bool ZUPrivateWidget::isGNCVerAtLeast(tdu1 major, tdu1 minor, tdu1 patch) const
{
    return zuversion::atLeast(gncVer(), major, minor, patch);
}

bool ZUPrivateWidget::isGNCModel4Or5(tdu1 versionType)
{
    return zuversion::isModel4Or5(versionType);
}

bool ZUPrivateWidget::isHILGNC(tdu1 versionType)
{
    return zuversion::isHIL(versionType);
}

bool ZUPrivateWidget::isGNCModel5(tdu1 versionType)
{
    return zuversion::isModel5(versionType);
}

QString ZUPrivateWidget::vehicleTypeSuffix(PROTOCOL_TYPE vehicleType)
{
    // The name table is asked only for flight controllers; any other type gives a null string.
    return isFlightController(vehicleType) ? QString(QLatin1String(vehicleNames(vehicleType).suffix)) : QString();
}

void ZUPrivateWidget::addOverRangedParaInfo(bool overRanged, const QString& info)
{
    // Takes the flag checkRange sets, so callers can pass it on untested: a value in range or an
    // empty text adds nothing.
    if (overRanged && !info.isEmpty()) ZuKeldroInstance::instance()->addOverRangedParaInfo(info);
}

void ZUPrivateWidget::paintGroupState(QWidget* widget, bool ok)
{
    if (!widget) return;
    // Without this a plain child widget does not paint its palette background, and the colour set
    // below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    const QColor color = ok ? QColor(255, 255, 255, 255) : QColor(255, 140, 80, 200);
    palette.setBrush(QPalette::All, widget->backgroundRole(), QBrush(color, Qt::SolidPattern));
    widget->setPalette(palette);
}

void ZUPrivateWidget::updateGroupState(QWidget* widget, bool& state, bool ok)
{
    // Only good-to-good is skipped. With state true, ok false paints and stores false; a second
    // false paints again; a following true paints white once, and further trues return here.
    if (ok == state && ok) return;
    state = ok;
    paintGroupState(widget, ok);
}

void ZUPrivateWidget::onActionChineseTriggered()
{
    switchLanguage(QStringLiteral("zh_CN"));
}

void ZUPrivateWidget::onActionEnglishTriggered()
{
    switchLanguage(QStringLiteral("en_US"));
}

bool ZUPrivateWidget::switchLanguage(const QString& code)
{
    if (!m_translator) return false;
    const QString path = m_languageFiles ? m_languageFiles->value(code) : QString();
    // QTranslator::load empties the translator before it tries: try a scratch one first.
    QTranslator scratch;
    if (path.isEmpty() || !scratch.load(path) || !m_translator->load(path)) {
        qWarning("Translation for %s not loaded", qPrintable(code));
        return false;
    }
    // The code is recorded only after the file has loaded, so a failed switch keeps the old one.
    // retranslate runs last because its lookups need the new texts in place.
    m_language = code;
    QCoreApplication::installTranslator(m_translator);
    retranslate();
    return true;
}

QDomElement ZUPrivateWidget::kvConfigPage(const QString& pageName, const QString& file)
{
    // Each call opens and parses the file anew, so fetch the page's element once and read its
    // fields from it. A relative name, like the default, is resolved against the process's working
    // directory.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return QDomElement();
    QDomDocument doc;
    if (!doc.setContent(&in)) return QDomElement();
    return doc.documentElement().firstChildElement(pageName);
}

void ZUPrivateWidget::parseDoubleSpinCfg(DoubleSpinBoxCfg& cfg, const QDomElement& element)
{
    // A missing or non-numeric attribute reads as 0, and each member is overwritten: an element
    // with no MIN gets a minimum of 0, not the value cfg held before.
    cfg.MAX = float(element.attribute(QStringLiteral("MAX"), QString()).toDouble());
    cfg.MIN = float(element.attribute(QStringLiteral("MIN"), QString()).toDouble());
    cfg.Precision = quint8(element.attribute(QStringLiteral("Precision"), QString()).toInt(nullptr, 10) & 0xFF);
    cfg.SingleStep = float(element.attribute(QStringLiteral("SingleStep"), QString()).toDouble());
}

void ZUPrivateWidget::parseSpinCfg(SpinBoxCfg& cfg, const QDomElement& element)
{
    cfg.MAX = element.attribute(QStringLiteral("MAX"), QString()).toInt(nullptr, 10);
    cfg.MIN = element.attribute(QStringLiteral("MIN"), QString()).toInt(nullptr, 10);
    cfg.SingleStep = element.attribute(QStringLiteral("SingleStep"), QString()).toInt(nullptr, 10);
}

bool ZUPrivateWidget::readDoubleSpinCfg(const QDomNode& group, DoubleSpinBoxCfg& cfg, const QString& name)
{
    // Only direct children of group are searched, and the first one of that name is used.
    const QDomElement field = group.firstChildElement(name);
    if (field.isNull()) return false;
    parseDoubleSpinCfg(cfg, field);
    return true;
}

bool ZUPrivateWidget::readSpinCfg(const QDomNode& group, SpinBoxCfg& cfg, const QString& name)
{
    const QDomElement field = group.firstChildElement(name);
    if (field.isNull()) return false;
    parseSpinCfg(cfg, field);
    return true;
}

void ZUPrivateWidget::applyDoubleSpinCfg(QDoubleSpinBox* box, const DoubleSpinBoxCfg& cfg)
{
    if (!box) return;
    box->setRange(cfg.MIN, cfg.MAX);
    // The box rounds its limits to its decimals, and later checks compare with the rounded ones:
    // MAX 0.126 with Precision 2 acts as 0.13.
    box->setDecimals(cfg.Precision);
    box->setSingleStep(cfg.SingleStep);
}

int ZUPrivateWidget::scaledDecimals(int precision, int scale)
{
    int digits = 0;
    // Counts the whole powers of ten in scale: 100 goes 100, 10, 1 and gives 2 digits, so
    // Precision 3 leaves 1 decimal. A scale below 10 removes none.
    for (int s = scale; s >= 10; s /= 10)
        ++digits;
    return qMax(0, precision - digits);
}

void ZUPrivateWidget::applyScaledDoubleSpinCfg(QDoubleSpinBox* box, const DoubleSpinBoxCfg& cfg, int scale)
{
    if (!box) return;
    box->setRange(double(scale) * double(cfg.MIN), double(scale) * double(cfg.MAX));
    // Multiplied as float on purpose of the result: 100 times 0.1f rounds to 10, where a double
    // product would carry the float's error along as about 10.00000015.
    box->setSingleStep(double(float(scale) * cfg.SingleStep));
    box->setDecimals(scaledDecimals(cfg.Precision, scale));
}

void ZUPrivateWidget::applySpinCfg(QSpinBox* box, const SpinBoxCfg& cfg)
{
    if (!box) return;
    box->setRange(cfg.MIN, cfg.MAX);
    box->setSingleStep(cfg.SingleStep);
}

void ZUPrivateWidget::setRangeLabel(QLabel* label, double min, double max)
{
    if (!label) return;
    // Six significant digits, but whole numbers beyond them in full (an i32 limit is no
    // 2.14748e+09).
    auto text = [](double v) {
        // 2147483647 is whole and at least 1e6, so it prints in full; 1234567.5 is not whole and
        // prints as 1.23457e+06; 0.5 stays 0.5.
        return std::fabs(v) >= 1e6 && v == std::floor(v) && std::fabs(v) < 1e15 ? QString::number(v, 'f', 0)
                                                                                : QString::number(v, 'g', 6);
    };
    label->setText(QStringLiteral("%1~%2").arg(text(min), text(max)));
}

int ZUPrivateWidget::checkRange(QSpinBox* box, int value, bool& overRanged)
{
    // Reset on each call, so the flag speaks for this value alone. A caller checking several
    // fields with one variable must use it before the next call. For a range of 0 to 100, 120
    // returns 100 with the flag set.
    overRanged = false;
    if (!box) return value;
    overRanged = value < box->minimum() || value > box->maximum();
    return qBound(box->minimum(), value, box->maximum());
}

double ZUPrivateWidget::checkRange(QDoubleSpinBox* box, double value, bool& overRanged)
{
    overRanged = false;
    if (!box) return value;
    overRanged = value < box->minimum() || value > box->maximum();
    if (value < box->minimum()) return box->minimum();
    if (value > box->maximum()) return box->maximum();
    return value;
}

namespace {

template <typename T> void clampInteger(T& value, const QSpinBox* box)
{
    if (!box) return;
    // The box's limits are int and may lie outside T. Bounding them to T's own range before the
    // cast stops them from wrapping: a quint8 of 200 under a minimum of 300 becomes 255, not 44.
    const int lo = int(std::numeric_limits<T>::min());
    const int hi = int(std::numeric_limits<T>::max());
    if (int(value) < box->minimum())
        value = T(qBound(lo, box->minimum(), hi));
    else if (int(value) > box->maximum())
        value = T(qBound(lo, box->maximum(), hi));
}

template <typename T> void clampReal(T& value, const QDoubleSpinBox* box)
{
    if (!box) return;
    if (value < box->minimum())
        value = T(box->minimum());
    else if (value > box->maximum())
        value = T(box->maximum());
}

template <typename W> void setShown(W* widget, bool shown)
{
    if (!widget) return;
    // Enabled and visible move together, so showing a widget also enables it. A caller that wants
    // it visible but disabled must disable it afterwards.
    widget->setEnabled(shown);
    widget->setVisible(shown);
}

} // namespace

void ZUPrivateWidget::clampToRange(quint8& value, QSpinBox* box)
{
    clampInteger(value, box);
}

void ZUPrivateWidget::clampToRange(quint16& value, QSpinBox* box)
{
    clampInteger(value, box);
}

void ZUPrivateWidget::clampToRange(float& value, QDoubleSpinBox* box)
{
    clampReal(value, box);
}

void ZUPrivateWidget::clampToRange(double& value, QDoubleSpinBox* box)
{
    clampReal(value, box);
}

void ZUPrivateWidget::hideWidget(ZUSpinBox* widget)
{
    setShown(widget, false);
}

void ZUPrivateWidget::hideWidget(ZUDboubleSpinBox* widget)
{
    setShown(widget, false);
}

void ZUPrivateWidget::hideWidget(QLabel* widget)
{
    setShown(widget, false);
}

void ZUPrivateWidget::hideWidget(ZuComboBox* widget)
{
    setShown(widget, false);
}

void ZUPrivateWidget::showWidget(ZUSpinBox* widget)
{
    setShown(widget, true);
}

void ZUPrivateWidget::showWidget(ZUDboubleSpinBox* widget)
{
    setShown(widget, true);
}

void ZUPrivateWidget::showWidget(QLabel* widget)
{
    setShown(widget, true);
}

void ZUPrivateWidget::showWidget(ZuComboBox* widget)
{
    setShown(widget, true);
}

void ZUPrivateWidget::setComboIndex(int index, QComboBox* box)
{
    // An index of -1 clears the selection. A change of index emits the box's signals as usual.
    if (box) box->setCurrentIndex(index);
}
