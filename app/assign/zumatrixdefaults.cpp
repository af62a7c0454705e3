/*
 * Expands sparse coefficient lists into full mixing matrices and uses the same expansion to put a
 * name to a given matrix. defaultMatrix picks a list by code and controller and writes it through
 * matrixRow, which maps the rows of the PWM or S.BUS table to matrix rows. recogniseLayout builds
 * the reference of one candidate after another with defaultMatrix and compares columns, so a
 * changed coefficient affects both filling and recognition. The picture functions turn the same
 * codes and box states into resource names. Apart from the one-time resource registration no state
 * is kept.
 */
#include "zumatrixdefaults.h"

#include <QtGlobal>
#include <cstring>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function where it is
// used; inside zumatrix that name would belong to the namespace and fail to link.
static void kvInitMatrixResourcesOnce()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(fwlayout);
        done = true;
    }
}

namespace zumatrix {

namespace {

// One coefficient of a default: output (1-14, PWM numbering; the S.BUS table takes outputs 1-10),
// column and value.
struct Coef {
    // Counted from 1, unlike table rows; outputRow takes the 1 off.
    qint8 out;
    qint8 col;
    qint8 val;
};

struct Layout {
    int code;
    const Coef* coefs;
    int count;
};

// The count comes from sizeof, so table must be the array itself; a pointer would give a wrong
// count.
#define KV_LAYOUT(code, table)                                                                                         \
    {                                                                                                                  \
        code, table, int(sizeof(table) / sizeof(table[0]))                                                             \
    }

// Fixed-wing layouts 256-261 without the photo output, which depends on the controller.
const Coef fw256[] = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Pitch, 100 }, { 4, Yaw, 100 }, { 5, Throttle, 100 },
    { 6, Flap, -100 }, { 7, Flap, 100 }, { 9, Parachute, 100 } };
// The second throttle on output 6 moves the flaps to 7 and 8, and it is what sets 257 apart from
// 256 in the recognition.
const Coef fw257[] = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Pitch, 100 }, { 4, Yaw, 100 }, { 5, Throttle, 100 },
    { 6, Throttle, 100 }, { 7, Flap, -100 }, { 8, Flap, 100 }, { 9, Parachute, 100 } };
const Coef fw258[] = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Pitch, 80 }, { 3, Yaw, 20 }, { 4, Pitch, -80 },
    { 4, Yaw, 20 }, { 5, Throttle, 100 }, { 6, Flap, -100 }, { 7, Flap, 100 }, { 9, Parachute, 100 } };
const Coef fw259[]
    = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Pitch, 80 }, { 3, Yaw, 20 }, { 4, Pitch, -80 }, { 4, Yaw, 20 },
          { 5, Throttle, 100 }, { 6, Throttle, 100 }, { 7, Flap, -100 }, { 8, Flap, 100 }, { 9, Parachute, 100 } };
// Outputs 1 and 2 carry roll and pitch together, and there is no flap entry, so the flap column of
// 260 and 261 is zero.
const Coef fw260[] = { { 1, Roll, -50 }, { 1, Pitch, 50 }, { 2, Roll, -50 }, { 2, Pitch, -50 }, { 3, Throttle, 100 },
    { 9, Parachute, 100 } };
const Coef fw261[] = { { 1, Roll, -50 }, { 1, Pitch, 50 }, { 2, Roll, -50 }, { 2, Pitch, -50 }, { 3, Throttle, 100 },
    { 4, Throttle, 100 }, { 9, Parachute, 100 } };
const Layout fwLayouts[] = { KV_LAYOUT(256, fw256), KV_LAYOUT(257, fw257), KV_LAYOUT(258, fw258), KV_LAYOUT(259, fw259),
    KV_LAYOUT(260, fw260), KV_LAYOUT(261, fw261) };

// Layout 262 (model 4 or 5 controllers), V-tail and horizontal-tail forms.
const Coef fw262V[] = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Pitch, 80 }, { 3, Yaw, -20 }, { 4, Pitch, -80 },
    { 4, Yaw, -20 }, { 5, Throttle, 100 }, { 7, Flap, -100 }, { 8, Flap, 100 }, { 9, Parachute, 100 }, { 10, Yaw, 100 },
    { 14, Photo, 100 } };
// Pitch has its own output 6 here, and outputs 3 and 4 carry yaw alone. Output 10 has the same yaw
// value in both forms of 262.
const Coef fw262H[] = { { 1, Roll, -100 }, { 2, Roll, -100 }, { 3, Yaw, -100 }, { 4, Yaw, -100 }, { 5, Throttle, 100 },
    { 6, Pitch, 100 }, { 7, Flap, -100 }, { 8, Flap, 100 }, { 9, Parachute, 100 }, { 10, Yaw, 100 },
    { 14, Photo, 100 } };

