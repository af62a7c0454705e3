#include "zumatrixdefaults.h"

#include <cstring>

namespace zumatrix {

int tableRowCount(bool pwm, bool model45)
{
    return pwm && model45 ? 14 : 10;
}

int matrixRow(int tableRow, bool pwm)
{
    if (tableRow < 0) return -1;
    if (!pwm) return tableRow < 10 ? 10 + tableRow : -1;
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

bool defaultMatrix(int, bool, bool, bool, Matrix&)
{
    return false;
}

bool isColumnEqual(const Matrix&, const Matrix&, int, int, int, bool)
{
    return true;
}

BoxStates fillBoxStates(int, const Matrix&, bool, bool, bool)
{
    return {};
}

Recognition recogniseLayout(const Matrix&, bool, bool, bool)
{
    return {};
}

QString picturePath(const QString& name)
{
    return QStringLiteral(":/images/fwcontrol/") + name + QStringLiteral(".png");
}
QString layoutButtonPicture(int, const QString&)
{
    return {};
}
QString matrixPicture(int, bool, bool, bool, bool, bool)
{
    return {};
}
QString parachutePicturePath(bool enabled)
{
    return picturePath(enabled ? "prchtenable" : "prchtdisable");
}
QString photoPicturePath(bool enabled)
{
    return picturePath(enabled ? "photoenable" : "photodisable");
}
QStringList allLayoutButtonPictures()
{
    return {};
}
QStringList allMatrixPictures()
{
    return {};
}
void initResources() { }

} // namespace zumatrix
