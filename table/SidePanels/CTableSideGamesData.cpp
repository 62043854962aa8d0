#include "table/SidePanels/CTableSideGamesData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "lobby/SharedQml/StoreChanged.h"

std::vector<CSideGamesNativeItem> ParseSideGamesNative(const QByteArray& json)
{
    std::vector<CSideGamesNativeItem> items;
    const QJsonArray games = QJsonDocument::fromJson(json).object().value(QStringLiteral("sidegames")).toArray();
    for (const QJsonValue& value : games) {
        const QJsonObject game = value.toObject();
        const QString image = game.value(QStringLiteral("image")).toString();
        if (image.isEmpty())
            continue;
        CSideGamesNativeItem item;
        item.SetSideGameCommand(game.value(QStringLiteral("htcmd")).toString());
        item.SetSideGamesImgUrl(QUrl(image));
        item.SetSideGamesImageHoverUrl(QUrl(game.value(QStringLiteral("image_hover")).toString()));
        items.push_back(item);
    }
    return items;
}

int CSideGamesNativeDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant CSideGamesNativeDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= size())
        return {};
    const CSideGamesNativeItem& item = m_Items[static_cast<size_t>(index.row())];
    switch (role) {
    case SideGameCommandRole: return item.GetSideGameCommand();
    case SideGamesImgUrlRole: return item.GetSideGamesImgUrl();
    case SideGamesImageHoverUrlRole: return item.GetSideGamesImgHoverUrl();
    case HasImageHoverUrlRole: return item.GetHasImageHoverUrl();
    default: return {};
    }
}

QHash<int, QByteArray> CSideGamesNativeDataModel::roleNames() const
{
    return {{SideGameCommandRole, "sSideGameCommand"},
            {SideGamesImgUrlRole, "uSideGamesImgUrl"},
            {SideGamesImageHoverUrlRole, "uSideGamesImageHoverUrl"},
            {HasImageHoverUrlRole, "bHasImageHoverUrl"}};
}

void CSideGamesNativeDataModel::append(const CSideGamesNativeItem& item)
{
    beginInsertRows(QModelIndex(), size(), size());
    m_Items.push_back(item);
    endInsertRows();
}

void CSideGamesNativeDataModel::clear()
{
    beginResetModel();
    m_Items.clear();
    endResetModel();
}

void CTableSideGamesData::SetSideGameNativeItems(const std::vector<CSideGamesNativeItem>& items)
{
    for (const CSideGamesNativeItem& item : items)
        m_NativeModel.append(item);
    SetNumberSideGames(m_NativeModel.size());
}

void CTableSideGamesData::ClearSideGameNativeModel()
{
    m_NativeModel.clear();
    SetNumberSideGames(0);
}

// These two signal on every call: QML reloads the page.
void CTableSideGamesData::SetSideGamesURL(const QUrl& v)
{
    StoreAlways(this, m_uSideGamesURL, v, &CTableSideGamesData::signalSideGamesURLChanged);
}
void CTableSideGamesData::SetClientTrackingID(const QString& v)
{
    StoreAlways(this, m_sClientTrackingID, v, &CTableSideGamesData::signalClientTrackingIDChanged);
}

void CTableSideGamesData::SetNativeSideGames(bool v)
{
    StoreChanged(this, m_bNativeSideGames, v, &CTableSideGamesData::signalNativeSideGamesChanged);
}
void CTableSideGamesData::SetNumberSideGames(int v)
{
    StoreChanged(this, m_iNumberSideGames, v, &CTableSideGamesData::signalNumberSideGamesChanged);
}
void CTableSideGamesData::SetShowTableSideGames(bool v)
{
    StoreChanged(this, m_bShowTableSideGames, v, &CTableSideGamesData::signalShowTableSideGamesChanged);
}
void CTableSideGamesData::SetShowOtherAnimations(bool v)
{
    StoreChanged(this, m_bShowOtherAnimations, v, &CTableSideGamesData::signalShowOtherAnimationsChanged);
}
void CTableSideGamesData::SetFrameAnimationActive(bool v)
{
    StoreChanged(this, m_bFrameAnimationActive, v, &CTableSideGamesData::signalFrameAnimationActiveChanged);
}
