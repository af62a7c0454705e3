#pragma once
// The basic-configuration container: installation, control assignment, ESC calibration, basic
// flight profile, remote control, peripherals, link, motor monitor, payload and game pad, chosen
// by vehicle type. Pages the program does not have yet stand in as "not available" pages.
#include "telemetrydata.h"
#include "zucontainerkit.h"

#include <functional>

class MsgLooper;
class QListWidgetItem;

class BasicCfgPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list (and stack) order.
    enum Row {
        RowInstall,
        RowAssign,
        RowEsc,
        RowBasicFeature,
        RowYokeMode,
        RowExtPref,
        RowComLink,
        RowMonitor,
        RowPayload,
        RowXBox,
        RowCount
    };
    // Builds a row's page in place of the program's own one and adopts it with the given
    // description (tests); returns false to keep the program's page.
    using StandIn = std::function<bool(BasicCfgPageForm& form, Row row, const ZuChildDesc& desc)>;

    BasicCfgPageForm(QWidget* parent, MsgLooper* looper, int value = 0, StandIn standIn = {});

    // The row's page, null when it was not created for the vehicle type.
    QWidget* rowPage(Row row) const { return m_pages[row]; }
    QListWidgetItem* rowEntry(Row row) const;
    // The main window's third argument, kept as given.
    int value() const { return m_value; }

    bool startTaskStep(bool isDownload, int step) override;
    // The controller's firmware version is known or changed: pages are told, the payload and
    // game-pad entries shown or hidden.
    void updateFCModel();

    template <class Page> void adoptStandIn(const ZuChildDesc& desc, Page* page) { adopt(desc, page); }

signals:
    void sigUploadTelcCycle(int period);

private:
    void placePending(Row row, const ZuChildDesc& desc);
    void connectEscAdjustment();
    template <class Page> void place(Row row, const ZuChildDesc& desc)
    {
        if (m_standIn && m_standIn(*this, row, desc)) {
            m_pages[row] = children().pages().back().page;
            return;
        }
        m_pages[row] = addChild<Page>(desc);
    }

    StandIn m_standIn;
    int m_value;
    QWidget* m_pages[RowCount] = {};
};
