#pragma once
// Style sheets and fonts of the actuator channel forms. The designer forms carry the same
// texts on their widgets; tests compare the two.
#include <QFont>
#include <QString>

namespace zuchannelstyle {

// Font family of the channel forms (the system falls back where it is missing).
inline constexpr char fontFamily[] = "微软雅黑";

// Set buttons, reverse, engine-type and trigger-type buttons.
inline constexpr char blueAction[] = "QPushButton{background-color:#1694F1;border:1px solid "
                                     "#1694F1;border-radius:10px;font-family:\"微软雅黑\";font-size:10pt;color:white;}"
                                     "QPushButton:hover{background-color:#1694F1;border:1px solid "
                                     "#1694F1;border-radius:10px;font-family:\"微软雅黑\";font-size:9pt;color:white;}"
                                     "QPushButton:pressed{background-color:#1694F1;border:1px solid "
                                     "#1694F1;border-radius:10px;font-family:\"微软雅黑\";font-size:12pt;color:white;}";

// Test buttons.
inline constexpr char orangeTest[] = "QPushButton{background-color:rgb(255, 192, 0);border:1px solid rgb(255, 192, "
                                     "0);border-radius:10px;font-family:\"微软雅黑\";font-size:10pt;color:white;}"
                                     "QPushButton:hover{background-color:rgb(255, 192, 0);border:1px solid rgb(255, "
                                     "192, 0);border-radius:10px;font-family:\"微软雅黑\";font-size:9pt;color:white;}"
                                     "QPushButton:pressed{background-color:rgb(255, 192, 0);border:1px solid rgb(255, "
                                     "192, 0);border-radius:10px;font-family:\"微软雅黑\";font-size:12pt;color:white;}";

// The parachute form's test buttons: the orange test style with a disabled look.
inline constexpr char parachuteTest[]
    = "QPushButton{background-color:rgb(255, 192, 0);border:1px solid rgb(255, 192, "
      "0);border-radius:10px;font-family:\"微软雅黑\";font-size:10pt;color:white;}"
      "QPushButton:hover{background-color:rgb(255, 192, 0);border:1px solid rgb(255, 192, "
      "0);border-radius:10px;font-family:\"微软雅黑\";font-size:9pt;color:white;}"
      "QPushButton:pressed{background-color:rgb(255, 192, 0);border:1px solid rgb(255, 192, "
      "0);border-radius:10px;font-family:\"微软雅黑\";font-size:12pt;color:white;}"
      "QPushButton:disabled{background-color:#c6c6c6;border:1px solid rgb(255, 192, "
      "0);border-radius:10px;font-family:\"微软雅黑\";font-size:12pt;color:white;}";

// Live-value sliders (replaces the slider's own style sheet).
inline constexpr char channelSlider[]
    = "QSlider::groove:horizontal,QSlider::add-page:horizontal{height:30px;border-radius:12px;background:#e2e2e2;}"
      "QSlider::handle:horizontal{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 #ffaa00,stop:1 #ffffff);}"
      "QSlider::handle:horizontal:disabled{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:4px;"
      "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 #9e9e9e,stop:1 #ffffff);}"
      "QSlider::groove:vertical,QSlider::sub-page:vertical{width:30px;border-radius:12px;background:#e2e2e2;}"
      "QSlider::handle:vertical{height:10px;margin-left:-15px;margin-right:-15px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.4,cy:0.4,radius:0.8,fx:0.4,fy:0.4,stop:0.7 #ffaa00,stop:1 #ffffff);}"
      "QSlider::handle:vertical:disabled{height:10px;margin-left:-15px;margin-right:-15px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.4,cy:0.4,radius:0.8,fx:0.4,fy:0.4,stop:0.7 #9e9e9e,stop:1 #ffffff);}";

// The throttle slider: the groove and the part before the handle share one look.
inline constexpr char throttleSlider[]
    = "QSlider::groove:horizontal,QSlider::sub-page:horizontal{height:30px;border-radius:12px;background:#e2e2e2;}"
      "QSlider::handle:horizontal{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 #ffaa00,stop:1 #ffffff);}"
      "QSlider::handle:horizontal:disabled{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:4px;"
      "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 #9e9e9e,stop:1 #ffffff);}"
      "QSlider::groove:vertical,QSlider::sub-page:vertical{width:30px;border-radius:12px;background:#e2e2e2;}"
      "QSlider::handle:vertical{height:10px;margin-left:-15px;margin-right:-15px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.4,cy:0.4,radius:0.8,fx:0.4,fy:0.4,stop:0.7 #ffaa00,stop:1 #ffffff);}"
      "QSlider::handle:vertical:disabled{height:10px;margin-left:-15px;margin-right:-15px;border-radius:4px;background:"
      "qradialgradient(spread:pad,cx:0.4,cy:0.4,radius:0.8,fx:0.4,fy:0.4,stop:0.7 #9e9e9e,stop:1 #ffffff);}";

inline constexpr int testFontPointSize = 10;
inline constexpr int indicatorFontPointSize = 9;

// Font of every test button (besides its style sheet).
inline QFont testFont()
{
    QFont f(QString::fromUtf8(fontFamily), testFontPointSize);
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// Font of the receive indicator and of the Download and Upload buttons.
inline QFont indicatorFont()
{
    QFont f;
    f.setPointSize(indicatorFontPointSize);
    return f;
}

} // namespace zuchannelstyle
