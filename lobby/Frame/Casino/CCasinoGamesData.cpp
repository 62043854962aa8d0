#include "lobby/Frame/Casino/CCasinoGamesData.h"

QVariant CCasinoGalleryGamesModel::data(const QModelIndex& index, int role) const
{
    const CCasinoGalleryGameItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case IDRole: return row->GetID();
    case GameNameRole: return row->GetGameName();
    case GameImageRole: return row->GetGameImage();
    default: return {};
    }
}

QHash<int, QByteArray> CCasinoGalleryGamesModel::roleNames() const
{
    return {{IDRole, "sID"}, {GameNameRole, "sGameName"}, {GameImageRole, "uGameImage"}};
}

void CCasinoGamesData::SetLobbyNavigationData(QObject* navigation)
{
    if (m_pLobbyNavigationData == navigation)
        return;
    m_pLobbyNavigationData = navigation;
    emit signalLobbyNavigationDataChanged();
}

void CCasinoGamesData::AddCasinoGames(
    const std::unordered_map<QString, std::vector<CCasinoGalleryGameItem>>& categories)
{
    m_GalleryModel.clear();
    for (const auto& [category, games] : categories)
        for (const CCasinoGalleryGameItem& game : games)
            m_GalleryModel.append(game);
}
