#include "lobby/Regulations/CRegulationsData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

void CCountryRegulationData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    QVariantMap map;
    for (const auto& [key, url] : urls)
        map.insert(QString::fromStdString(key), QString::fromStdString(url));
    if (map == m_URLs)
        return;
    m_URLs = map;
    emit signalRegulationURLsChanged();
}

void CItalianRegulationData::SetInfoTooltipText(const QString& text)
{
    if (m_sInfoTooltipText == text)
        return;
    m_sInfoTooltipText = text;
    emit signalInfoTooltipTextChanged();
}

void CItalianRegulationData::SetInfoIconVisible(bool visible)
{
    if (m_bInfoIconVisible == visible)
        return;
    m_bInfoIconVisible = visible;
    emit signalInfoIconVisibleChanged();
}

void CItalianRegulationData::SetRakeButtonVisible(bool visible)
{
    if (m_bRakeButtonVisible == visible)
        return;
    m_bRakeButtonVisible = visible;
    emit signalRakeButtonVisibleChanged();
}

CRegulationsData::CRegulationsData(QObject* parent) : QObject(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bRedesign = config->GetValueAsBool("lobby.redesign", false);
    m_bMainLobbyRedesign = config->GetValueAsBool("main.lobby.redesign", false);
    // The block-play countdown ticks once a second while it runs.
    m_BlockPlayTimer.setInterval(1000);
}

CCountryRegulationData* CRegulationsData::CountryData(int type)
{
    switch (type) {
    case 1: return &m_Italian;
    case 2: return &m_French;
    case 3: return &m_Spain;
    case 4: return &m_Connected;
    case 5: return &m_Denmark;
    case 6: return &m_Sweden;
    case -1: return &m_UK;
    default: return nullptr;
    }
}

void CRegulationsData::SetRegulationType(int type, bool tableRegulations, bool)
{
    m_bTableRegulations = tableRegulations;
    emit signalTableRegulationsChanged();
    if (m_iRegulationType != type) {
        m_iRegulationType = type;
        emit signalRegulationTypeChanged();
    }
    const bool active = type != 0;
    if (CCountryRegulationData* country = CountryData(type); country && type != 4)
        country->SetRegulationURLs(m_URLs);
    if (m_bActive != active) {
        m_bActive = active;
        emit signalActiveChanged();
    }
}

void CRegulationsData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    m_URLs = urls;
    for (CCountryRegulationData* country :
         std::initializer_list<CCountryRegulationData*>{&m_Italian, &m_French, &m_Spain, &m_Connected, &m_Denmark,
                                                       &m_Sweden, &m_UK})
        country->SetRegulationURLs(urls);
}

void CRegulationsData::SetUKLogoActive(bool active)
{
    m_bUKLogoActive = active;
    emit signalUKLogoActiveChanged();
}

void CRegulationsData::SetConnectedTime(const QString& text)
{
    if (m_sConnectedTime == text)
        return;
    m_sConnectedTime = text;
    emit signalConnectedTimeChanged();
}

void CRegulationsData::SetBlockPlay(bool blocked)
{
    if (m_bBlockPlay == blocked)
        return;
    m_bBlockPlay = blocked;
    emit signalBlockPlayChanged();
}

QVariantList CCustomRegulationData::GetCustomLogosVisible() const
{
    QVariantList visible;
    for (bool v : m_bLogoVisible)
        visible.append(v);
    return visible;
}

QStringList CCustomRegulationData::GetCustomLogoURLs() const
{
    QStringList urls;
    for (const QString& url : m_sLogoURL)
        urls.append(url);
    return urls;
}

void CCustomRegulationData::SetLobbyActive()
{
    m_bLobbyActive = HelpersConfig()->GetValueAsBool("haveCustomLogos", false);
    emit signalLobbyActiveChanged();
}

void CCustomRegulationData::SetLobbyLogosVisible()
{
    const PokerConfig* config = HelpersConfig();
    for (int n = 1; n <= kLogoCount; ++n)
        SetCustomLogoVisible(n, config->GetValueAsBool("customLogo" + std::to_string(n) + "Visible", false));
}

void CCustomRegulationData::SetCustomLogoVisible(int n, bool visible)
{
    if (n < 1 || n > kLogoCount || m_bLogoVisible[n - 1] == visible)
        return;
    m_bLogoVisible[n - 1] = visible;
    emit signalCustomLogosChanged();
}

void CCustomRegulationData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    if (urls.empty())
        return;
    // The whole map stays readable as for any country; the logos take theirs.
    CCountryRegulationData::SetRegulationURLs(urls);
    for (int n = 1; n <= kLogoCount; ++n) {
        const auto it = urls.find("sURL" + std::to_string(n));
        if (it == urls.end() || it->second.empty())
            continue;
        m_sLogoURL[n - 1] = QString::fromStdString(it->second);
        emit signalCustomLogosChanged();
    }
}

void CRegulationsInfoData::SetRegulationInfoText(const QString& text)
{
    if (m_sInfoText == text)
        return;
    m_sInfoText = text;
    emit signalRegulationInfoTextChanged();
}

void CRegulationsInfoData::SetRegulationURLs(const std::map<std::string, std::string>& urls)
{
    if (urls.empty())
        return;
    QVariantMap map;
    for (const auto& [id, url] : urls)
        if (!url.empty())
            map.insert(QString::fromStdString(id), QString::fromStdString(url));
    if (map == m_URLs)
        return;
    m_URLs = map;
    emit signalRegulationURLsChanged();
}
