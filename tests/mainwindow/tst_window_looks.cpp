// Every page of the three vehicle types as a user sees it: no raw translation key in either
// language, nothing outside the page or cut at the window's minimum size, the bottom bar during
// the automatic download, combo boxes holding values outside their codes, and screenshots of
// each page at the minimum size and at 1400 x 900.
#include "../common/pagesimsupport.h"
#include "downuprig.h"
#include "mainwindowtest.h"
#include "zudownupalltask.h"
#include "zukvmainwindow.h"

#include "basiccfgpageform.h"

#include "telemetrychartpanel.h"
#include "vibanalyzeform.h"
#include "zucontainerkit.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zumsgtipform.h"
#include "zuparafileexchange.h"
#include "zuparapage.h"
#include "zuparapagekit.h"

#include "zuctrllayoutacutorform.h"

#include "kvtest.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <QUdpSocket>
#include <QWindow>

#include <functional>
#include <list>
#include <memory>

namespace {

// A word that is still a translation key.
QStringList keysIn(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("(?:^|\\s)((?:Lab|Btn|Cbx|Gpb|Msg)[A-Z]\\S*)"));
    QStringList found;
    auto it = key.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The texts a widget shows.
QStringList shownTexts(QWidget* w)
{
    QStringList texts;
    if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->text() << e->placeholderText();
    if (auto* e = qobject_cast<QTextEdit*>(w)) texts << e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->isHidden()) texts << list->item(i)->text();
        }
    }
    return texts;
}

QList<QWidget*> visibleWidgets(QWidget* root)
{
    QList<QWidget*> widgets;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->isWindow()) widgets << w;
    }
    return widgets;
}

// Inside a scroll area's viewport a widget may lie outside by design.
bool scrolls(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    }
    return false;
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
        .arg(w->geometry().x())
        .arg(w->geometry().y())
        .arg(w->width())
        .arg(w->height());
}

// The width a combo box draws its current item's text in: its edit field.
int comboTextRoom(QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
}

// A combo box narrower than the text it shows (a value outside its codes among them) or than
// one of its items.
QStringList comboCuts(QComboBox* c)
{
    QStringList cut;
    const int room = comboTextRoom(c);
    QStringList texts { c->currentText() };
    for (int i = 0; i < c->count(); ++i)
        texts << c->itemText(i);
    texts.removeDuplicates();
    for (const QString& text : texts) {
        const int wide = c->fontMetrics().horizontalAdvance(text);
        if (wide > room)
            cut << describe(c)
                    + QStringLiteral(" cuts %1 \"%2\" (%3 wide, room for %4)")
                          .arg(text == c->currentText() ? QStringLiteral("its text") : QStringLiteral("its item"), text)
                          .arg(wide)
                          .arg(room);
    }
    return cut;
}

// The width a line edit draws its text in, inside its frame and margins.
int lineEditTextRoom(QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins margins = e->textMargins();
    // QLineEdit keeps two pixels on each side of its text.
    return contents.width() - margins.left() - margins.right() - 4;
}

// The rectangle a group box draws its title in.
QRect groupTitleRect(QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// Shown children of one parent that cover each other (a layout squeezed below its smallest size
// lays its items over one another).
QStringList overlappingSiblings(const QList<QWidget*>& widgets)
{
    QStringList faults;
    QMap<QWidget*, QList<QWidget*>> byParent;
    for (QWidget* w : widgets) {
        if (w->parentWidget() && w->width() > 1 && w->height() > 1 && !scrolls(w)
            && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            byParent[w->parentWidget()] << w;
    }
    for (const QList<QWidget*>& siblings : byParent) {
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                if (siblings[i]->geometry().intersects(siblings[j]->geometry()))
                    faults << describe(siblings[i]) + QStringLiteral(" covers ") + describe(siblings[j]);
            }
        }
    }
    return faults;
}

// What is cut on screen: a widget outside its parent, a caption narrower than its text (a
// wrapped one lower than its lines), a combo box narrower than one of its items, a picture
// larger than its label.
QStringList cutWidgets(QWidget* root)
{
    QStringList cut;
    QList<QWidget*> widgets = visibleWidgets(root);
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (scrolls(w)) continue;
        QWidget* parent = w->parentWidget();
        if (parent && !parent->rect().contains(w->geometry()))
            cut << describe(w) + QStringLiteral(" outside ") + describe(parent);
        const QSize need = w->minimumSizeHint();
        bool hasText = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QPixmap picture = l->pixmap(Qt::ReturnByValue);
            if (!picture.isNull()
                && (picture.width() > l->contentsRect().width() || picture.height() > l->contentsRect().height()))
                cut << describe(w) + QStringLiteral(" smaller than its picture");
            hasText = !l->text().isEmpty() && !l->wordWrap();
            if (!l->text().isEmpty() && l->wordWrap()
                && (l->heightForWidth(l->width()) > l->height() || need.width() > l->width()))
                cut << describe(w)
                        + QStringLiteral(" cuts its wrapped text (needs %1 high, a word %2 wide)")
                              .arg(l->heightForWidth(l->width()))
                              .arg(need.width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            hasText = !b->text().isEmpty();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            hasText = !g->title().isEmpty();
            // The title's own rectangle holds the title and lies inside the box.
            const QRect title = groupTitleRect(g);
            if (hasText
                && (!g->rect().contains(title) || title.width() < g->fontMetrics().horizontalAdvance(g->title())
                    || title.height() < g->fontMetrics().height()))
                cut << describe(w)
                        + QStringLiteral(" cuts its title (drawn in %1,%2 %3x%4, needs %5x%6)")
                              .arg(title.x())
                              .arg(title.y())
                              .arg(title.width())
                              .arg(title.height())
                              .arg(g->fontMetrics().horizontalAdvance(g->title()))
                              .arg(g->fontMetrics().height());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const int wide = e->fontMetrics().horizontalAdvance(e->displayText());
            const int room = lineEditTextRoom(e);
            if (wide > room)
                cut << describe(w)
                        + QStringLiteral(" cuts its text \"%1\" (%2 wide, room for %3)")
                              .arg(e->displayText())
                              .arg(wide)
                              .arg(room);
        }
        if (hasText && (w->width() < need.width() || w->height() < need.height()))
            cut << describe(w) + QStringLiteral(" cuts its text (needs %1x%2)").arg(need.width()).arg(need.height());
        if (auto* c = qobject_cast<QComboBox*>(w)) cut << comboCuts(c);
    }
    cut << overlappingSiblings(widgets);
    return cut;
}

// A parameter group's own dot, download and upload buttons lie inside its box; a box keeps
// off the window's edges and leaves its frame line showing beside its title.
QStringList groupFaults(QWidget* page)
{
    QStringList faults;
    QList<ZuParaPage*> pages = page->findChildren<ZuParaPage*>();
    if (auto* own = qobject_cast<ZuParaPage*>(page)) pages << own;
    for (ZuParaPage* p : pages) {
        if (!p->kit()) continue;
        for (const ZuParaGroup& g : p->kit()->desc().groups) {
            auto* box = g.box ? p->findChild<QGroupBox*>(QLatin1String(g.box)) : nullptr;
            if (!box || !box->isVisible()) continue;
            for (const char* name : { g.dot, g.download, g.upload }) {
                QWidget* w = name ? p->findChild<QWidget*>(QLatin1String(name)) : nullptr;
                if (w && w->isVisible() && !box->isAncestorOf(w))
                    faults << describe(w) + QStringLiteral(" lies outside its group ") + describe(box);
            }
        }
    }
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (!box->isVisible() || scrolls(box)) continue;
        QWidget* window = box->window();
        const QRect onWindow(box->mapTo(window, QPoint(0, 0)), box->size());
        const int margin = 4;
        if (!window->rect().adjusted(margin, margin, -margin, -margin).contains(onWindow))
            faults << describe(box) + QStringLiteral(" runs to the window's edge");
        if (box->title().isEmpty()) continue;
        const QRect title = groupTitleRect(box);
        if (title.left() < 16 || title.right() > box->width() - 17)
            faults << describe(box) + QStringLiteral(" is hardly wider than its title (%1 wide)").arg(title.width());
    }
    return faults;
}

bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// Unit labels show the symbols in both languages, microseconds as "\u00B5s".
QStringList unitFaults(QWidget* page)
{
    QStringList faults;
    for (QLabel* l : page->findChildren<QLabel*>()) {
        if (!l->isVisible() || !l->objectName().endsWith(QLatin1String("Unit"))) continue;
        if (l->text() == QLatin1String("us") || hasChinese(l->text()))
            faults << describe(l) + QStringLiteral(" shows the unit \"%1\"").arg(l->text());
    }
    return faults;
}

// Rows of grids stacked one over another (the levels of a protection page) line up: each column
// of a shown grid begins where it begins in the others.
QStringList unalignedGrids(QWidget* page)
{
    QStringList faults;
    for (const QStringList& names :
        { QStringList { QStringLiteral("gridLayout_ProtectI"), QStringLiteral("gridLayout_ProtectII"),
              QStringLiteral("gridLayout_ProtectIII") },
            QStringList { QStringLiteral("gridLayout_FwProtectI"), QStringLiteral("gridLayout_FwProtectII"),
                QStringLiteral("gridLayout_FwProtectIII") } }) {
        QList<QGridLayout*> grids;
        for (const QString& name : names) {
            auto* grid = page->findChild<QGridLayout*>(name);
            if (grid && grid->parentWidget() && grid->parentWidget()->isVisible() && !grid->geometry().isEmpty())
                grids << grid;
        }
        for (int i = 1; i < grids.size(); ++i) {
            for (int column = 0; column < grids[0]->columnCount(); ++column) {
                const int first = grids[0]->cellRect(0, column).left();
                const int other = grids[i]->cellRect(0, column).left();
                if (first != other)
                    faults << QStringLiteral("%1 column %2 begins at x %3, in %4 at %5")
                                  .arg(grids[i]->objectName())
                                  .arg(column)
                                  .arg(other)
                                  .arg(grids[0]->objectName())
                                  .arg(first);
            }
        }
    }
    return faults;
}

// The installation guide's pictures stand in the middle of the room they are given: the row of
// mounting pictures across its page (within 2 px), the antenna picture in the room left of the
// antenna boxes (within a tenth of that room).
QStringList offCentrePictures(QWidget* page)
{
    QStringList faults;
    if (!page->inherits("InstallationGuideForm")) return faults;
    auto check
        = [&](const QString& what, const QList<QWidget*>& pictures, QWidget* holder, int left, int right, int slack) {
              QRect spread;
              for (QWidget* w : pictures) {
                  if (w->isVisible()) spread |= QRect(w->mapTo(holder, QPoint(0, 0)), w->size());
              }
              if (spread.isEmpty()) return;
              const int off = spread.center().x() - (left + right) / 2;
              if (qAbs(off) > slack)
                  faults << QStringLiteral("%1 (%2 px wide) stand %3 px off the middle of x %4 to %5 in %6")
                                .arg(what)
                                .arg(spread.width())
                                .arg(off)
                                .arg(left)
                                .arg(right)
                                .arg(describe(holder));
          };
    QList<QWidget*> presets;
    for (int i = 0; i < 4; ++i) {
        if (auto* w = page->findChild<QWidget*>(QStringLiteral("btnPreset%1").arg(i))) presets << w;
    }
    if (!presets.isEmpty() && presets.first()->parentWidget()) {
        QWidget* row = presets.first()->parentWidget();
        check(QStringLiteral("the mounting pictures"), presets, row, 0, row->width() - 1, 2);
    }
    auto* antenna = page->findChild<QLabel*>(QStringLiteral("label_image"));
    auto* boxes = page->findChild<QWidget*>(QStringLiteral("group_InstGPSAerialPOS"));
    QWidget* tab = antenna ? antenna->parentWidget()->parentWidget() : nullptr;
    if (tab && boxes && boxes->isVisible()) {
        const int room = boxes->mapTo(tab, QPoint(0, 0)).x();
        check(QStringLiteral("the antenna picture"), { antenna }, tab, 0, room - 1, room / 10);
    }
    return faults;
}

// Rows of the fixed-wing and quad-plane vehicles in both languages.
void addWingedVehicleLanguageRows()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("language");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        for (const char* lang : { "en_US", "zh_CN" })
            QTest::addRow("%s %s", mwtest::vehicleTag(vehicle), lang)
                << protocolTypeCode(vehicle) << QString::fromLatin1(lang);
    }
}

// Lines that end inside a two-character Chinese word of the bar's waiting notice or the
// download question (word joiners are not shown).
QStringList wordsSplit(QStringList lines)
{
    static const QStringList words
        = QStringLiteral("\u5c1a\u672a \u6536\u5230 \u98de\u63a7 \u9065\u6d4b \u6570\u636e \u4e0b\u8f7d \u5168\u90e8 "
                         "\u53c2\u6570 \u6b63\u5728 \u7b49\u5f85 \u4ee5\u4e0b \u5bfc\u5165 \u8f93\u5165 \u4e0a\u4f20 "
                         "\u66ff\u6362 \u5b83\u4eec \u4ecd\u8981")
              .split(QLatin1Char(' '));
    QStringList faults;
    for (QString& line : lines)
        line = line.remove(QChar(0x2060)).trimmed();
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].isEmpty() || lines[i + 1].isEmpty()) continue;
        const QString across = lines[i].right(1) + lines[i + 1].left(1);
        if (words.contains(across))
            faults << QStringLiteral("\"%1\" breaks inside \"%2\"").arg(lines.join(QLatin1Char('|')), across);
    }
    return faults;
}

// The lines a wrapping label shows its text in.
QStringList wrappedLines(QLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label->contentsRect().width() - 2 * label->margin());
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << label->text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

// Group boxes side by side on the quad-plane's take-off and landing tabs keep at least 30 px
// between them, as the other pages' boxes do at the smallest size.
QStringList crowdedGroups(QWidget* page)
{
    static const char* const pairs[][2] = { { "groupBox_TakeOffCtrlPara", "groupBox_TakeOffEx2CtrlPara" },
        { "groupBox_FallOffCtrlPara", "groupBox_FWMRConvtCtrlPara" },
        { "groupBox_AutoLandParaEx", "groupBox_AutoLandPara" } };
    QStringList faults;
    for (const auto& pair : pairs) {
        auto* left = page->findChild<QGroupBox*>(QLatin1String(pair[0]));
        auto* right = page->findChild<QGroupBox*>(QLatin1String(pair[1]));
        if (!left || !right || !left->isVisible() || !right->isVisible()) continue;
        const int gap = right->mapTo(page, QPoint(0, 0)).x() - left->mapTo(page, QPoint(left->width(), 0)).x();
        if (gap < 30)
            faults << describe(left) + QStringLiteral(" and ") + describe(right)
                    + QStringLiteral(" are %1 px apart").arg(gap);
    }
    return faults;
}

