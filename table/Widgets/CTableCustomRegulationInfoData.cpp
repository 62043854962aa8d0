#include "table/Widgets/CTableCustomRegulationInfoData.h"

#include <QUrl>

#include "lobby/SharedQml/StoreChanged.h"

namespace {

bool WebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

QVariant CTableCustomRegulationModel::data(const QModelIndex& index, int role) const
{
    const CTableCustomRegulationItem* d = item(index.row());
    if (!d)
        return {};
    switch (role) {
    case VisibleRole: return d->GetVisible();
    case TextIDRole: return d->GetTextID();
    case URLRole: return d->GetURL();
    default: return {};
    }
}

QHash<int, QByteArray> CTableCustomRegulationModel::roleNames() const
{
    return {{VisibleRole, "bVisible"}, {TextIDRole, "sTextID"}, {URLRole, "sURL"}};
}

void CTableCustomRegulationModel::UpdateUrls(const std::map<std::string, std::string>& urls)
{
    for (int row = 0; row < size(); ++row) {
        CTableCustomRegulationItem* d = item(row);
        const auto it = urls.find(d->GetURLID());
        if (it == urls.end() || it->second.empty())
            continue;
        const QString url = QString::fromUtf8(it->second.data(), qsizetype(it->second.size()));
        if (!WebAddress(url))
            continue;
        d->SetURL(url);
        d->SetVisible(true);
        EmitRowChanged(row);
    }
}

bool CTableCustomRegulationModel::HasVisibleRegulationItem() const
{
    return FindRow([](const CTableCustomRegulationItem& d) { return d.GetVisible(); }) >= 0;
}

CTableCustomRegulationInfoData::CTableCustomRegulationInfoData(QObject* parent) : QObject(parent)
{
    for (int n = 1; n <= kLinks; ++n) {
        CTableCustomRegulationItem d;
        d.SetURLID("URLID_table_regulation_info_" + std::to_string(n));
        d.SetTextID(QStringLiteral("custom_table_regulation_info_%1_txt").arg(n));
        m_Model.append(d);
    }
}

void CTableCustomRegulationInfoData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    if (urls.empty())
        return;
    m_Model.UpdateUrls(urls);
    SetActive(m_Model.HasVisibleRegulationItem());
}

void CTableCustomRegulationInfoData::SetActive(bool v)
{
    StoreChanged(this, m_bActive, v, &CTableCustomRegulationInfoData::signalActiveChanged);
}
