#pragma once
// The device-parameter container: one entry, the motor self-check and motor-monitor page. It
// forwards the batch, export, import and retranslation to that page; the firmware-version
// notice reaches the page only through updateFCModel, which the main window calls.
#include "zucontainerkit.h"

class MsgLooper;

class ZuDevParaPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    // Rows in list and stack order.
    enum Row { RowMotor, RowCount };
    using StandIn = ZuStandIn<ZuDevParaPageForm, Row>;

    ZuDevParaPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn = {});

    // False outside vehicle types 1 to 3 and for a step not below the last counted steps.
    bool startTaskStep(bool isDownload, int step) override;
    // The container keeps the empty version notice; this one reaches the page.
    void updateGNCVerType() override { }
    void updateFCModel();

    // The page under the entry (null before it is added).
    ZUPrivateWidget* motorPage() const;
    // The page table: the entry's caption and import keys, its place in the batch and in the
    // parameter file.
    static const ZuRowTable& rows();
};