// Every shown chart readout holds the widest values its curves show (16-bit extremes).
void showWidestReadouts(QWidget* root)
{
    const double widest[TelemetryChartPanel::MaxCurves] = { -3276.8, -327.68, -3276.8, -32768 };
    for (TelemetryChartPanel* panel : root->findChildren<TelemetryChartPanel*>()) {
        if (panel->vectorLabel() && panel->vectorLabel()->isVisible()) panel->addSamples(widest);
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Entries of a container's list that the user cannot reach (past the list's bottom with no
// scrolling to them) or whose caption the entry cuts (a word wider than the entry, or more
// wrapped lines than it is high).
QStringList entriesPastBottom(QWidget* page)
{
    QStringList cut;
    for (QWidget* w = page; w; w = w->parentWidget()) {
        auto* container = qobject_cast<ZuContainerPage*>(w);
        QListWidget* list = container ? container->children().list() : nullptr;
        if (!list || !list->isVisible()) continue;
        const QScrollBar* bar = list->verticalScrollBar();
        const int scrollRoom = list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : bar->maximum();
        const int viewportBottom = list->viewport()->rect().bottom();
        const int fullHeight = container->children().navigator().entrySize.height();
        int lastBottom = -1;
        bool lowered = false;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (item->isHidden()) continue;
            const QRect r = list->visualItemRect(item);
            lastBottom = qMax(lastBottom, r.bottom() + bar->value());
            lowered = lowered || r.height() < fullHeight;
            // Where the entry ends with the list scrolled to its top, less what scrolling gives.
            const int bottom = r.bottom() + bar->value() - scrollRoom;
            if (bottom > viewportBottom)
                cut << QStringLiteral("%1 entry %2 \"%3\" ends at %4, below the list's %5")
                           .arg(list->objectName())
                           .arg(row)
                           .arg(item->text())
                           .arg(bottom)
                           .arg(viewportBottom);
            // The item view's text margins and the entry's frame take 4 pixels on each side.
            const QFontMetrics metrics(
                item->data(Qt::FontRole).isValid() ? item->data(Qt::FontRole).value<QFont>() : list->font());
            const int room = r.width() - 8;
            int widest = 0;
            for (const QString& word : item->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = qMax(widest, metrics.horizontalAdvance(word));
            const int high = metrics
                                 .boundingRect(QRect(0, 0, qMax(1, room), 10000),
                                     int(Qt::AlignHCenter | Qt::TextWordWrap), item->text())
                                 .height();
            if (widest > room || high > r.height() - 2)
                cut << QStringLiteral("%1 entry %2 \"%3\" (%4x%5) cuts its caption (needs %6x%7)")
                           .arg(list->objectName())
                           .arg(row)
                           .arg(item->text())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(widest + 8)
                           .arg(high + 2);
        }
        // Entries lowered to fit fill the list: no strip of another entry below the last.
        if (lowered && scrollRoom == 0 && lastBottom >= 0 && lastBottom < viewportBottom)
            cut << QStringLiteral("%1 leaves a strip of %2 px below its lowered entries")
                       .arg(list->objectName())
                       .arg(viewportBottom - lastBottom);
    }
    return cut;
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void shippedRangeTexts_data();
    void shippedRangeTexts();
    void unknownComboValues_data();
    void unknownComboValues();
    void bottomBarDuringDownload_data();
    void bottomBarDuringDownload();
    void bottomBarKeepsGauges_data();
    void bottomBarKeepsGauges();
    void downloadQuestionKeepsWords_data();
    void downloadQuestionKeepsWords();
    void actuatorListShowsWholeItems_data();
    void actuatorListShowsWholeItems();
    void vibrationKitTexts_data();
    void vibrationKitTexts();
    void resizable();
    void sizeGripFollowsPointer_data();
    void sizeGripFollowsPointer();
    void entriesAnswerClicksAfterLanguageSwitch_data();
    void entriesAnswerClicksAfterLanguageSwitch();
    void languageSwitchLeavesNoOldText_data();
    void languageSwitchLeavesNoOldText();

private:
    std::unique_ptr<ZUKVMainWindow> makeWindow(PROTOCOL_TYPE vehicleType, const QString& language);
    // Every caption, unit and item text of every page, by page and widget.
    QMap<QString, QString> walkTexts(ZUKVMainWindow& window);
    // Shows every listed page and every child of a container page, each tab of a tab widget,
    // and calls visit with a name and the page.
    void forEachPage(ZUKVMainWindow& window, const std::function<void(const QString&, QWidget*)>& visit);

    QString m_previousDir;
    QTranslator m_translator;
    QMap<QString, QString> m_files;
    QStringList m_boxes;
};

void TestLooks::initTestCase()
{
    mwtest::initResources();
    mwtest::isolateSettings();
    // The operation log stays in the first file the process opens: the directory outlives the class.
    static QTemporaryDir dir;
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QVERIFY(mwtest::writeFile(dir.filePath(QStringLiteral("sysconfig.xml")),
        mwtest::udpConfig(simtest::freeUdpPort(), simtest::freeUdpPort())));
    m_files = mwtest::translationFiles();
    QVERIFY2(m_files.size() == 2, KV_QM_DIR);
}

void TestLooks::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
    ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
    QDir::setCurrent(m_previousDir);
}

void TestLooks::init()
{
    m_boxes.clear();
    ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
        m_boxes << box.windowTitle() + QLatin1Char('|') + box.textLabel()->text();
        if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) ok->click();
    });
    ZuKeldroInstance::instance()->setDevParaAdMode(true);
}

void TestLooks::cleanup()
{
    ZuCustomMessageBox::setAutoAnswer({});
    ZuKeldroInstance::instance()->setDevParaAdMode(false);
}

std::unique_ptr<ZUKVMainWindow> TestLooks::makeWindow(PROTOCOL_TYPE vehicleType, const QString& language)
{
    if (!m_translator.load(m_files.value(language))) return nullptr;
    QCoreApplication::installTranslator(&m_translator);
    ZuKeldroInstance::instance()->setLanguage(language);
    ZuKeldroInstance::instance()->setProtocolType(vehicleType);
    auto window = std::make_unique<ZUKVMainWindow>();
    window->setTranslator(&m_translator, &m_files);
    window->setLanguage(language);
    window->show();
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    return window;
}

void TestLooks::forEachPage(ZUKVMainWindow& window, const std::function<void(const QString&, QWidget*)>& visit)
{
    auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    auto visitTabs = [&](const QString& name, QWidget* page) {
        QList<QTabWidget*> tabs;
        for (QTabWidget* t : page->findChildren<QTabWidget*>())
            if (t->isVisibleTo(page)) tabs << t;
        if (tabs.isEmpty()) {
            visit(name, page);
            return;
        }
        for (QTabWidget* t : tabs) {
            for (int i = 0; i < t->count(); ++i) {
                t->setCurrentIndex(i);
                settle();
                visit(name + QStringLiteral("-tab%1").arg(i), page);
            }
        }
    };
    // A page with tab buttons over its own stack (the assignment containers) shows each tab.
    auto visitPage = [&](const QString& name, QWidget* page) {
        QList<QAbstractButton*> tabButtons;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith(QLatin1String("BtnTab"), Qt::CaseInsensitive) && b->isVisibleTo(page))
                tabButtons << b;
        if (tabButtons.isEmpty()) {
            visitTabs(name, page);
            return;
        }
        for (QAbstractButton* b : tabButtons) {
            b->click();
            settle();
            visitTabs(name + QLatin1Char('-') + b->objectName(), page);
        }
    };
    QListWidget* list = window.pageList();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isHidden()) continue;
        list->setCurrentRow(row);
        settle();
        QWidget* page = window.pageStack()->currentWidget();
        const QString name = list->item(row)->data(Qt::UserRole).toString();
        auto* container = qobject_cast<ZuContainerPage*>(page);
        if (!container || container->children().list()->count() == 0) {
            visitPage(name, page);
            continue;
        }
        QListWidget* childList = container->children().list();
        for (int child = 0; child < childList->count(); ++child) {
            childList->setCurrentRow(child);
            settle();
            visitPage(
                name + QLatin1Char('-') + QLatin1String(container->children().pages()[size_t(child)].desc.listKey),
                container->children().stack()->currentWidget());
        }
    }
}

