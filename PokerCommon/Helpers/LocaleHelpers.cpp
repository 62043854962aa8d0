#include "PokerCommon/Helpers/LocaleHelpers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkProxyFactory>
#include <QScreen>
#include <QStandardPaths>

QLocale DecodeLanguage(QString code)
{
    struct SEntry
    {
        const char* code;
        QLocale::Language language;
        QLocale::Script script;
    };
    static const SEntry kTable[] = {
        {"BG", QLocale::Bulgarian, QLocale::AnyScript},   {"CS", QLocale::Czech, QLocale::AnyScript},
        {"DA", QLocale::Danish, QLocale::AnyScript},      {"DE", QLocale::German, QLocale::AnyScript},
        {"EL", QLocale::Greek, QLocale::AnyScript},       {"EN", QLocale::English, QLocale::AnyScript},
        {"ES", QLocale::Spanish, QLocale::AnyScript},     {"ET", QLocale::Estonian, QLocale::AnyScript},
        {"FI", QLocale::Finnish, QLocale::AnyScript},     {"FR", QLocale::French, QLocale::AnyScript},
        {"KA", QLocale::Georgian, QLocale::AnyScript},    {"LV", QLocale::Latvian, QLocale::AnyScript},
        {"HU", QLocale::Hungarian, QLocale::AnyScript},   {"ID", QLocale::Indonesian, QLocale::AnyScript},
        {"IT", QLocale::Italian, QLocale::AnyScript},     {"JA", QLocale::Japanese, QLocale::AnyScript},
        {"KO", QLocale::Korean, QLocale::AnyScript},      {"NL", QLocale::Dutch, QLocale::AnyScript},
        {"NO", QLocale::NorwegianBokmal, QLocale::AnyScript}, {"PL", QLocale::Polish, QLocale::AnyScript},
        {"PT", QLocale::Portuguese, QLocale::AnyScript},  {"PT-BR", QLocale::Portuguese, QLocale::AnyScript},
        {"RO", QLocale::Romanian, QLocale::AnyScript},    {"RU", QLocale::Russian, QLocale::AnyScript},
        {"SK", QLocale::Slovak, QLocale::AnyScript},      {"SV", QLocale::Swedish, QLocale::AnyScript},
        {"TH", QLocale::Thai, QLocale::AnyScript},        {"TR", QLocale::Turkish, QLocale::AnyScript},
        {"UK", QLocale::Ukrainian, QLocale::AnyScript},   {"VI", QLocale::Vietnamese, QLocale::AnyScript},
        {"LT", QLocale::Lithuanian, QLocale::AnyScript},
        {"ZH-CHT", QLocale::Chinese, QLocale::TraditionalHanScript},
        {"ZH-CHS", QLocale::Chinese, QLocale::SimplifiedHanScript},
    };
    for (const SEntry& entry : kTable)
        if (code == QLatin1String(entry.code))
            return QLocale(entry.language, entry.script, QLocale::AnyTerritory);
    return QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
}

std::string ParseLanguageCode(std::string code)
{
    if (code == "ZH-CHT")
        return "CH";
    if (code == "ZH-CHS")
        return "ZH-CN";
    for (char& c : code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return code;
}

std::string LocaleIdToString(int localeId)
{
    switch (localeId) {
    case 0x0004: case 0x0804: case 0x1004: return "ZH-CHS";
    case 0x0404: case 0x0C04: case 0x1404: case 0x7C04: return "ZH-CHT";
    case 0x0402: return "BG";
    case 0x0405: return "CS";
    case 0x0406: return "DA";
    case 0x0C07: return "DE";
    case 0x0408: return "EL";
    case 0x040A: case 0x0456: case 0x0C0A: case 0x2C0A: return "ES";
    case 0x0425: return "ET";
    case 0x040B: return "FI";
    case 0x080C: return "FR";
    case 0x040E: return "HU";
    case 0x0410: return "IT";
    case 0x0813: return "NL";
    case 0x0414: return "NO";
    case 0x0415: return "PL";
    case 0x0416: case 0x0816: return "PT";
    case 0x0418: return "RO";
    case 0x0419: case 0x0444: return "RU";
    case 0x041B: return "SK";
    case 0x081D: return "SV";
    case 0x041E: return "TH";
    case 0x0422: return "UK";
    default: return "EN";
    }
}

void SetItalianToolTip(const std::string& cf, const std::string& ncg, const std::string& adm,
                       const std::string& admParticipationId, std::string& output)
{
    if (!ncg.empty())
        output += "NCG: " + ncg;
    if (!cf.empty())
        output += "\nCF: " + cf;
    if (!adm.empty())
        output += "\nADM: " + adm;
    if (!admParticipationId.empty())
        output += "\nID partecipozione ADM: " + admParticipationId;
}

void SetQMLItalianToolTip(const std::string& cf, const std::string& ncg, const std::string& adm,
                          const std::string& admParticipationId, const std::string& totalStake, std::string& output,
                          bool omitStake)
{
    SetItalianToolTip(cf, ncg, adm, admParticipationId, output);
    if (!totalStake.empty() && !omitStake) {
        if (!output.empty())
            output += "\n";
        output += "La Tua pontata totale e: " + totalStake;
    }
}

int getDesktopInformation(std::vector<pokerRect_t>& rects)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return -1;
    const QScreen* primary = QGuiApplication::primaryScreen();
    int primaryIndex = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect r = screens[i]->availableGeometry();
        rects.push_back({r.left(), r.top(), r.right(), r.bottom()});
        if (screens[i] == primary)
            primaryIndex = i;
    }
    return primaryIndex;
}

std::string GetApplicationPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
}

std::string GetApplicationExePath()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

void SetGlobalQtWebSettings()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

void SetSSLCihperSettings()
{
    // Qt's default cipher settings are kept.
}
