#pragma once
// Turns a text id and its parameters into the text to show: "{ref:id}"
// references are replaced by their translations (repeatedly, so they may
// nest), "{name}" placeholders take the translated values of the named
// parameters, and the older form fills %1..%99 in list order. The QML
// singleton "TranslationHelper".
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <string>

class QQmlEngine;
class QJSEngine;

class CTranslationHelper : public QObject
{
    Q_OBJECT
public:
    // Rounds of reference resolution after the first; a text still holding
    // "{ref:" then (a cycle, an unclosed reference) is returned as it stands.
    static constexpr int kMaxReferenceRounds = 32;
    // A text that grows past this while references resolve stops growing.
    static constexpr size_t kMaxTextBytes = 64 * 1024;

    // The instance, created on first use (again after the last one was
    // destroyed); C++ keeps it, whichever engine asks first.
    static CTranslationHelper* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);
    ~CTranslationHelper() override;

    // paramsList: maps from parameter name ("@amount") to value.
    Q_INVOKABLE QString translate(QString key, QVariantList paramsList = {}) const;
    // paramsList: values for %1..%99; a map's first entry names a nested text
    // whose own markers its value (a list) fills.
    Q_INVOKABLE QString oldTranslate(QString key, QVariantList paramsList = {}) const;

    // One replacement pass: every match of pattern in scanned replaces the
    // first remaining occurrence of the matched text in target by the
    // translation of replacementId (or of the match's first group).
    static void CheckAndReplaceParameters(const std::string& pattern, std::string& scanned, std::string& target,
                                          const std::string& replacementId);
    static void CheckAndReplaceOldParameters(QString& text, const QList<QVariant>& params);
    static void ReplaceOldArgument(QString& text, const QString& argument);

private:
    CTranslationHelper() = default;
    static CTranslationHelper* m_pInstance;
};
