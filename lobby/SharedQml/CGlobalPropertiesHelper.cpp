#include "lobby/SharedQml/CGlobalPropertiesHelper.h"

#include <QJSEngine>
#include <QTimer>

CGlobalPropertiesHelper* CGlobalPropertiesHelper::m_pInstance = nullptr;

CGlobalPropertiesHelper* CGlobalPropertiesHelper::Instance(QQmlEngine*, QJSEngine*)
{
    if (!m_pInstance) {
        m_pInstance = new CGlobalPropertiesHelper();
        QJSEngine::setObjectOwnership(m_pInstance, QJSEngine::CppOwnership);
    }
    return m_pInstance;
}

CGlobalPropertiesHelper::CGlobalPropertiesHelper() : QObject(nullptr), m_pTickTimer(new QTimer(this))
{
    connect(m_pTickTimer, &QTimer::timeout, this, &CGlobalPropertiesHelper::slotGlobalTickTimerTimeout);
    m_pTickTimer->setInterval(1000);
    m_pTickTimer->start();
}

CGlobalPropertiesHelper::~CGlobalPropertiesHelper()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CGlobalPropertiesHelper::SetTournamentMoneyName(const QString& name)
{
    if (m_sTournamentMoneyName == name)
        return;
    m_sTournamentMoneyName = name;
    emit signalTournamentMoneyNameChanged();
}