void TestLooks::pages_data()
{
    mwtest::addVehicleLanguageRows();
}

// At the minimum size (and at 1600 x 1000) every page lies inside the window with nothing cut
// (chart readouts showing their widest values) and no raw key on screen; screenshots of every
// page at the minimum size, at 1400 x 900 and at 1600 x 1000.
void TestLooks::pages()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(1000, 700));
    QStringList keys;
    QStringList cut;
    QMap<QString, QSize> smallest;
    int visited = 0;
    const QString prefix = QStringLiteral("looks-%1-%2-").arg(QLatin1String(mwtest::vehicleTag(vehicle)), language);
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        ++visited;
        smallest.insert(name, page->size());
        for (QWidget* w : visibleWidgets(window.get())) {
            for (const QString& text : shownTexts(w)) {
                for (const QString& key : keysIn(text))
                    keys << QStringLiteral("%1: %2: %3").arg(name, w->objectName(), key);
            }
        }
        showWidestReadouts(page);
        for (const QString& c : cutWidgets(page) + entriesPastBottom(page) + groupFaults(page) + unitFaults(page)
                + unalignedGrids(page) + crowdedGroups(page))
            cut << name + QStringLiteral(": ") + c;
        // Every chart's Set button is blue, as the forms draw it.
        for (TelemetryChartPanel* panel : page->findChildren<TelemetryChartPanel*>()) {
            QPushButton* set = panel->setButton();
            if (!set || !set->isVisible()) continue;
            const QColor face = set->grab().toImage().pixelColor(4, set->height() / 2);
            if (face.blue() < face.red() + 60)
                cut << QStringLiteral("%1: %2 is not blue (%3)").arg(name, describe(set), face.name());
        }
        QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-1000x700.png"))));
    });
    // The bottom and top bars too, once.
    for (const QString& c : cutWidgets(window.get())) {
        if (!cut.contains(c)) cut << QStringLiteral("window: ") + c;
    }
    QVERIFY(visited >= 5);
    keys.removeDuplicates();
    cut.removeDuplicates();
    for (const QString& fault : keys + cut)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(keys.isEmpty() && cut.isEmpty(),
        qPrintable(QStringLiteral("%1 raw keys, %2 cut widgets").arg(keys.size()).arg(cut.size())));

    window->resize(1400, 900);
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), QSize(1400, 900));
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        // The page grows with the window.
        const QSize before = smallest.value(name);
        QVERIFY2(page->width() > before.width() && page->height() > before.height(), qPrintable(name));
        QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-1400x900.png"))));
    });
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    QCOMPARE(window->size(), QSize(1600, 1000));
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        QStringList large;
        showWidestReadouts(page);
        for (const QString& c : cutWidgets(page) + entriesPastBottom(page) + unalignedGrids(page))
            large << name + QStringLiteral(" at 1600 x 1000: ") + c;
        for (const QString& fault : large)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(large.isEmpty(), qPrintable(name));
        QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-1600x1000.png"))));
    });
    // Maximised, and at the smallest size again, the pictures stand in the middle.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized() && window->width() > 1000);
    for (bool maximised : { true, false }) {
        if (!maximised) {
            window->showNormal();
            window->resize(window->minimumSize());
            QTRY_COMPARE(window->size(), QSize(1000, 700));
        }
        const QString size = maximised ? QStringLiteral("maximised") : QStringLiteral("1000x700");
        QStringList placed;
        forEachPage(*window, [&](const QString& name, QWidget* page) {
            for (const QString& c : offCentrePictures(page))
                placed << QStringLiteral("%1 %2: %3").arg(name, size, c);
            if (maximised && name.contains(QLatin1String("BtnInstallGuide")))
                QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-maximised.png"))));
        });
        for (const QString& fault : placed)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(placed.isEmpty(), qPrintable(size));
    }
}

void TestLooks::shippedRangeTexts_data()
{
    addWingedVehicleLanguageRows();
}

// With the ranges the program ships in kvconfig.xml, the protection pages show every range
// text in full at the minimum size (a delay of three decimals reads 0~65.535).
void TestLooks::shippedRangeTexts()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    const paratest::ScopedKvConfig kvconfig(QDir::currentPath());
    QVERIFY(!kvconfig.path.isEmpty());
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    QStringList cut;
    QStringList ranges;
    const QString prefix
        = QStringLiteral("looks-%1-%2-shipped-").arg(QLatin1String(mwtest::vehicleTag(vehicle)), language);
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        if (!name.contains(QLatin1String("BtnProtectFeature"))) return;
        for (QLabel* l : page->findChildren<QLabel*>()) {
            if (l->isVisible() && l->objectName().endsWith(QLatin1String("Range"))) ranges << l->text();
        }
        for (const QString& c : cutWidgets(page))
            cut << name + QStringLiteral(": ") + c;
        QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-1000x700.png"))));
    });
    QVERIFY2(ranges.contains(QStringLiteral("0~65.535")), qPrintable(ranges.join(QLatin1Char(' '))));
    for (const QString& fault : cut)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 cut widgets").arg(cut.size())));
}

void TestLooks::unknownComboValues_data()
{
    mwtest::addVehicleLanguageRows();
}

// After a download from a controller whose values no page takes as they are, a combo box holding
// a value outside its codes shows the number and its note ("250 (?)") in full at the
// minimum size, as every other combo box shows its text.
void TestLooks::unknownComboValues()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    const downup::BoxRecorder boxes(QDialogButtonBox::Yes);
    gncsim::Config c = mwtest::windowSimConfig(vehicle);
    c.oddValues = true;
    auto idle = qScopeGuard([] {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        mwtest::writeFile(QDir::current().filePath(QStringLiteral("sysconfig.xml")),
            mwtest::udpConfig(simtest::freeUdpPort(), simtest::freeUdpPort()));
    });
    mwtest::WindowSim rig(QDir::currentPath(), c);
    QVERIFY(rig.started);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    mwtest::quickTick(*window);
    mwtest::BatchRuns runs(window->session()->batchTask(), window->session()->looper());
    QVERIFY(runs.automatic());
    QVERIFY(runs.waitFor(runs.synced));
    if (ZuMsgTipForm* tip = window->session()->paraFile()->overRangeTip()) tip->close();
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();

    // The text of a value outside the codes, its number first.
    const QString format = QCoreApplication::translate("ZuParaPageKit", "LitUnknownValue");
    static const QRegularExpression number(QStringLiteral("^-?\\d+"));
    QStringList unknown;
    QStringList cut;
    const QString prefix
        = QStringLiteral("looks-%1-%2-unknown-").arg(QLatin1String(mwtest::vehicleTag(vehicle)), language);
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        bool shows = false;
        for (QComboBox* box : page->findChildren<QComboBox*>()) {
            if (!box->isVisible()) continue;
            const QString text = box->currentText();
            const QString n = number.match(text).captured();
            if (!n.isEmpty() && text == format.arg(n)) {
                unknown << QStringLiteral("%1: %2 \"%3\"").arg(name, box->objectName(), text);
                shows = true;
            }
            for (const QString& fault : comboCuts(box))
                cut << name + QStringLiteral(": ") + fault;
        }
        // The values shown in line edits (a spin box's among them) fit too.
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            if (!e->isVisible()) continue;
            const int wide = e->fontMetrics().horizontalAdvance(e->displayText());
            const int room = lineEditTextRoom(e);
            if (wide > room)
                cut << name
                        + QStringLiteral(": %1 cuts \"%2\" (%3 wide, room for %4)")
                              .arg(e->objectName(), e->displayText())
                              .arg(wide)
                              .arg(room);
        }
        if (shows)
            QVERIFY(window->grab().save(mwtest::screenshotPath(prefix + name + QStringLiteral("-1000x700.png"))));
    });
    unknown.removeDuplicates();
    cut.removeDuplicates();
    qInfo("%s", qPrintable(unknown.join(QLatin1Char('\n'))));
    // The remote-control page's byte of 250 among them.
    QVERIFY2(!unknown.filter(QLatin1String("YokeMode")).filter(format.arg(250)).isEmpty(),
        qPrintable(unknown.join(QLatin1Char(' '))));
    for (const QString& fault : cut)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 boxes cut their text").arg(cut.size())));
}

