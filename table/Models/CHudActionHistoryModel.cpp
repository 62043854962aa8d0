#include "table/Models/CHudActionHistoryModel.h"

#include "PokerCommon/Helpers/EnumTexts.h"
#include "table/SidePanels/CHudDecoder.h"

namespace {

QString ActionTextId(int code) { return QString::fromStdString(GetActionString(static_cast<ETableActionCodes>(code))); }

} // namespace

CHudActionHistoryRoundModel& CHudActionHistoryRoundModel::operator=(const CHudActionHistoryRoundModel& other)
{
    if (this != &other) {
        beginResetModel();
        m_Items = other.m_Items;
        endResetModel();
    }
    return *this;
}

int CHudActionHistoryRoundModel::rowCount(const QModelIndex&) const { return size(); }

QVariant CHudActionHistoryRoundModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= size())
        return {};
    const CHudActionHistoryRoundItem& item = at(index.row());
    switch (role) {
    case ActionStringRole: return item.GetActionString();
    case ActionColorRole: return item.GetActionColor();
    default: return {};
    }
}

QHash<int, QByteArray> CHudActionHistoryRoundModel::roleNames() const
{
    return {{ActionStringRole, "sActionString"}, {ActionColorRole, "sActionColor"}};
}

void CHudActionHistoryRoundModel::append(const CHudActionHistoryRoundItem& item)
{
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_Items.push_back(item);
    endInsertRows();
}

void CHudActionHistoryRoundModel::clear()
{
    beginResetModel();
    m_Items.clear();
    endResetModel();
}

void CHudActionHistoryRoundModel::AddActioCode(int code)
{
    if (!m_Items.empty() && m_Items.back().GetActionCode() == code) {
        CHudActionHistoryRoundItem& last = m_Items.back();
        last.SetActionCounter(last.GetActionCounter() + 1);
        last.SetActionString(QStringLiteral("{ref:%1}(%2)").arg(ActionTextId(code)).arg(last.GetActionCounter()));
        const QModelIndex row = index(size() - 1, 0);
        emit dataChanged(row, row, {});
        return;
    }
    CHudActionHistoryRoundItem item;
    item.SetActionCode(code);
    item.SetActionCounter(1);
    const QString color = CHudDecoder::GetActionColor(code);
    item.SetActionColor(color.isEmpty() ? QColor() : QColor(color));
    item.SetActionString(ActionTextId(code));
    append(item);
}

CHudActionHistoryItemData::CHudActionHistoryItemData(const CHudActionHistoryItemData& other)
    : QObject(nullptr),
      m_iRoundNumber(other.m_iRoundNumber),
      m_sName(other.m_sName),
      m_RoundActionsModel(other.m_RoundActionsModel)
{
}

void CHudActionHistoryItemData::SetName(const QString& v)
{
    if (m_sName == v)
        return;
    m_sName = v;
    emit signalNameChanged();
}

int CHudActionHistoryModel::rowCount(const QModelIndex&) const { return size(); }

QVariant CHudActionHistoryModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= size() || role != ItemDataRole)
        return {};
    return QVariant::fromValue(at(index.row()));
}

QHash<int, QByteArray> CHudActionHistoryModel::roleNames() const { return {{ItemDataRole, "itemData"}}; }

void CHudActionHistoryModel::append(const CHudActionHistoryItemData& item)
{
    beginInsertRows(QModelIndex(), size(), size());
    m_Items.push_back(std::make_unique<CHudActionHistoryItemData>(item));
    endInsertRows();
}

void CHudActionHistoryModel::clear()
{
    beginResetModel();
    m_Items.clear();
    endResetModel();
}

void CHudActionHistoryModel::AddRound(int round)
{
    CHudActionHistoryItemData item;
    item.SetRoundNumber(round);
    item.SetName(CHudDecoder::GetRoundName(round));
    append(item);
}

void CHudActionHistoryModel::AddAction(int round, int code)
{
    for (const auto& item : m_Items) {
        if (item->GetRoundNumber() == round) {
            item->AddActioCode(code);
            return;
        }
    }
}

void CHudActionHistoryModel::SetActions(const std::vector<SActionHistoryData>& history)
{
    for (const SActionHistoryData& round : history)
        for (int code : round.m_vecActions)
            AddAction(round.m_iRound, code);
}
