#pragma once
// The device-parameter container: one entry, the motor self-check and motor-monitor page. It
// forwards the batch, export, import and retranslation to that page; the firmware-version
// notice reaches the page only through updateFCModel, which the main window calls.
#include "zucontainerkit.h"

class MsgLooper;

class ZuDevParaPageForm : public ZuContainerPage {
    Q_OBJECT
public:
    ZuDevParaPageForm(QWidget* parent, MsgLooper* looper);

    // False outside vehicle types 1 to 3 and for a step not below the last counted steps.
    bool startTaskStep(bool isDownload, int step) override;
    // The container keeps the empty version notice; this one reaches the page.
    void updateGNCVerType() override { }
    void updateFCModel();

    // The page under the entry (null before it is added).
    ZUPrivateWidget* motorPage() const;

protected:
    // A container whose page the derived class adds with addChild<Page>(motorEntry()).
    struct WithoutPage { };
    ZuDevParaPageForm(QWidget* parent, MsgLooper* looper, WithoutPage);
    static ZuChildDesc motorEntry();

private:
    void setUp();
};
