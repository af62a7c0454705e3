#pragma once
// A page's part of the JSON parameter file: export and the two-pass import.
#include <QJsonObject>

class IDomFileHandler {
public:
    virtual bool reservedDomOp(QJsonObject& jsonNode, bool flag);
    // Writes the page's structures into jsonNode.
    virtual bool saveParaToFile(QJsonObject& jsonNode);
    virtual bool reservedDomOp2(QJsonObject& jsonNode);
    // bRealLoad false: only check the values against the page's ranges; true: apply them.
    virtual bool loadParaFromFile(QJsonObject json, bool bRealLoad);

protected:
    ~IDomFileHandler() = default;
};
