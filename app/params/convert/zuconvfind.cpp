#include "zujsonconvert.h"

#include "utilhelper.h"

namespace zuconv {

QJsonObject findObject(const QJsonObject& root, const QString& key, bool* found)
{
    return UtilHelper::instance()->findJsonObject(root, key, found);
}

} // namespace zuconv
