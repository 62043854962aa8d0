#include "lobby/Frame/Footer/CRegulationTextsModel.h"

QVariant CRegulationTextsModel::data(const QModelIndex& index, int role) const
{
    const CRegulationTextsItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case TextRole: return row->GetText();
    case URLRole: return row->GetUrl();
    case IDRole: return row->GetID();
    default: return {};
    }
}

QHash<int, QByteArray> CRegulationTextsModel::roleNames() const
{
    return {{TextRole, "sText"}, {URLRole, "sURL"}, {IDRole, "sID"}};
}

void CRegulationTextsModel::SetRegulationsTexts(const std::map<std::string, std::string>& texts)
{
    bool sameIds = size_t(size()) == texts.size();
    if (sameIds) {
        int row = 0;
        for (const auto& [id, url] : texts)
            sameIds = sameIds && m_rows[size_t(row++)]->GetID() == QString::fromStdString(id);
    }
    if (sameIds) {
        int row = 0;
        for (const auto& [id, url] : texts) {
            CRegulationTextsItem& item = *m_rows[size_t(row)];
            const QString newUrl = QString::fromStdString(url);
            if (item.GetUrl() != newUrl) {
                item.SetUrl(newUrl);
                EmitRowChanged(row);
            }
            ++row;
        }
        return;
    }
    if (size() > 0)
        clear();
    for (const auto& [id, url] : texts) {
        CRegulationTextsItem item;
        item.SetID(QString::fromStdString(id));
        item.SetText(item.GetID());
        item.SetUrl(QString::fromStdString(url));
        append(item);
    }
}
