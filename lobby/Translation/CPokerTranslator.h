#pragma once
// The client's translator: the current language and the texts of the text ids.
#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

class QQmlEngine;
class QJSEngine;

class CPokerTranslator : public QObject
{
    Q_OBJECT
public:
    // The process-wide translator, created on first use.
    static CPokerTranslator* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // Upper-case language code ("EN", "PT-BR", "ZH-CHT").
    QString GetCurrentLanguage() const;
    void SetLanguage(const QString& language);

    // Replaces the texts of the current language.
    void SetTexts(const QHash<QString, QString>& texts);
    // The text of an id; empty and found=false when the id is unknown.
    QString GetText(const QString& id, bool* found = nullptr) const;

signals:
    void languageChanged();

private:
    CPokerTranslator() = default;

    mutable QReadWriteLock m_lock;
    QString m_sLanguage = QStringLiteral("EN");
    QHash<QString, QString> m_texts;
};
