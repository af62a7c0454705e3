/*
 * Decides which fields and groups take part for the present vehicle type and firmware version, and
 * makes the widgets follow. fieldActive and groupActive answer from the gates and the active
 * structure size without touching a widget. setVersion stores the version those answers depend on
 * and then has applyGates show, hide, enable or disable the gated rows and groups.
 */
#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonValue>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace zukit;

// ---- gating ----

bool ZuParaPageKit::fieldActive(int s, int f) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    const ZuParaField& field = st.fields[size_t(f)];
    if (!field.gate.allows(m_vehicleType, m_version) || !field.enableGate.allows(m_vehicleType, m_version))
        return false;
    // A field has to fit whole: 4 bytes at offset 28 end at 32, so they are active at size 32 but
    // not at 30. Derived fields skip this test.
    return field.derived || field.offset + field.wireBytes() <= activeSize(s);
}

bool ZuParaPageKit::groupActive(int group) const
{
    return group >= 0 && group < int(m_desc.groups.size())
        && m_desc.groups[size_t(group)].gate.allows(m_vehicleType, m_version);
}

void ZuParaPageKit::setVersion(const tVer& version)
{
    m_version = version;
    applyGates();
}

void ZuParaPageKit::applyGates()
{
    for (size_t s = 0; s < m_structs.size(); ++s) {
        const ZuParaStruct& st = m_desc.structs[s];
        for (size_t f = 0; f < st.fields.size(); ++f) {
            const ZuParaField& field = st.fields[f];
            // Fields that nothing can gate are left alone, so their visibility and enabled state
            // stay as set elsewhere.
            if (!field.gate.isSet() && !field.enableGate.isSet() && st.shortForms.empty()) continue;
            const bool enabled = field.enableGate.allows(m_vehicleType, m_version);
            // Shown by the visibility gate and the size alone; the enable gate only disables.
            const bool on = field.gate.allows(m_vehicleType, m_version)
                && (field.derived || field.offset + field.wireBytes() <= activeSize(int(s)));
            const FieldRuntime& rt = m_structs[s].fields[f];
            std::vector<QWidget*> widgets
                = { fieldWidget(int(s), int(f)), static_cast<QWidget*>(rt.caption), static_cast<QWidget*>(rt.range) };
            widgets.insert(widgets.end(), rt.row.begin(), rt.row.end());
            for (QWidget* w : widgets)
                if (w) {
                    w->setVisible(on);
                    // Without an enable gate the enabled state is not this loop's to set.
                    if (field.enableGate.isSet()) w->setEnabled(enabled);
                }
            // An enabled box of a closed field stays disabled.
            if (enabled && rt.closedShown && fieldWidget(int(s), int(f)))
                fieldWidget(int(s), int(f))->setEnabled(false);
        }
    }
    for (size_t g = 0; g < m_groups.size(); ++g) {
        // An ungated group keeps whatever visibility its widgets have.
        if (!m_desc.groups[g].gate.isSet()) continue;
        const bool on = groupActive(int(g));
        const GroupRuntime& rt = m_groups[g];
        for (QWidget* w : { rt.box, static_cast<QWidget*>(rt.dot), static_cast<QWidget*>(rt.download),
                 static_cast<QWidget*>(rt.upload) })
            if (w) w->setVisible(on);
    }
}
