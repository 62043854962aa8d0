#include "lobby/HomeWidgets/CFeaturesWidgetDataModel.h"

#include <QMetaMethod>

#include "PokerCommon/Logging/Log.h"

namespace {

void LogStep(const char* step, int row, long long code)
{
    Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_DBG, "%s: %s row [%d] | code [%lld]\n", "ProcessFeaturesWidgetData", step, row,
        code);
}

} // namespace

void CFeaturesWidgetBaseData::Fill(const SWidgetContainerData& container)
{
    SetWidgetCode(QVariant(qlonglong(container.m_iCode)));
    SetContainerType(container.m_eType);
    SetSubContainerType(container.m_eSubContainerType);
    SetText(QString::fromStdString(container.m_sText));
    SetGameName(QString::fromStdString(container.m_sGameName));
}

void CRecommendedGameWidgetData::Fill(const SWidgetContainerData& container)
{
    CFeaturesWidgetBaseData::Fill(container);
    SetRecommendedGameType(container.m_eRecommendedGameType);
    SetTileKey(QString::fromStdString(container.m_sTilesUrl));
    m_bLottery = container.m_eSrjType != -1;
}

void CRecommendedGameWidgetData::SetKalviraTextColorData(const QString& key, const SKalviraTextColorData& colors)
{
    if (GetTileKey().isEmpty() || !key.contains(GetTileKey()))
        return;
    SetTextColor(QString::fromStdString(colors.m_sTextColor));
    SetTextSpecialColor(QString::fromStdString(colors.m_sTextSpecialColor));
}

CFeaturesWidgetDataModel::~CFeaturesWidgetDataModel()
{
    clear();
}

QVariant CFeaturesWidgetDataModel::data(const QModelIndex& index, int role) const
{
    CFeaturesWidgetBaseData* tile = GetTile(index.row());
    if (!tile || role != ItemDataRole)
        return {};
    return QVariant::fromValue(tile);
}

QHash<int, QByteArray> CFeaturesWidgetDataModel::roleNames() const
{
    return {{ItemDataRole, "itemData"}};
}

CFeaturesWidgetBaseData* CFeaturesWidgetDataModel::MakeTile(const SWidgetContainerData& container)
{
    CFeaturesWidgetBaseData* tile = container.m_eType == CRecommendedGameWidgetData::kContainerType
                                        ? new CRecommendedGameWidgetData()
                                        : new CFeaturesWidgetBaseData();
    tile->Fill(container);
    if (!m_pTarget)
        return tile;
    // Each tile signal reaches the target's signal of the same signature, when it has one.
    const QMetaObject* meta = tile->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal || !signal.name().startsWith("signal") ||
            signal.name().endsWith("Changed"))
            continue;
        const int target = m_pTarget->metaObject()->indexOfSignal(signal.methodSignature().constData());
        if (target >= 0)
            QObject::connect(tile, signal, m_pTarget, m_pTarget->metaObject()->method(target));
    }
    return tile;
}

void CFeaturesWidgetDataModel::Insert(int row, CFeaturesWidgetBaseData* tile)
{
    beginInsertRows(QModelIndex(), row, row);
    m_Tiles.insert(m_Tiles.begin() + row, tile);
    endInsertRows();
}

void CFeaturesWidgetDataModel::RemoveRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    CFeaturesWidgetBaseData* tile = m_Tiles[size_t(row)];
    m_Tiles.erase(m_Tiles.begin() + row);
    endRemoveRows();
    tile->deleteLater();
}

void CFeaturesWidgetDataModel::ProcessFeaturesWidgetData(const std::vector<SWidgetContainerData>& containers)
{
    for (int i = 0; i < int(containers.size()); ++i) {
        const SWidgetContainerData& container = containers[size_t(i)];
        if (i >= size()) {
            LogStep("append", i, container.m_iCode);
            Insert(i, MakeTile(container));
            continue;
        }
        CFeaturesWidgetBaseData* tile = m_Tiles[size_t(i)];
        if (tile->GetWidgetCode().toLongLong() != container.m_iCode) {
            LogStep("insert", i, container.m_iCode);
            Insert(i, MakeTile(container));
            continue;
        }
        auto* recommended = qobject_cast<CRecommendedGameWidgetData*>(tile);
        if (!recommended) {
            LogStep("keep", i, container.m_iCode);
            continue;
        }
        if (recommended->GetRecommendedGameType() != container.m_eRecommendedGameType) {
            LogStep("replace", i, container.m_iCode);
            RemoveRow(i);
            Insert(i, MakeTile(container));
        } else {
            LogStep("refill", i, container.m_iCode);
            recommended->Fill(container);
        }
    }
    while (size() > int(containers.size())) {
        LogStep("remove", size() - 1, m_Tiles.back()->GetWidgetCode().toLongLong());
        RemoveRow(size() - 1);
    }
}

void CFeaturesWidgetDataModel::UpdateZEMRAJackpotAmount(const QString& amount)
{
    for (CFeaturesWidgetBaseData* tile : m_Tiles)
        if (auto* recommended = qobject_cast<CRecommendedGameWidgetData*>(tile); recommended && recommended->ShowsBrandedJackpot())
            recommended->SetJackpotAmount(amount);
}

void CFeaturesWidgetDataModel::SetKalviraTextColorData(const QString& key, const SKalviraTextColorData& colors)
{
    for (CFeaturesWidgetBaseData* tile : m_Tiles)
        if (auto* recommended = qobject_cast<CRecommendedGameWidgetData*>(tile))
            recommended->SetKalviraTextColorData(key, colors);
}

void CFeaturesWidgetDataModel::clear()
{
    beginResetModel();
    const std::vector<CFeaturesWidgetBaseData*> tiles = std::exchange(m_Tiles, {});
    endResetModel();
    for (CFeaturesWidgetBaseData* tile : tiles)
        tile->deleteLater();
}