// Quad-plane layouts on other controllers (outputs 1-4 are the lift motors).
const Coef qp512[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 100 }, { 8, Yaw, 100 }, { 9, Throttle, 100 },
    { 10, Photo, 100 } };
const Coef qp513[] = { { 5, Roll, -100 }, { 6, Pitch, 100 }, { 7, Yaw, 100 }, { 8, Throttle, 100 },
    { 9, Throttle, 100 }, { 10, Photo, 100 } };
const Coef qp514[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 80 }, { 7, Yaw, 20 }, { 8, Pitch, -80 },
    { 8, Yaw, 20 }, { 9, Throttle, 100 }, { 10, Photo, 100 } };
const Coef qp515[] = { { 5, Roll, -100 }, { 6, Pitch, 80 }, { 6, Yaw, 20 }, { 7, Pitch, -80 }, { 7, Yaw, 20 },
    { 8, Throttle, 100 }, { 9, Throttle, 100 }, { 10, Photo, 100 } };
const Coef qp516[] = { { 5, Roll, -50 }, { 5, Pitch, 50 }, { 6, Roll, -50 }, { 6, Pitch, -50 }, { 7, Throttle, 100 },
    { 10, Photo, 100 } };
const Coef qp517[] = { { 5, Roll, -50 }, { 5, Pitch, 50 }, { 6, Roll, -50 }, { 6, Pitch, -50 }, { 7, Throttle, 100 },
    { 8, Throttle, 100 }, { 10, Photo, 100 } };
const Layout qpLayouts[] = { KV_LAYOUT(512, qp512), KV_LAYOUT(513, qp513), KV_LAYOUT(514, qp514), KV_LAYOUT(515, qp515),
    KV_LAYOUT(516, qp516), KV_LAYOUT(517, qp517) };

// Quad-plane layouts on model 4 or 5 controllers.
const Coef qp512M[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 100 }, { 8, Yaw, 100 }, { 9, Throttle, 100 },
    { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };
// Outputs 11 to 14 have no S.BUS row, so for that table writeCoefs drops the flap and photo
// entries of these lists.
const Coef qp513M[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 100 }, { 8, Yaw, 100 }, { 9, Throttle, 100 },
    { 10, Throttle, 100 }, { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };
const Coef qp514M[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 80 }, { 7, Yaw, 20 }, { 8, Pitch, -80 },
    { 8, Yaw, 20 }, { 9, Throttle, 100 }, { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };
const Coef qp515M[]
    = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 80 }, { 7, Yaw, 20 }, { 8, Pitch, -80 }, { 8, Yaw, 20 },
          { 9, Throttle, 100 }, { 10, Throttle, 100 }, { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };
const Coef qp516M[] = { { 5, Roll, -50 }, { 5, Pitch, 50 }, { 6, Roll, -50 }, { 6, Pitch, -50 }, { 7, Throttle, 100 },
    { 14, Photo, 100 } };
const Coef qp517M[] = { { 5, Roll, -50 }, { 5, Pitch, 50 }, { 6, Roll, -50 }, { 6, Pitch, -50 }, { 7, Throttle, 100 },
    { 8, Throttle, 100 }, { 14, Photo, 100 } };
const Layout qpLayoutsModel45[] = { KV_LAYOUT(512, qp512M), KV_LAYOUT(513, qp513M), KV_LAYOUT(514, qp514M),
    KV_LAYOUT(515, qp515M), KV_LAYOUT(516, qp516M), KV_LAYOUT(517, qp517M) };

// Layout 518 (model 4 or 5 controllers), V-tail and horizontal-tail forms.
const Coef qp518V[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Pitch, 80 }, { 7, Yaw, -20 }, { 8, Pitch, -80 },
    { 8, Yaw, -20 }, { 9, Throttle, 100 }, { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };
const Coef qp518H[] = { { 5, Roll, -100 }, { 6, Roll, -100 }, { 7, Yaw, -100 }, { 8, Yaw, -100 }, { 9, Throttle, 100 },
    { 10, Pitch, 100 }, { 11, Flap, -100 }, { 12, Flap, 100 }, { 14, Photo, 100 } };

#undef KV_LAYOUT

const Layout* findLayout(const Layout* table, int n, int code)
{
    for (int i = 0; i < n; ++i)
        if (table[i].code == code) return &table[i];
    return nullptr;
}

