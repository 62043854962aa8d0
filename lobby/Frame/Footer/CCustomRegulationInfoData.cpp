#include "lobby/Frame/Footer/CCustomRegulationInfoData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

QVariant CCustomRegulationFooterModel::data(const QModelIndex& index, int role) const
{
    const CCustomRegulationFooterItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case VisibleRole: return row->GetVisible();
    case TextIDRole: return row->GetTextID();
    case URLRole: return row->GetURL();
    case SeparatorVisibleRole: return row->GetSeparatorVisible();
    case ImageURLRole: return row->GetImageURL();
    case HTCMDKeyUrlRole: return row->GetHTCMDKeyUrls();
    case EnabledRole: return row->GetEnabled();
    default: return {};
    }
}

QHash<int, QByteArray> CCustomRegulationFooterModel::roleNames() const
{
    return {{VisibleRole, "bVisible"},         {TextIDRole, "sTextID"},          {URLRole, "sURL"},
            {SeparatorVisibleRole, "bSeparatorVisible"}, {ImageURLRole, "uImageURL"}, {HTCMDKeyUrlRole, "bHTCMDKeyUrl"},
            {EnabledRole, "bEnabled"}};
}

void CCustomRegulationFooterModel::UpdateUrls(const std::map<std::string, std::string>& urls)
{
    std::vector<CCustomRegulationFooterItem> next;
    next.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        CCustomRegulationFooterItem updated = *row;
        const auto it = urls.find(row->GetURLID());
        if (it != urls.end() && !it->second.empty()) {
            const QString url = QString::fromStdString(it->second);
            updated.SetURL(url);
            updated.SetHTCMDKeyUrls(url.contains(QLatin1String("htcmd")));
            updated.SetEnabled(!url.contains(QLatin1String("not_clickable")));
            updated.SetVisible(true);
        } else {
            updated.SetVisible(false);
        }
        next.push_back(updated);
    }
    for (size_t i = 0; i < next.size(); ++i)
        next[i].SetSeparatorVisible(next[i].GetVisible() && i + 1 < next.size() && next[i + 1].GetVisible());
    for (int row = 0; row < size(); ++row) {
        if (*m_rows[size_t(row)] == next[size_t(row)])
            continue;
        *m_rows[size_t(row)] = next[size_t(row)];
        EmitRowChanged(row);
    }
}

bool CCustomRegulationFooterModel::HasVisibleRegulationItem() const
{
    return FindRow([](const CCustomRegulationFooterItem& row) { return row.GetVisible(); }) >= 0;
}

CCustomRegulationInfoData::CCustomRegulationInfoData(QObject* parent) : QObject(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bActive = config->GetValueAsBool("haveCustomRegulationInfo", false);
    m_bCustomRegulationContainerEnabled = config->GetValueAsBool("custom.regulation.container.enabled", false);
    m_bDynamicCustomRegulationFooterActive = config->GetValueAsBool("dynamic.custom.regulation.footer", false);
    for (int n = 1; n <= 11; ++n) {
        CCustomRegulationFooterItem row;
        row.SetTextID(QStringLiteral("custom_regulation_info_%1_txt").arg(n));
        row.SetURLID("URLID_regulation_info_" + std::to_string(n));
        m_TextModel.append(row);
    }
    for (int n = 1; n <= 15; ++n) {
        CCustomRegulationFooterItem row;
        row.SetImageURL(QUrl(QStringLiteral("qrc:/Images/regulation_logo_%1").arg(n)));
        row.SetURLID("URLID_regulation_icon_" + std::to_string(n));
        m_IconModel.append(row);
    }
}

void CCustomRegulationInfoData::SetURL12(const QString& url)
{
    if (url.isEmpty())
        return;
    SetCustomText9Visible(true);
    m_sURL12 = url;
    emit signalURL12Changed();
}

void CCustomRegulationInfoData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    if (urls.empty())
        return;
    m_TextModel.UpdateUrls(urls);
    m_IconModel.UpdateUrls(urls);
    SetTextModelActive(m_TextModel.HasVisibleRegulationItem());
    if (const auto it = urls.find("URLID_regulation_info_12"); it != urls.end()) {
        SetURL12(QString::fromStdString(it->second));
        SetActive(true);
        m_bURL12Received = true;
    }
    SetActive(m_TextModel.HasVisibleRegulationItem() || m_IconModel.HasVisibleRegulationItem() || m_bURL12Received);
}
