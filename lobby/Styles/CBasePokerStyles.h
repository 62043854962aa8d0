#pragma once
// A window's own ordered list of file selectors: a resource URL resolves to
// the variant in the first "+selector" sub-folder that exists, else to itself.
// Base of the table colours object. GUI thread only.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

class CBasePokerStyles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileSelectorChanged READ GetFileSelectorChange NOTIFY signalFileSelectorChanged)

public:
    // The selectors in priority order, then the base selector last.
    CBasePokerStyles(const QString& baseSelector, const std::vector<std::string>& selectors,
                     QObject* parent = nullptr);
    explicit CBasePokerStyles(QObject* parent = nullptr);

    // Replaces the list (the base selector is not re-added); always signals.
    void SetSelectors(const std::vector<std::string>& selectors);
    const QStringList& GetSelectors() const { return m_lstSelectors; }

    Q_INVOKABLE QUrl getSelectedFilePath(const QUrl& path) const;
    // Always empty: read in a binding only to re-evaluate it on a change.
    QString GetFileSelectorChange() const { return QString(); }

signals:
    void signalFileSelectorChanged();

private:
    QStringList m_lstSelectors;
};