// The matrix row of output n (1-14) in a table, -1 when the table has no such output.
int outputRow(int out, bool pwm)
{
    // Output 14 is table row 13: matrix row 23 for PWM, -1 for S.BUS.
    return matrixRow(out - 1, pwm);
}

// Sets the listed cells and leaves the others alone, so the caller has to clear the matrix first.
// Outputs that the table lacks are skipped, which lets one list serve both tables.
void writeCoefs(const Coef* coefs, int count, bool pwm, Matrix& m)
{
    for (int i = 0; i < count; ++i) {
        const int row = outputRow(coefs[i].out, pwm);
        if (row >= 0) m[row][coefs[i].col] = coefs[i].val;
    }
}

// Looks at the rows of the chosen table alone: a value in an S.BUS row does not count when pwm is
// set. Since i stays below the row count, matrixRow never gives -1 here.
bool anyNonZero(const Matrix& m, int column, bool pwm, bool model45)
{
    const int n = tableRowCount(pwm, model45);
    for (int i = 0; i < n; ++i)
        if (m[matrixRow(i, pwm)][column] != 0) return true;
    return false;
}

Box onOff(bool on)
{
    return on ? Box::On : Box::Off;
}

// One recognition candidate.
struct Candidate {
    int code;
    bool hTail;
};

} // namespace

int tableRowCount(bool pwm, bool model45)
{
    return pwm && model45 ? 14 : 10;
}

int matrixRow(int tableRow, bool pwm)
{
    if (tableRow < 0) return -1;
    if (!pwm) return tableRow < 10 ? 10 + tableRow : -1;
    // PWM rows lie in two blocks with the S.BUS rows between them: table row 9 maps to 9, 10 to 20
    // and 13 to 23.
    if (tableRow < 10) return tableRow;
    return tableRow < 14 ? tableRow + 10 : -1;
}

bool isFwLayout(int code)
{
    return code >= 256 && code <= 262;
}
bool isQpLayout(int code)
{
    return code >= 512 && code <= 518;
}

bool hasDefault(int code, bool model45)
{
    if ((code >= 256 && code <= 261) || (code >= 512 && code <= 517)) return true;
    return model45 && (code == 262 || code == 518);
}

bool defaultMatrix(int code, bool model45, bool pwm, bool hTail, Matrix& out)
{
    // Tested before the clear, so a refused code leaves out as it was; it also guarantees that the
    // look-ups below find an entry.
    if (!hasDefault(code, model45)) return false;
    std::memset(out, 0, sizeof(Matrix));
    // 262 and 518 need their own branches ahead of the range test: they have two forms and are in
    // none of the Layout tables, so findLayout would give null for them.
    if (code == 262) {
        hTail ? writeCoefs(fw262H, int(std::size(fw262H)), pwm, out)
              : writeCoefs(fw262V, int(std::size(fw262V)), pwm, out);
    } else if (code == 518) {
        hTail ? writeCoefs(qp518H, int(std::size(qp518H)), pwm, out)
              : writeCoefs(qp518V, int(std::size(qp518V)), pwm, out);
    } else if (isFwLayout(code)) {
        const Layout* l = findLayout(fwLayouts, int(std::size(fwLayouts)), code);
        writeCoefs(l->coefs, l->count, pwm, out);
        // The photo output: O10 on other controllers, O14 (PWM table only) on model 4 or 5.
        const Coef photo = { qint8(model45 ? 14 : 10), Photo, 100 };
        // In the S.BUS table of a model 4 or 5 controller, output 14 has no row and the photo
        // column stays zero.
        writeCoefs(&photo, 1, pwm, out);
    } else {
        const Layout* l = model45 ? findLayout(qpLayoutsModel45, int(std::size(qpLayoutsModel45)), code)
                                  : findLayout(qpLayouts, int(std::size(qpLayouts)), code);
        writeCoefs(l->coefs, l->count, pwm, out);
    }
    return true;
}

// An empty range counts as equal, a column or row outside the table as different. recogniseLayout
// needs the first for 262 on S.BUS, where it asks for rows 10 to 9.
bool isColumnEqual(const Matrix& a, const Matrix& b, int firstRow, int lastRow, int column, bool pwm)
{
    if (column < 0 || column >= kColumns) return false;
    for (int i = firstRow; i <= lastRow; ++i) {
        const int row = matrixRow(i, pwm);
        if (row < 0) return false;
        if (a[row][column] != b[row][column]) return false;
    }
    return true;
}