void TestLooks::bottomBarDuringDownload_data()
{
    QTest::addColumn<int>("vehicle");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
        QTest::addRow("%s", mwtest::vehicleTag(vehicle)) << protocolTypeCode(vehicle);
}

// The automatic download's progress and message share the bottom bar with the gauges: nothing
// overlaps, nothing is cut.
void TestLooks::bottomBarDuringDownload()
{
    KV_FETCH_VEHICLE(vehicle);
    auto window = makeWindow(vehicle, QStringLiteral("en_US"));
    QVERIFY(window);
    window->session()->batchTask()->flags().autoTaskStarted = true;
    window->session()->batchTask()->startDownloadAll();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    auto* message = window->findChild<QLabel*>(QStringLiteral("labProMsg"));
    QVERIFY(progress && progress->isVisible());
    QVERIFY(message && message->isVisible());
    QVERIFY(!message->text().isEmpty());
    QVERIFY(window->grab().save(mwtest::screenshotPath(
        QStringLiteral("looks-%1-bottom-bar-downloading.png").arg(QLatin1String(mwtest::vehicleTag(vehicle))))));

    const int barTop = progress->mapTo(window.get(), QPoint(0, 0)).y() - 30;
    QList<QWidget*> bottom;
    for (QWidget* w : visibleWidgets(window.get())) {
        if (w->parentWidget() == window.get() && w->y() >= barTop && w->height() > 1 && w->width() > 1) bottom << w;
    }
    QVERIFY(bottom.size() >= 4);
    QStringList faults;
    for (int i = 0; i < bottom.size(); ++i) {
        for (int j = i + 1; j < bottom.size(); ++j) {
            if (bottom[i]->geometry().intersects(bottom[j]->geometry()))
                faults << describe(bottom[i]) + QStringLiteral(" overlaps ") + describe(bottom[j]);
        }
    }
    for (const QString& c : cutWidgets(window.get()))
        faults << c;
    // A step repeated (no controller answers) says so on the bar, still whole.
    ZuDownUpAllTask::Timings quick;
    quick.stepTimeoutMs = 50;
    window->session()->batchTask()->setTimings(quick);
    const QString repeat
        = QCoreApplication::translate("ZUKVMainWindow", "MsgBatchStepRepeat").section(QLatin1Char('%'), 0, 0);
    KV_TRY_VERIFY(message->text().contains(repeat));
    for (const QString& c : cutWidgets(window.get()))
        faults << QStringLiteral("repeating: ") + c;
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

void TestLooks::bottomBarKeepsGauges_data()
{
    mwtest::addVehicleLanguageRows();
}

// Every gauge of the vehicle stays on the bottom bar beside a kept outcome or a notice, short
// or long, with the over-range link too, at the smallest size and larger; the text takes the
// room left (wrapped, or cut short with the whole text as its tool tip) and a notice does not
// move the logo. Nothing overlaps or is cut.
void TestLooks::bottomBarKeepsGauges()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(1000, 700));
    auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    auto says = [](const char* key) { return QCoreApplication::translate("ZUKVMainWindow", key); };
    static const char* const mrGauges[]
        = { "label_rolllabel", "label_pitchlabel", "label_yawlabel", "label_thrMRLabel" };
    static const char* const fwGauges[] = { "label_AILLabel", "label_ELELabel", "label_RUDLabel", "label_thrFWLabel" };
    QStringList gauges;
    if (vehicle != PROTOCOL_FCS_FW)
        for (const char* g : mrGauges)
            gauges << QLatin1String(g);
    if (vehicle != PROTOCOL_FCS_MR)
        for (const char* g : fwGauges)
            gauges << QLatin1String(g);
    auto* message = window->findChild<ZuElidedLabel*>(QStringLiteral("labProMsg"));
    QVERIFY(message);
    QLabel* logo = window->findChild<QLabel*>(QStringLiteral("label_logo"));
    QVERIFY(logo);
    // Every text the batch leaves on the bar, with a long step title as the controller's pages
    // have them (a page and its group).
    const QString title = says("BtnFWPara") + QStringLiteral(" - ") + says("BtnFWPara");
    auto arg = [](QString text, std::initializer_list<QString> values) {
        for (const QString& v : values)
            text = text.arg(v);
        return text;
    };
    auto two = [](const QString& first, const QString& second) { return first + QLatin1Char('\n') + second; };
    const QString failed = two(says("MsgDownloadTaskFailed"),
        zuWindowText("MsgBatchRefusedAfterWrites", 5, { title, says("MsgSaveOnControllerNoReply") }));
    const struct {
        const char* name;
        QString text;
        bool overRange;
    } states[] = {
        { "none", QString(), false },
        { "outcome", says("MsgDownloadTaskSuccess"), false },
        { "outcome-overrange", says("MsgDownloadTaskSuccess"), true },
        { "notice", says("MsgSaveOnControllerDone"), false },
        { "running", says("MsgDownloadAllParameter"), false },
        { "running-repeat",
            two(says("MsgDownloadAllParameter"),
                arg(says("MsgBatchStepRepeat"), { QStringLiteral("2"), QStringLiteral("3"), says("BtnFWPara") })),
            false },
        { "timed-out",
            two(says("MsgSyncDownloadTaskTimOut"), arg(says("MsgBatchStoppedAtPage"), { title, QStringLiteral("4") })),
            false },
        { "timed-out-overrange",
            two(says("MsgSyncDownloadTaskTimOut"), arg(says("MsgBatchStoppedAtPage"), { title, QStringLiteral("4") })),
            true },
        { "failed",
            two(says("MsgDownloadTaskFailed"), arg(says("MsgBatchStoppedAtPage"), { title, QStringLiteral("4") })),
            false },
        { "refused",
            two(says("MsgDownloadTaskFailed"),
                arg(says("MsgBatchRefusedAtPage"), { title, says("MsgBatchRefusedByPage") })),
            false },
        { "refused-after-writes", failed, false },
        { "refused-after-writes-overrange", failed, true },
        { "write-refused",
            two(says("MsgUploadTaskFailed"),
                zuWindowText("MsgBatchWriteRefused", 4, { title, zuWindowText("MsgBatchWrittenBefore", 5, {}) })),
            false },
        { "declined", two(says("MsgUploadTaskCancelled"), says("MsgBatchDeclinedBeforeSending")), false },
        { "sync-failed", arg(says("MsgBkgSyncFailed"), { QStringLiteral("2"), QStringLiteral("31") }), true },
        { "link-lost", says("MsgLinkLost"), false },
        { "waiting", says("MsgWaitingForController"), false },
        { "read-before-loss", says("MsgReadBeforeLinkLoss"), false },
    };
    // Where a line may end: a word's end, or between two Chinese characters.
    auto breaksAt = [](const QString& text, int at) {
        if (at >= text.size()) return true;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        finder.setPosition(at);
        return finder.isAtBoundary() || text.at(at).isSpace();
    };
    QStringList faults;
    int cut = 0;
    const QString prefix
        = QStringLiteral("looks-%1-%2-bottom-bar-").arg(QLatin1String(mwtest::vehicleTag(vehicle)), language);
    for (const QSize size : { QSize(1000, 700), QSize(1600, 1000) }) {
        window->resize(size);
        settle();
        for (const auto& state : states) {
            window->session()->paraFile()->showOverRangeTip(state.overRange
                    ? QStringList { QStringLiteral("IMUFilter.IMUAcceleration: 200"),
                        QStringLiteral("MRThrustCurvePara.K: 9") }
                    : QStringList());
            if (window->session()->paraFile()->overRangeTip()) window->session()->paraFile()->overRangeTip()->close();
            window->session()->batchTask()->setLinkLost(QLatin1String(state.name) == QLatin1String("link-lost"));
            window->session()->batchTask()->setWaitingForController(
                QLatin1String(state.name) == QLatin1String("waiting"));
            // A running download shows its progress beside the text.
            window->findChild<QProgressBar*>(QStringLiteral("progressBar"))
                ->setVisible(QLatin1String(state.name).startsWith(QLatin1String("running")));
            if (!state.text.isEmpty()) {
                // The task keeps the notice's key (untranslated, it is its own text) for the
                // next language: it lives as long as the program.
                static std::list<QByteArray> keys;
                keys.push_back(state.text.toUtf8());
                window->session()->batchTask()->showNotice(keys.back().constData());
            }
            settle();
            const QString where = QStringLiteral("%1x%2 %3: ").arg(size.width()).arg(size.height()).arg(state.name);
            for (const QString& name : gauges) {
                auto* caption = window->findChild<QLabel*>(name);
                auto* gauge = window->findChild<QWidget*>(QStringLiteral("bar_") + name);
                if (!caption || !gauge || !caption->isVisible() || !gauge->isVisible())
                    faults << where + name + QStringLiteral(" not shown");
            }
            if (!state.text.isEmpty()) {
                if (!message->isVisible()) faults << where + QStringLiteral("no text");
                const QStringList lines = message->shownLines();
                // The waiting notice breaks its lines between words.
                if (QLatin1String(state.name) == QLatin1String("waiting"))
                    for (const QString& split : wordsSplit(lines))
                        faults << where + split;
                // The outcome's first sentence whole, the rest too where the bar has the room
                // (else cut short at a word end, the whole text its tool tip), in lines that
                // end where words end.
                const QString first = state.text.section(QLatin1Char('\n'), 0, 0);
                if (lines.join(QString()).remove(QLatin1Char(' ')).left(first.size()).size()
                        < QString(first).remove(QLatin1Char(' ')).size()
                    || !lines.join(QString())
                            .remove(QLatin1Char(' '))
                            .startsWith(QString(first).remove(QLatin1Char(' '))))
                    faults << where + QStringLiteral("first sentence cut: \"%1\"").arg(lines.join(QLatin1Char('|')));
                if (message->isElided()) {
                    ++cut;
                    if (message->toolTip() != state.text)
                        faults << where + QStringLiteral("cut short without the whole text as its tip");
                }
                const QString flat = QString(state.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
                int at = 0;
                for (QString line : lines) {
                    if (flat.indexOf(line, at) < 0 && line.endsWith(QChar(0x2026))) line.chop(1);
                    const int found = flat.indexOf(line, at);
                    if (found < 0 || !breaksAt(flat, found + line.size())) {
                        faults << where
                                + QStringLiteral("broken inside a word: \"%1\"").arg(lines.join(QLatin1Char('|')));
                        break;
                    }
                    at = found + line.size();
                }
                if (!message->isElided()
                    && lines.join(QString()).remove(QLatin1Char(' '))
                        != QString(state.text).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')))
                    faults << where + QStringLiteral("lost text: \"%1\"").arg(lines.join(QLatin1Char('|')));
                if (state.overRange && !window->overRangeButton()->isVisible())
                    faults << where + QStringLiteral("no over-range link");
            }
            if (!logo->isVisible() || logo->width() < 110 || logo->height() < 46)
                faults << where + QStringLiteral("no logo");
            const int barTop = message->mapTo(window.get(), QPoint(0, 0)).y() - 20;
            QList<QWidget*> bottom;
            for (QWidget* w : visibleWidgets(window.get())) {
                if (w->parentWidget() == window.get() && w->y() >= barTop && w->height() > 1 && w->width() > 1)
                    bottom << w;
            }
            for (int i = 0; i < bottom.size(); ++i) {
                for (int j = i + 1; j < bottom.size(); ++j) {
                    if (bottom[i]->geometry().intersects(bottom[j]->geometry()))
                        faults << where + describe(bottom[i]) + QStringLiteral(" overlaps ") + describe(bottom[j]);
                }
            }
            for (const QString& c : cutWidgets(window.get()))
                faults << where + c;
            QVERIFY(window->grab().save(mwtest::screenshotPath(prefix
                + QStringLiteral("%1-%2x%3.png").arg(QLatin1String(state.name)).arg(size.width()).arg(size.height()))));
        }
    }
    faults.removeDuplicates();
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    qInfo("%d of %d texts cut short after their first sentence", cut, int(2 * (std::size(states) - 1)));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

void TestLooks::vibrationKitTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

// Every text the page kit shows for the vibration page is translated: group, page and structure
// titles, and the refusal box of an upload before any download.
void TestLooks::vibrationKitTexts()
{
    QFETCH(QString, language);
    auto window = makeWindow(PROTOCOL_FCS_MR, language);
    QVERIFY(window);
    auto* container = qobject_cast<ZuContainerPage*>(window->session()->page(ZuPageIds::PageMR));
    QVERIFY(container);
    auto* vib = container->findChild<VIBAnalyzeForm*>();
    QVERIFY(vib);
    const ZuParaPageKit* kit = vib->kit();
    const ZuParaPageDesc& desc = kit->desc();
    QList<const char*> keys { desc.titleKey };
    for (const auto& g : desc.groups)
        keys << g.titleKey;
    for (const auto& s : desc.structs)
        keys << s.titleKey;
    if (desc.options.refusedTextKey) keys << desc.options.refusedTextKey;
    keys << "MsgInfo"
         << "MsgMustSyncDataFirst";
    for (const char* key : keys) {
        const QString text = kit->text(key);
        QVERIFY2(!text.isEmpty() && text != QLatin1String(key), key);
    }

    vib->on_btn_VIBSUpload_clicked();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(
        keysIn(m_boxes.first().replace(QLatin1Char('|'), QLatin1Char(' '))).isEmpty(), qPrintable(m_boxes.first()));

    // A file without the page's objects names the missing structures by their titles.
    vib->clearImportState();
    QVERIFY(!vib->loadParaFromFile(QJsonObject(), false));
    QVERIFY(!vib->importMessage().isEmpty());
    QVERIFY2(keysIn(vib->importMessage()).isEmpty(), qPrintable(vib->importMessage()));
}

void TestLooks::downloadQuestionKeepsWords_data()
{
    QTest::addColumn<QString>("subjects");
    QTest::newRow("several") << QStringLiteral("PWM 1, PWM 2, PWM 3, PWM 4, PWM 5, PWM 6");
    // Each length moves the question's breaks by a character.
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("%d letters", n) << QString(n, QLatin1Char('x'));
}

// In Chinese the question before a download over values not uploaded breaks its lines between
// words, whatever the names it lists, over the quad-plane window at its smallest size.
void TestLooks::downloadQuestionKeepsWords()
{
    QFETCH(QString, subjects);
    auto window = makeWindow(PROTOCOL_FCS_QP, QStringLiteral("zh_CN"));
    QVERIFY(window);
    QStringList faults;
    QString shown;
    ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
        box.adjustSize();
        shown = box.textLabel()->text();
        faults = wordsSplit(wrappedLines(box.textLabel()));
        QVERIFY(box.grab().save(mwtest::screenshotPath(
            QStringLiteral("looks-qp-zh_CN-download-question-%1.png").arg(QString::number(subjects.size())))));
        if (QPushButton* no = box.buttonBox()->button(QDialogButtonBox::No)) no->click();
    });
    const QString text = QCoreApplication::translate("ZuParaPageKit", "MsgDownloadReplacesUnsent").arg(subjects);
    ZuCustomMessageBox::question(window.get(), QCoreApplication::translate("ZuParaPageKit", "MsgQuestion"), text);
    QVERIFY(!shown.isEmpty());
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(shown));
}

