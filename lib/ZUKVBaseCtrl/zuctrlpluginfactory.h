#pragma once
// Builds links from link configurations.

#include "zubasectrl.h"

class ZUCtrlCfgBase;

class ZUKVBASECTRL_EXPORT ZUCtrlPluginFactory {
public:
    static ZUCtrlPluginFactory* instance();

    // A new link (owned by the caller) configured from cfg; null for an unknown type or when
    // cfg is missing or of another kind than type names.
    ZUBaseCtrl* createInstance(COMM_DEVICE_TYPE type, ZUCtrlCfgBase* cfg);
    // A new link with default settings for "ZUSerialCtrl" or "ZUUdpCtrl"; null otherwise.
    ZUBaseCtrl* createInstance(const QString& name);

private:
    ZUCtrlPluginFactory() = default;
    Q_DISABLE_COPY(ZUCtrlPluginFactory)
};
