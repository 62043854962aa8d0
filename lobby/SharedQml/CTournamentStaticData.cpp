#include "lobby/SharedQml/CTournamentStaticData.h"

#include <QJSEngine>

CTournamentStaticData* CTournamentStaticData::GetInstance(QQmlEngine*, QJSEngine*)
{
    static CTournamentStaticData* s_pInstance = [] {
        auto* data = new CTournamentStaticData();
        QJSEngine::setObjectOwnership(data, QJSEngine::CppOwnership);
        return data;
    }();
    return s_pInstance;
}