void TestLooks::actuatorListShowsWholeItems_data()
{
    addWingedVehicleLanguageRows();
}

// The actuator adjustment's list shows each item's whole caption (channel, side and function),
// with every flight layout of the vehicle and both output kinds, at the smallest size, and keeps
// its place.
void TestLooks::actuatorListShowsWholeItems()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    const QList<int> layouts = vehicle == PROTOCOL_FCS_QP ? QList<int> { 512, 513, 514, 515, 516, 517, 518 }
                                                          : QList<int> { 256, 257, 258, 259, 260, 261, 262 };
    QStringList cut;
    int seen = 0;
    forEachPage(*window, [&](const QString& name, QWidget* page) {
        auto* form = page->findChild<ZuCtrlLayoutAcutorForm*>();
        if (!form || !form->isVisible()) return;
        auto* list = form->findChild<QListWidget*>(QStringLiteral("listWidget_Guide"));
        QVERIFY(list && list->isVisible());
        for (int mode : { 1, 2 }) {
            form->onUpdatePWMSBUSModel(tdu1(mode));
            for (int layout : layouts) {
                form->onUpdateFLType(layout);
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                for (int row = 0; row < list->count(); ++row) {
                    QListWidgetItem* item = list->item(row);
                    if (item->isHidden()) continue;
                    ++seen;
                    // Where the style draws the entry's text (inside its border and margins).
                    QStyleOptionViewItem opt;
                    opt.initFrom(list->viewport());
                    opt.rect = list->visualItemRect(item);
                    opt.font = item->font();
                    opt.text = item->text();
                    opt.features = QStyleOptionViewItem::HasDisplay;
                    opt.displayAlignment = Qt::Alignment(item->textAlignment());
                    opt.decorationPosition = QStyleOptionViewItem::Top;
                    opt.index = list->model()->index(row, 0);
                    opt.widget = list;
                    // The delegate keeps a focus margin and a pixel on each side of the text.
                    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, list) + 1;
                    const int room
                        = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, list).width() - 2 * margin;
                    const QFontMetrics metrics(item->font());
                    if (QFontMetricsF(item->font()).horizontalAdvance(item->text()) > room)
                        cut << QStringLiteral("%1 layout %2: \"%3\" shows as \"%4\"")
                                   .arg(name)
                                   .arg(layout)
                                   .arg(item->text(), metrics.elidedText(item->text(), Qt::ElideRight, room));
                }
                if (layout == layouts.last() || layout == layouts.first())
                    QVERIFY(window->grab().save(
                        mwtest::screenshotPath(QStringLiteral("looks-%1-%2-actuators-layout%3-mode%4.png")
                                                   .arg(QLatin1String(mwtest::vehicleTag(vehicle)), language)
                                                   .arg(layout)
                                                   .arg(mode))));
            }
        }
        // The list keeps its place beside the channel forms.
        if (!list->parentWidget()->rect().contains(list->geometry()))
            cut << name + QStringLiteral(": ") + describe(list) + QStringLiteral(" outside ")
                    + describe(list->parentWidget());
    });
    QVERIFY(seen > 0);
    cut.removeDuplicates();
    for (const QString& fault : cut)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 items cut").arg(cut.size())));
}

