#pragma once
// FW/QP mixing matrices: the default matrix of each flight layout, the recognition of a layout from
// a matrix, the option-box states that go with both, and the picture names of the layout buttons
// and the matrix view. Pure functions on constant tables; nothing here touches a widget.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zumatrix {

// 24 rows: PWM1-PWM10 (0-9), SBUS1-SBUS10 (10-19), PWM11-PWM14 (20-23); row r is parameter id 176 + r.
constexpr int kRows = 24;
constexpr int kColumns = 7;
enum Column { Roll = 0, Pitch, Yaw, Throttle, Parachute, Flap, Photo };
using Matrix = qint8[kRows][kColumns];

constexpr int kCustomLayout = 263;
constexpr int kFwFirst = 256; // 256-262
constexpr int kQpFirst = 512; // 512-518

// Rows of the PWM table (14 on a model 4 or 5 controller, else 10) or of the S.BUS table (10).
int tableRowCount(bool pwm, bool model45);
// The matrix row of a table row (PWM: i below 10 -> i, else i + 10; S.BUS: 10 + i); -1 outside 0..13
// (PWM) or 0..9 (S.BUS).
int matrixRow(int tableRow, bool pwm);

bool isFwLayout(int code); // 256-262
bool isQpLayout(int code); // 512-518
// True for the fourteen layouts with a default: 256-261 and 512-517, plus 262 and 518 on a model 4
// or 5 controller.
bool hasDefault(int code, bool model45);

// The default of a layout for the controller and the table, flaps included; for 262 and 518 the
// horizontal-tail form when hTail, else the V-tail form. out is cleared first and only the rows of
// the table are written. A code without a default returns false and leaves out unchanged.
bool defaultMatrix(int code, bool model45, bool pwm, bool hTail, Matrix& out);

// Compares one column of two matrices over table rows firstRow..lastRow (both included), mapping
// them as matrixRow does; false at the first difference.
bool isColumnEqual(const Matrix& a, const Matrix& b, int firstRow, int lastRow, int column, bool pwm);

// What to do with one option box: leave it, clear it, check it.
enum class Box { Keep, Off, On };

// The five boxes, in the order their slots run: flap, parachute, photo, steering wheel, H-tail.
struct BoxStates {
    Box flap = Box::Keep;
    Box parachute = Box::Keep;
    Box photo = Box::Keep;
    Box steerWheel = Box::Keep;
    Box hTail = Box::Keep;
};

// The boxes after a click filled the shown table with the default of code (filled holds that
// default, or the matrix after the copy): flap cleared; parachute checked when fw and some row of
// the table has a parachute coefficient; photo checked when some row has a photo coefficient;
// 262: steering wheel checked when some row has a yaw coefficient, 518: cleared; 262 and 518:
// H-tail cleared. All Keep for a code without a default.
BoxStates fillBoxStates(int code, const Matrix& filled, bool pwm, bool model45, bool fw);

struct Recognition {
    int code = kCustomLayout; // the first matching layout, 263 when none
    bool hTailForm = false; // 262 or 518 matched in the horizontal-tail form
    BoxStates boxes; // all Keep for 263
};

// The first layout whose reference matches the PWM (pwm) or S.BUS rows of m: Roll, Pitch, Yaw and
// Throttle equal on the compared rows. Candidates in order 256-261, 262 V-tail, 262 H-tail (model 4
// or 5), 512-517, 518 V-tail, 518 H-tail (model 4 or 5 and qp). Reads m only.
Recognition recogniseLayout(const Matrix& m, bool pwm, bool model45, bool qp);

// --- pictures (all under ":/images/fwcontrol/", ending in ".png") ---------------------------------

// The resource path of a picture name.
QString picturePath(const QString& name);
// The button picture name of a layout; 263 gives "ly_fw_customize_" + the lower-case language
// ("zh_CN" -> "ly_fw_customize_zh_cn"); empty for other codes.
QString layoutButtonPicture(int code, const QString& language);
// The matrix picture name of a standard layout for the box states, the multirotor-reverse option
// and the controller; empty for 263 and codes outside 256-262 / 512-518.
QString matrixPicture(int code, bool flap, bool hTail, bool steerWheel, bool mrReverse, bool model45);
// Full paths of the parachute and photo pictures.
QString parachutePicturePath(bool enabled);
QString photoPicturePath(bool enabled);

// Every name the two functions above can build (no duplicates), for the resource check.
QStringList allLayoutButtonPictures(); // both languages of 263
QStringList allMatrixPictures();

// Registers the pictures with the resource system (the library is static); safe to call often.
void initResources();

} // namespace zumatrix
