#include "lobby/Translation/CPokerTranslator.h"

CPokerTranslator* CPokerTranslator::Instance(QQmlEngine*, QJSEngine*)
{
    static CPokerTranslator* translator = new CPokerTranslator;
    return translator;
}

QString CPokerTranslator::GetCurrentLanguage() const
{
    QReadLocker lock(&m_lock);
    return m_sLanguage;
}

void CPokerTranslator::SetLanguage(const QString& language)
{
    {
        QWriteLocker lock(&m_lock);
        if (m_sLanguage == language)
            return;
        m_sLanguage = language;
    }
    emit languageChanged();
}

void CPokerTranslator::SetTexts(const QHash<QString, QString>& texts)
{
    QWriteLocker lock(&m_lock);
    m_texts = texts;
}

QString CPokerTranslator::GetText(const QString& id, bool* found) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_texts.constFind(id);
    if (found)
        *found = it != m_texts.constEnd();
    return it != m_texts.constEnd() ? *it : QString();
}