// The window keeps its minimum size, can be resized and maximised.
void TestLooks::resizable()
{
    auto window = makeWindow(PROTOCOL_FCS_MR, QStringLiteral("en_US"));
    QVERIFY(window);
    QCOMPARE(window->minimumSize(), QSize(1000, 700));
    QVERIFY(window->maximumWidth() > 4000 && window->maximumHeight() > 4000);
    window->resize(800, 600);
    QCOMPARE(window->size(), QSize(1000, 700));
    QVERIFY(window->findChild<QSizeGrip*>());
    // A double click on the top bar maximises the window, a second one restores it.
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 10));
    QCoreApplication::processEvents();
    QVERIFY(window->isMaximized());
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 10));
    QCoreApplication::processEvents();
    QVERIFY(!window->isMaximized());
    // Not on a page.
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QCoreApplication::processEvents();
    QVERIFY(!window->isMaximized());
}

void TestLooks::sizeGripFollowsPointer_data()
{
    QTest::addColumn<QPoint>("drag");
    QTest::newRow("up and left (at the smallest size)") << QPoint(-20, -20);
    QTest::newRow("down and right") << QPoint(60, 40);
    QTest::newRow("right only") << QPoint(50, 0);
    QTest::newRow("past the screen's corner") << QPoint(2000, 2000);
}

// A drag of the bottom bar's size grip in steps, as a user's pointer moves: the window's
// bottom-right corner follows the pointer, never below the smallest size and never past the
// screen's bottom or right edge (the grip stays in reach).
void TestLooks::sizeGripFollowsPointer()
{
    QFETCH(QPoint, drag);
    auto window = makeWindow(PROTOCOL_FCS_MR, QStringLiteral("en_US"));
    QVERIFY(window);
    window->move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    auto* grip = window->findChild<QSizeGrip*>();
    QVERIFY(grip && grip->isVisible());
    const QRect screen = window->screen()->availableGeometry();
    const QRect before = window->geometry();
    if (!screen.contains(before)) QSKIP("The screen is smaller than the window's smallest size");
    QWindow* handle = window->windowHandle();
    const QPoint start = grip->mapTo(window.get(), grip->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 10;
    // The pointer's way on the screen, in the window's coordinates as the window is then.
    const QPoint pressed = before.topLeft() + start;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(handle, pressed + drag * i / steps - window->geometry().topLeft(), 20);
        QTest::qWait(20);
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, pressed + drag - window->geometry().topLeft());
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QRect after = window->geometry();
    const int right = qMax(before.left() + window->minimumWidth() - 1, qMin(before.right() + drag.x(), screen.right()));
    const int bottom
        = qMax(before.top() + window->minimumHeight() - 1, qMin(before.bottom() + drag.y(), screen.bottom()));
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.bottomRight(), QPoint(right, bottom));
    QVERIFY(screen.contains(grip->mapTo(window.get(), grip->rect().bottomRight()) + after.topLeft()));
}

void TestLooks::entriesAnswerClicksAfterLanguageSwitch_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("resized");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        for (const char* lang : { "en_US", "zh_CN" }) {
            QTest::addRow("%s from %s", mwtest::vehicleTag(vehicle), lang)
                << protocolTypeCode(vehicle) << QString::fromLatin1(lang) << false;
            QTest::addRow("%s from %s, resized", mwtest::vehicleTag(vehicle), lang)
                << protocolTypeCode(vehicle) << QString::fromLatin1(lang) << true;
        }
    }
}

