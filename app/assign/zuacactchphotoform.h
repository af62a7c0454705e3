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
    // The host showed the form: a read the user did not ask for (values not uploaded yet stay).
    void downloadPara();
    void setDownUpBtnEnabled(bool enabled);
    virtual bool applyActuatorPara(const uchar* data, int len, int paraId, bool store);
    virtual bool applyCameraInfo(const uchar* data, int len, bool apply);
    void updateGNCVerType() override;
    // The camera timing's batch step runs at most once per task.
    bool startTaskStep(bool isDownload, int step) override;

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

    int photoCount() const { return m_photoCount; }
    int selectedEdge() const { return m_selectedEdge; }
    QByteArray record() const { return m_record; }

protected:
    void retranslatePage() override;
    void showEvent(QShowEvent* event) override;

private:
    QByteArray registryRecord() const;
    void reload();
    void showRecord(const QByteArray& record);
    void showNoRecord(const QByteArray& record);
    // input: the box typed in, or the edge button clicked.
    void setPulse(QObject* input, bool photo, int value);
    void selectEdge(int id);
    void showPage(int page);
    bool sendPhoto();

    Ui::ZuACActCHPhotoForm* m_ui;
    QByteArray m_record;
    int m_selectedEdge = 0;
    quint8 m_mode = 1;
    QTimer* m_photoTen = nullptr;
    int m_photoCount = 0;
    ZuPrivateSelectePrefPushButton* m_edge[2] = {};
};
