/*
 * Holds the state that the links share and turns the protocol object's receive callbacks into the
 * receiveData signal. A derived link reads bytes and passes them to the attached protocol object,
 * whose success or failure call ends up here.
 */
#include "zubasectrl.h"

#include "zuprotocolbase.h"

#include <cstring>

const QString ZUBaseCtrl::CTRL_TYPE = QStringLiteral("ZUBaseCtrl");

ZUBaseCtrl::ZUBaseCtrl(QObject* parent)
    : QObject(parent)
{
    // With the text buffer zeroed, its text has length 0 until something is stored there.
    std::memset(m_readBuffer, 0, sizeof m_readBuffer);
    std::memset(m_textBuffer, 0, sizeof m_textBuffer);
}

ZUBaseCtrl::~ZUBaseCtrl() = default;

bool ZUBaseCtrl::isAvailable()
{
    return true;
}

void ZUBaseCtrl::setPackage(ZUProtocolBase* protocol)
{
    m_protocol = protocol;
}

bool ZUBaseCtrl::isOpen()
{
    return m_open;
}

bool ZUBaseCtrl::spareFlag()
{
    return m_spareFlag;
}

void ZUBaseCtrl::setSpareFlag(bool value)
{
    m_spareFlag = value;
}

bool ZUBaseCtrl::isThreadMode()
{
    return m_threadMode;
}

void ZUBaseCtrl::setThreadMode(bool)
{
    m_threadMode = false;
}

void ZUBaseCtrl::onReceiveSuccess(const uchar* package, uchar)
{
    emit receiveData(package, true);
}

void ZUBaseCtrl::onReceiveFailure(const uchar* package, uchar)
{
    emit receiveData(package, false);
}

// Name and port stay fixed while the link runs.
void ZUBaseCtrl::setName(const QString& name)
{
    if (!m_open) m_name = name;
}

void ZUBaseCtrl::setPort(int port)
{
    if (!m_open) m_port = port;
}
