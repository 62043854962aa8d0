#include "lobby/Frame/Disconnection/CDisconnectionData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CDisconnectionData::CDisconnectionData(QObject* parent) : QObject(parent)
{
    m_sBrandName = QString::fromUtf8(HelpersConfig()->GetValue("ornivo.release.ProductName"));
}

void CDisconnectionData::SetParent(QQuickItem* parent)
{
    m_pParent = parent;
    emit signalParentChanged();
}

void CDisconnectionData::SetAutoRestart(bool autoRestart)
{
    if (m_bAutoRestart == autoRestart)
        return;
    m_bAutoRestart = autoRestart;
    if (autoRestart)
        SetAutoRestartTimeoutLeft(kAutoRestartTimeout);
    emit signalAutoRestartChanged();
}