// After a language switch every entry of every container list still opens its page when the
// user clicks it, the first one (the installation guide of the basic list) too: with the
// entries a connected controller's model hides (the basic list's payload entry), with and
// without a change of the window's size after the switch. The clicks go to the window, which
// hands them to whatever lies at the entry's centre, as the window system's clicks do.
void TestLooks::entriesAnswerClicksAfterLanguageSwitch()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(QString, language);
    QFETCH(bool, resized);
    auto window = makeWindow(vehicle, language);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // As when the controller has told its version: the basic list hides what its model lacks.
    int hidden = 0;
    for (int row = 0; row < window->pageStack()->count(); ++row) {
        if (auto* basic = qobject_cast<BasicCfgPageForm*>(window->pageStack()->widget(row))) {
            basic->updateFCModel();
            for (int entry = 0; entry < basic->children().list()->count(); ++entry)
                hidden += basic->children().isHidden(entry) ? 1 : 0;
        }
    }
    QVERIFY(hidden > 0);
    QCoreApplication::processEvents();
    (language == QLatin1String("en_US") ? window->chineseAction() : window->englishAction())->trigger();
    QCoreApplication::processEvents();
    if (resized) {
        // The switch may change the window's size (its smallest size follows the texts): the
        // lists fit their entries again.
        window->resize(1100, 800);
        QCoreApplication::processEvents();
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
    }
    auto click = [&window](QListWidget* list, QListWidgetItem* item) {
        const QPoint onWindow = list->viewport()->mapTo(window.get(), list->visualItemRect(item).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow);
        QCoreApplication::processEvents();
        return window->childAt(onWindow);
    };
    QStringList faults;
    QListWidget* pages = window->pageList();
    for (int row = pages->count() - 1; row >= 0; --row) {
        QListWidgetItem* item = pages->item(row);
        if (item->isHidden()) continue;
        click(pages, item);
        if (window->pageStack()->currentIndex() != row)
            faults << QStringLiteral("page list entry %1 \"%2\": a click shows page %3")
                          .arg(row)
                          .arg(item->text())
                          .arg(window->pageStack()->currentIndex());
    }
    for (int row = 0; row < pages->count(); ++row) {
        if (pages->item(row)->isHidden()) continue;
        pages->setCurrentRow(row);
        QCoreApplication::processEvents();
        auto* container = qobject_cast<ZuContainerPage*>(window->pageStack()->currentWidget());
        QListWidget* list = container ? container->children().list() : nullptr;
        if (!list || list->count() < 2) continue;
        // The selected entry is the page shown.
        if (container->children().stack()->currentIndex() != list->currentRow())
            faults << QStringLiteral("%1: entry %2 selected, row %3 shown")
                          .arg(list->objectName())
                          .arg(list->currentRow())
                          .arg(container->children().stack()->currentIndex());
        // From the last entry back to the first, each by a click on its centre.
        for (int entry = list->count() - 1; entry >= 0; --entry) {
            QListWidgetItem* item = list->item(entry);
            if (item->isHidden()) continue;
            list->scrollToItem(item);
            QCoreApplication::processEvents();
            // Where a user's click lands: on whatever lies at the entry's centre.
            QWidget* hit = click(list, item);
            if (container->children().stack()->currentIndex() != entry)
                faults << QStringLiteral("%1 entry %2 \"%3\": a click shows row %4 (the click lands on %5)")
                              .arg(list->objectName())
                              .arg(entry)
                              .arg(item->text())
                              .arg(container->children().stack()->currentIndex())
                              .arg(hit ? describe(hit) : QStringLiteral("nothing"));
        }
    }
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 entries do not answer").arg(faults.size())));
}

namespace {

// Captions, units and items a widget shows (a label showing a picture shows none).
QStringList captionsOf(QWidget* w)
{
    QStringList texts;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->pixmap(Qt::ReturnByValue).isNull()) texts << l->text();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    if (auto* box = qobject_cast<QSpinBox*>(w)) texts << box->prefix() << box->suffix();
    if (auto* box = qobject_cast<QDoubleSpinBox*>(w)) texts << box->prefix() << box->suffix();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The widget's object names up to the page, with the class.
QString widgetPath(QWidget* w, QWidget* page)
{
    QStringList names;
    for (QObject* o = w; o && o != page; o = o->parent())
        names.prepend(o->objectName());
    return names.join(QLatin1Char('/')) + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
}

} // namespace

QMap<QString, QString> TestLooks::walkTexts(ZUKVMainWindow& window)
{
    QMap<QString, QString> texts;
    forEachPage(window, [&](const QString& name, QWidget* page) {
        QMap<QString, int> seen;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window)) continue;
            const QStringList shown = captionsOf(w);
            if (shown.isEmpty()) continue;
            const QString path = widgetPath(w, page);
            const int n = seen[path]++;
            texts.insert(QStringLiteral("%1: %2 #%3").arg(name, path).arg(n), shown.join(QLatin1Char('|')));
        }
    });
    // The bottom and top bars.
    for (QWidget* w : visibleWidgets(&window)) {
        if (w->parentWidget() != &window) continue;
        const QStringList shown = captionsOf(w);
        if (!shown.isEmpty())
            texts.insert(QStringLiteral("window: ") + widgetPath(w, &window), shown.join(QLatin1Char('|')));
    }
    return texts;
}

void TestLooks::languageSwitchLeavesNoOldText_data()
{
    QTest::addColumn<int>("vehicle");
    for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
        QTest::addRow("%s", mwtest::vehicleTag(vehicle)) << protocolTypeCode(vehicle);
}

// After a switch while the program runs, every page shows what a window started in the new
// language shows: no caption, unit or item keeps the old language (in English no Chinese text
// at all), and nothing is cut at the smallest size, both ways.
void TestLooks::languageSwitchLeavesNoOldText()
{
    KV_FETCH_VEHICLE(vehicle);
    QMap<QString, QString> fresh[2];
    const QString languages[2] = { QStringLiteral("en_US"), QStringLiteral("zh_CN") };
    for (int i = 0; i < 2; ++i) {
        auto window = makeWindow(vehicle, languages[i]);
        QVERIFY(window);
        fresh[i] = walkTexts(*window);
        QVERIFY(fresh[i].size() > 50);
    }
    QStringList faults;
    for (int i = 0; i < 2; ++i) {
        auto window = makeWindow(vehicle, languages[1 - i]);
        QVERIFY(window);
        (i == 0 ? window->englishAction() : window->chineseAction())->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(window->language(), languages[i]);
        const QMap<QString, QString> switched = walkTexts(*window);
        // Nothing is cut in the new language either (combo boxes hold the new items).
        window->resize(window->minimumSize());
        QCoreApplication::processEvents();
        forEachPage(*window, [&](const QString& name, QWidget* page) {
            for (const QString& c : cutWidgets(page) + entriesPastBottom(page))
                faults << QStringLiteral("to %1: %2: %3").arg(languages[i], name, c);
        });
        for (auto it = switched.cbegin(); it != switched.cend(); ++it) {
            const QString want = fresh[i].value(it.key());
            if (i == 0 && hasChinese(it.value()))
                faults << QStringLiteral("to %1: %2 shows \"%3\"").arg(languages[i], it.key(), it.value());
            else if (fresh[i].contains(it.key()) && it.value() != want)
                faults << QStringLiteral("to %1: %2 shows \"%3\", not \"%4\"")
                              .arg(languages[i], it.key(), it.value(), want);
        }
    }
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(
        faults.isEmpty(), qPrintable(QStringLiteral("%1 texts keep the old language or are cut").arg(faults.size())));
}

KV_TEST(TestLooks)
#include "tst_window_looks.moc"
