#pragma once
// The camera-trigger form: the camera channel's actuator record (rest and photo pulse widths,
// edge or level trigger) and the camera timing structure, moved as one chain; the batch moves
// the camera timing only. Photo commands: one, or ten 500 ms apart.
#include "zuparapage.h"

class QTimer;
class ZuPrivateSelectePrefPushButton;

namespace Ui {
class ZuACActCHPhotoForm;
}

class ZuACActCHPhotoForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Channel = 0, CameraInfo = 1 };

    ZuACActCHPhotoForm(QWidget* parent, MsgLooper* looper, int channelIndex,
        const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuACActCHPhotoForm() override;

    void setPWMSBUSModel(quint8 mode);
    void setChannelIndex(int index);
    void downloadPara();
    void setDownUpBtnEnabled(bool enabled);
    virtual bool applyActuatorPara(const uchar* data, int len, int paraId, bool store);
    virtual bool applyCameraInfo(const uchar* data, int len, bool apply);
    void updateGNCVerType() override;

    // The camera channel's registry key and wire id for the output mode and controller model.
    QString cameraChannelKey() const;
    int cameraChannelParaId() const;
    static QString cameraChannelKey(quint8 mode, quint8 versionType);
    static int cameraChannelParaId(quint8 mode, quint8 versionType);

    Ui::ZuACActCHPhotoForm* ui() const { return m_ui; }
    QTimer* photoTenTimer() const { return m_photoTen; }

public slots:
    void onEdgeTButtonClicked(int id, bool);
    void onSwtTrigger();
    void onPhotoOnce();
    void onPhotoTen();
    void onPhotoTenTimeOut();
    void on_btn_PhotoDownload_clicked();
    void on_btn_PhotoUpload_clicked();

protected:
    void retranslatePage() override;

private:
    Ui::ZuACActCHPhotoForm* m_ui;
    quint8 m_mode = 1;
    bool m_firstMode = true;
    QTimer* m_photoTen = nullptr;
    int m_photoCount = 0;
    ZuPrivateSelectePrefPushButton* m_edge[2] = {};
};
