#include "table/Styles/CTableStyles.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

namespace {

QString ConfigText(const std::string& key)
{
    const std::string& text = (*HelpersConfig())[key].GetValueAsString();
    // Up to the first NUL, as the configuration's C strings were read.
    return QString::fromUtf8(text.c_str());
}

} // namespace

CTableStyles::CTableStyles() : CBasePokerStyles(nullptr) {}

CTableStyles::CTableStyles(const QString& sTableStyleType, const std::vector<std::string>& externalStyleTypes,
                           QObject* parent)
    : CBasePokerStyles(sTableStyleType, externalStyleTypes, parent), m_sTableStyleType(sTableStyleType)
{
}

QColor CTableStyles::GetColor(const std::string& key) const
{
    QString text;
    if (!m_sTableStyleType.isEmpty())
        text = ConfigText(key + "." + m_sTableStyleType.toStdString());
    // A variant that is present wins even when it is no colour.
    if (text.isEmpty())
        text = ConfigText(key);
    return QColor::fromString(text);
}

bool CTableStyles::GetTableBoldFont() const
{
    return HelpersConfig()->GetValueAsBool("bUseBoldFontForTableElements", false);
}
