#include "lobby/Translation/CTranslationHelper.h"

#include <QRegularExpression>

#include "lobby/Translation/CPokerTranslator.h"

CTranslationHelper* CTranslationHelper::Instance(QQmlEngine*, QJSEngine*)
{
    static CTranslationHelper* helper = new CTranslationHelper;
    return helper;
}

QString CTranslationHelper::translate(QString text, QList<QVariant> params) const
{
    const CPokerTranslator* translator = CPokerTranslator::Instance();
    bool found = false;
    const QString whole = translator->GetText(text, &found);
    if (found)
        text = whole;

    // References may nest; a bounded number of passes keeps a self-reference finite.
    static const QRegularExpression ref(QStringLiteral("\\{ref:([^{}]+)\\}"));
    for (int pass = 0; pass < 8 && text.contains(QLatin1String("{ref:")); ++pass) {
        QString out;
        qsizetype last = 0;
        auto it = ref.globalMatch(text);
        bool replaced = false;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            bool known = false;
            const QString value = translator->GetText(m.captured(1), &known);
            out += text.mid(last, m.capturedStart() - last);
            out += known ? value : m.captured(1);
            last = m.capturedEnd();
            replaced = true;
        }
        if (!replaced)
            break;
        out += text.mid(last);
        text = out;
    }

    for (const QVariant& param : params) {
        const QVariantMap map = param.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            text.replace(it.key(), it.value().toString());
    }
    return text;
}
