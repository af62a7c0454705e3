#pragma once
// The installation page of the basic configuration: the mounting attitude of the controller
// (four presets or a custom pitch, roll and yaw), the positions of the main and the external
// GNSS antenna, and for controller models 4 and 5 the avionics tab. Four controller settings
// without widgets (GNSS redundancy, magnetic declination, compass type, route merge) travel
// with it in batch download and in the parameter file. Every structure is kept in the page
// (confirmed and edited copies) and moves on its own commands.
#include "zuparapage.h"

#include <QString>

class ZuInstAvionicsParaForm;
class ZuPrivateSelectePrefPushButton;
namespace Ui {
class InstallationGuideForm;
}

class InstallationGuideForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structures and their groups share the indices.
    enum Struct { AttAngle, MainAntenna, ExAntenna, GpsRedundancy, MagDeclination, CompassType, RouteMerge };
    enum { NoPreset = -1, PresetCount = 4, CustomPreset = 4, MaxRouteMerge = 10 };

    InstallationGuideForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~InstallationGuideForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    void updateGNCVerType() override;

    // MR and FW from firmware 2.15.3, QP from 2.15.6: the antenna record has its 17-byte form.
    bool isHLAngSupported() const;
    // base, then "_Fw" or "_Qp" by vehicle type, then "_HLA" when withHLA and supported.
    QString vehicleImageName(const QString& base, bool withHLA) const;
    // The preset of an attitude: 0 to 3 for yaw 0, 90, 180, 270 with pitch and roll 0, else 4.
    static int presetOfAttAngle(float yaw, float pitch, float roll);
    int selectedPreset() const { return m_preset; }
    ZuInstAvionicsParaForm* avionicsForm() const { return m_avionics; }
    ZuPrivateSelectePrefPushButton* presetButton(int index) const
    {
        return index >= 0 && index < PresetCount ? m_presetButtons[index] : nullptr;
    }

    bool applyInstAttAngle(const uchar* record, int size, bool apply);
    bool applyInstGPSAerialPOS(const uchar* record, int size, bool apply);

public slots:
    void on_btnTabInstallAngle_clicked();
    void on_btnTabGNSSAerial_clicked();
    void on_btnTabAvionics_clicked();
    void on_rbnCustonm_clicked(bool on);
    void onInstAngleIGClicked(int index, bool selected = false);
    void on_btn_InstAttAngleDownload_clicked();
    void on_btn_InstAttAngleUpload_clicked();
    void on_btn_InstGPSAerialPOSDownload_clicked();
    void on_btn_InstGPSAerialPOSUpload_clicked();
    void on_btn_ExInstGPSAerialPOSDownload_clicked();
    void on_btn_ExInstGPSAerialPOSUpload_clicked();

protected:
    void retranslatePage() override;

private:
    // The constructor's steps.
    ZuParaStruct attitudeStructure();
    ZuParaStruct antennaStructure(int antenna);
    std::vector<ZuParaStruct> settingStructures();
    std::vector<ZuParaGroup> transferGroups(const ZuTransferOptions& options);
    void addCaptions();

    void createPresetButtons();
    void updatePresetPictures(int selected);
    void updateGNSSDescPicture();
    void showHLAngRows();
    void selectTab(int index);
    void onStored(int s);

    Ui::InstallationGuideForm* ui;
    ZuPrivateSelectePrefPushButton* m_presetButtons[PresetCount] = {};
    ZuInstAvionicsParaForm* m_avionics = nullptr;
    int m_preset = NoPreset; // until the mounting attitude is shown
    // The file's "VerNo" of each object: the attitude's and the antennas' (one for both) as the
    // last import gave them; a setting's 0 once a read is asked, 1 once a reply parsed, or the
    // imported number.
    int m_attitudeVerNo = 1;
    int m_antennaVerNo = 1;
    int m_settingVerNo[4] = {};
};