BoxStates fillBoxStates(int code, const Matrix& filled, bool pwm, bool model45, bool fw)
{
    BoxStates s;
    if (!hasDefault(code, model45)) return s;
    s.flap = Box::Off;
    s.parachute = onOff(fw && anyNonZero(filled, Parachute, pwm, model45));
    s.photo = onOff(anyNonZero(filled, Photo, pwm, model45));
    // Any yaw coefficient counts, those of the tail outputs 3 and 4 included, so a fresh default
    // of 262 gives On.
    if (code == 262) s.steerWheel = onOff(anyNonZero(filled, Yaw, pwm, model45));
    if (code == 518) s.steerWheel = Box::Off;
    if (code == 262 || code == 518) s.hTail = Box::Off;
    return s;
}

// Decides on the columns Roll to Throttle; the flap, parachute and photo columns don't stop a
// match, they only set boxes afterwards. An all-zero matrix matches nothing, since every reference
// has a throttle value within the compared rows.
Recognition recogniseLayout(const Matrix& m, bool pwm, bool model45, bool qp)
{
    static const Candidate candidates[] = { { 256, false }, { 257, false }, { 258, false }, { 259, false },
        { 260, false }, { 261, false }, { 262, false }, { 262, true }, { 512, false }, { 513, false }, { 514, false },
        { 515, false }, { 516, false }, { 517, false }, { 518, false }, { 518, true } };
    const int last = tableRowCount(pwm, model45) - 1;
    for (const Candidate& c : candidates) {
        // Without this skip defaultMatrix would refuse the code, and ref would be compared
        // uninitialised.
        if ((c.code == 262 || c.code == 518) && !model45) continue;
        if (c.code == 518 && !qp) continue;
        Matrix ref;
        defaultMatrix(c.code, model45, pwm, c.hTail, ref);
        const bool fw = isFwLayout(c.code);
        // Rows that decide the match: all (262 without output 10) for FW, outputs 5 on for QP.
        const int first = fw ? 0 : 4;
        bool match = true;
        for (int col = Roll; col <= Throttle && match; ++col) {
            // Output 10 (table row 9) is left out for 262, because its yaw value belongs to the
            // steering-wheel box, judged below. In the PWM table the compared rows are 0 to 8 and
            // 10 to 13.
            if (c.code == 262)
                match = isColumnEqual(m, ref, 0, 8, col, pwm) && isColumnEqual(m, ref, 10, last, col, pwm);
            else
                match = isColumnEqual(m, ref, first, last, col, pwm);
        }
        if (!match) continue;

        auto equal = [&](int col) { return isColumnEqual(m, ref, first, last, col, pwm); };
        Recognition r;
        r.code = c.code;
        r.hTailForm = c.hTail;
        BoxStates& b = r.boxes;
        if (fw) {
            // The references of 260 and 261 have no flap values, so an equal column would mean no
            // flaps and yet check the box.
            b.flap = (c.code == 260 || c.code == 261) ? Box::Off : onOff(equal(Flap));
            b.parachute = onOff(equal(Parachute));
            b.photo = onOff(equal(Photo));
            if (c.code == 262) {
                // Table row 9 is matrix row 9 for PWM and 19 for S.BUS; both forms of 262 hold yaw
                // 100 there, so any other value gives Off.
                b.steerWheel = onOff(m[matrixRow(9, pwm)][Yaw] == ref[matrixRow(9, pwm)][Yaw]);
                b.hTail = onOff(c.hTail);
            }
        } else {
            // 516 and 517 have no flap entries. The other layouts have them on outputs 11 and 12,
            // in the PWM table of model 4 or 5 alone; elsewhere the box stays at Keep.
            if (c.code == 516 || c.code == 517)
                b.flap = Box::Off;
            else if (pwm && (model45 || c.code == 518))
                b.flap = onOff(equal(Flap));
            b.photo = onOff(equal(Photo));
            if (c.code == 518) b.hTail = c.hTail ? onOff(equal(Pitch)) : Box::Off;
        }
        return r;
    }
    return {};
}

// --- pictures ------------------------------------------------------------------------------------

