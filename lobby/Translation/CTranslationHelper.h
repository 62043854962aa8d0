#pragma once
// Resolves the text ids and "{ref:id}" references that the formatters produce
// and fills "@name" placeholders from argument maps.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

class CTranslationHelper : public QObject
{
    Q_OBJECT
public:
    static CTranslationHelper* Instance(QQmlEngine* engine = nullptr, QJSEngine* scriptEngine = nullptr);

    // A bare id is translated as a whole; "{ref:id}" references inside a text
    // are replaced by their texts; each map of params fills its placeholders.
    Q_INVOKABLE QString translate(QString text, QList<QVariant> params = {}) const;

private:
    CTranslationHelper() = default;
};
