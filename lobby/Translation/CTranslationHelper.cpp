#include "lobby/Translation/CTranslationHelper.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QVariantMap>

#include <regex>

#include "PokerCommon/Logging/Log.h"

CTranslationHelper* CTranslationHelper::m_pInstance = nullptr;

namespace {

// The context-free catalogue lookup; an id without a text is itself.
std::string TranslateId(const std::string& id)
{
    return QCoreApplication::translate("CTranslationHelper", id.c_str()).toStdString();
}

QString TranslateText(const QString& id)
{
    return QCoreApplication::translate("CTranslationHelper", id.toUtf8().constData());
}

const char* const kReferencePattern = "\\{ref:(.*?)\\}";

void ParameterPasses(std::string& text, const QVariantList& params)
{
    for (const QVariant& element : params) {
        const QVariantMap map = element.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            std::string target = text;
            CTranslationHelper::CheckAndReplaceParameters("\\{" + it.key().toStdString() + "\\}", text, target,
                                                          it.value().toString().toStdString());
            text = target;
        }
    }
}

void ReferencePass(std::string& text)
{
    std::string target = text;
    CTranslationHelper::CheckAndReplaceParameters(kReferencePattern, text, target, std::string());
    text = target;
}

} // namespace

CTranslationHelper* CTranslationHelper::Instance(QQmlEngine*, QJSEngine*)
{
    if (!m_pInstance) {
        m_pInstance = new CTranslationHelper();
        QJSEngine::setObjectOwnership(m_pInstance, QJSEngine::CppOwnership);
    }
    return m_pInstance;
}

CTranslationHelper::~CTranslationHelper()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CTranslationHelper::CheckAndReplaceParameters(const std::string& pattern, std::string& scanned,
                                                   std::string& target, const std::string& replacementId)
{
    std::regex expression;
    try {
        expression = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        // A parameter name that is no valid pattern replaces nothing.
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_WRN, "%s: unusable pattern [%s]\n", "CheckAndReplaceParameters",
            pattern.c_str());
        return;
    }
    for (auto it = std::sregex_iterator(scanned.begin(), scanned.end(), expression); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        const std::string whole = match.str(0);
        const size_t at = target.find(whole);
        if (at == std::string::npos)
            continue;
        const std::string id = !replacementId.empty() ? replacementId : (match.size() > 1 ? match.str(1) : "");
        target.replace(at, whole.size(), TranslateId(id));
    }
}

QString CTranslationHelper::translate(QString key, QVariantList paramsList) const
{
    std::string text = TranslateId(key.toStdString());
    ReferencePass(text);
    ParameterPasses(text, paramsList);
    // References brought in by translations or parameter values; a round
    // that changes nothing can never resolve the rest, and the round count
    // is bounded for texts that keep growing.
    for (int round = 0; round < kMaxReferenceRounds && text.find("{ref:") != std::string::npos; ++round) {
        const std::string before = text;
        ReferencePass(text);
        ParameterPasses(text, paramsList);
        if (text == before || text.size() > kMaxTextBytes)
            break;
    }
    return QString::fromStdString(text);
}

void CTranslationHelper::ReplaceOldArgument(QString& text, const QString& argument)
{
    text = text.arg(TranslateText(argument), 0, QLatin1Char(' '));
}

void CTranslationHelper::CheckAndReplaceOldParameters(QString& text, const QList<QVariant>& params)
{
    if (!text.contains(QLatin1Char('%')))
        return;
    for (const QVariant& element : params) {
        if (element.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = element.toMap();
            if (map.isEmpty())
                continue;
            QString nested = TranslateText(map.firstKey());
            CheckAndReplaceOldParameters(nested, map.first().toList());
            ReplaceOldArgument(text, nested);
            continue;
        }
        ReplaceOldArgument(text, element.toString());
    }
}

QString CTranslationHelper::oldTranslate(QString key, QVariantList paramsList) const
{
    QString text = TranslateText(key);
    CheckAndReplaceOldParameters(text, paramsList);
    std::string result = text.toStdString();
    ReferencePass(result);
    return QString::fromStdString(result);
}