namespace {

struct Picture {
    int code;
    const char* button; // button picture; the matrix picture inserts "_m" after "ly_fw" / "ly_qp"
};

// Every name needs a five-character prefix, "ly_fw" or "ly_qp", because matrixPicture inserts at
// index 5. 263 has no entry, so layoutButtonPicture handles it before the search.
const Picture pictures[] = { { 256, "ly_fw_a2e1r2t2c2f2s2" }, { 257, "ly_fw_a2e1r1t2c1f2s1" },
    { 258, "ly_fw_a2e2r2t1c1f2s1_er03" }, { 259, "ly_fw_a2e2r2t2c1f2s1_er03" }, { 260, "ly_fw_a2e2r0t1c1f0s1_ae00" },
    { 261, "ly_fw_a2e2r0t2c1f0s1_ae00" }, { 262, "ly_fw_dt1" }, { 512, "ly_qp_tt1" }, { 513, "ly_qp_tt2" },
    { 514, "ly_qp_vtt1" }, { 515, "ly_qp_vtt2" }, { 516, "ly_qp_ft1" }, { 517, "ly_qp_ft2" }, { 518, "ly_qp_dt1" } };

const char* buttonName(int code)
{
    for (const Picture& p : pictures)
        if (p.code == code) return p.button;
    return nullptr;
}

} // namespace

QString picturePath(const QString& name)
{
    return QStringLiteral(":/images/fwcontrol/") + name + QStringLiteral(".png");
}

QString layoutButtonPicture(int code, const QString& language)
{
    if (code == kCustomLayout) return QStringLiteral("ly_fw_customize_") + language.toLower();
    const char* name = buttonName(code);
    return name ? QString::fromLatin1(name) : QString();
}

// Flags that play no part for a code are ignored, so different arguments can give the same name:
// 260 gives one name whatever the flags.
QString matrixPicture(int code, bool flap, bool hTail, bool steerWheel, bool mrReverse, bool model45)
{
    const char* button = buttonName(code);
    if (!button) return {};
    // "ly_fw_xxx" -> "ly_fw_m_xxx"
    QString name = QString::fromLatin1(button).insert(5, QStringLiteral("_m"));
    const QString x4r = mrReverse ? QStringLiteral("_x4r") : QString();
    const QString noflap = QStringLiteral("_noflap");
    switch (code) {
    case 256:
    case 257:
    case 258:
    case 259:
        return flap ? name : name + noflap;
    case 260:
    case 261:
        return name;
    case 262:
        // Both states of each option are spelled out here, as in
        // "ly_fw_m_dt1_flap_nosteerwheel_nohtail"; the order of the parts is part of the resource
        // name.
        return name + (flap ? "_flap" : "_noflap") + (steerWheel ? "_steerwheel" : "_nosteerwheel")
            + (hTail ? "_htail" : "_nohtail");
    case 512:
    case 513:
        // Flaps count on model 4 or 5 alone: 512 with flap, reverse and model45 gives
        // "ly_qp_m_tt1_x4r", without model45 "ly_qp_m_tt1_x4r_noflap".
        return name + x4r + (flap && model45 ? QString() : noflap);
    case 514:
    case 515:
        if (model45) return name + x4r + (flap ? QString() : noflap);
        // 514 with reverse gives "ly_qp_m_vtt1_old_x4r_noflap"; the flap argument has no effect on
        // this path.
        return name + QStringLiteral("_old") + x4r + noflap;
    case 516:
    case 517:
        return name + x4r;
    case 518:
        return name + (flap ? "_flap" : "_noflap") + (hTail ? "_htail" : "_nohtail")
            + (mrReverse ? "_mrres" : "_nomrres");
    default:
        return {};
    }
}

QString parachutePicturePath(bool enabled)
{
    return picturePath(enabled ? QStringLiteral("prchtenable") : QStringLiteral("prchtdisable"));
}

QString photoPicturePath(bool enabled)
{
    return picturePath(enabled ? QStringLiteral("photoenable") : QStringLiteral("photodisable"));
}

QStringList allLayoutButtonPictures()
{
    QStringList names;
    for (const Picture& p : pictures)
        names << QString::fromLatin1(p.button);
    names << layoutButtonPicture(kCustomLayout, QStringLiteral("zh_CN"))
          << layoutButtonPicture(kCustomLayout, QStringLiteral("en_US"));
    return names;
}

QStringList allMatrixPictures()
{
    QStringList names;
    // Tries all 32 flag combinations for each of the 14 codes, one bit per argument in parameter
    // order; the duplicate test cuts the 448 results to 50 names. A further flag in matrixPicture
    // needs another bit and a doubled bound.
    for (const Picture& p : pictures)
        for (int bits = 0; bits < 32; ++bits) {
            const QString name = matrixPicture(p.code, bits & 1, bits & 2, bits & 4, bits & 8, bits & 16);
            if (!names.contains(name)) names << name;
        }
    return names;
}

void initResources()
{
    kvInitMatrixResourcesOnce();
}

} // namespace zumatrix
