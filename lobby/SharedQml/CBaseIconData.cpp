#include "lobby/SharedQml/CBaseIconData.h"

#include "lobby/SharedQml/StoreChanged.h"

void CBaseIconData::SetActive(bool active)
{
    StoreChanged(this, m_bActive, active, &CBaseIconData::signalActiveChanged);
}

void CBaseIconData::SetItemURL(const QUrl& url)
{
    StoreChanged(this, m_ItemURL, url, &CBaseIconData::signalItemURLChanged);
}

void CBaseIconData::SetItemID(int id)
{
    StoreChanged(this, m_iItemID, id, &CBaseIconData::signalItemIDChanged);
}

void CBaseIconData::SetItemText(const QString& text)
{
    StoreChanged(this, m_sItemText, text, &CBaseIconData::signalItemTextChanged);
}

void CBaseIconData::SetItemTextParams(const QVariantList& params)
{
    StoreChanged(this, m_ItemTextParams, params, &CBaseIconData::signalItemTextParamsChanged);
}

void CBaseIconData::SetShowNotificationsCount(bool show)
{
    StoreChanged(this, m_bShowNotificationsCount, show, &CBaseIconData::signalShowNotificationsCountChanged);
}

void CBaseIconData::SetNotificationsCountText(const QString& text)
{
    StoreChanged(this, m_sNotificationsCountText, text, &CBaseIconData::signalNotificationsCountTextChanged);
}

QUrl GetIconURL(int module, bool tableHeader)
{
    struct SIconHolder
    {
        int module;
        const char* lobby;
        const char* table;
    };
    static const SIconHolder holders[] = {
        {13, "qrc:/qml/LobbyHeader/CasinoIconHolder.qml", "qrc:/qml/LobbyQML/TableHeader/CasinoIconHolder.qml"},
        {111, "qrc:/qml/LobbyHeader/VipIconHolder.qml", "qrc:/qml/LobbyQML/TableHeader/VipIconHolder.qml"},
        {112, "qrc:/qml/LobbyHeader/MissionsIconHolder.qml", ""},
        {113, "qrc:/qml/LoyaltyIcon/LoyaltyIconHolder.qml", "qrc:/qml/LobbyQML/TableHeader/LoyaltyIconHolder.qml"},
        {117, "qrc:/qml/LobbyHeader/BonusIconHolder.qml", "qrc:/qml/LobbyQML/TableHeader/BonusIconHolder.qml"},
        {129, "qrc:/qml/LobbyHeader/StoreIconHolder.qml", "qrc:/qml/LobbyQML/TableHeader/StoreIconHolder.qml"},
        {130, "qrc:/qml/LobbyHeader/RandomRewardIconHolder.qml",
         "qrc:/qml/LobbyQML/TableHeader/RandomRewardIconHolder.qml"},
    };
    for (const SIconHolder& holder : holders) {
        if (holder.module == module)
            return QUrl(QString::fromLatin1(tableHeader ? holder.table : holder.lobby), QUrl::TolerantMode);
    }
    return QUrl(QString(), QUrl::TolerantMode);
}
