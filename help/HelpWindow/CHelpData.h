#pragma once
// The help window's data for QML ("helpData", type HelpData 1.0): the menu,
// the selected item and its page. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class CHelpData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList menuItems READ GetMenuItems WRITE SetMenuItems NOTIFY signalMenuItemsChanged)
    Q_PROPERTY(int iSelectedIndex READ GetSelectedIndex WRITE SetSelectedIndex NOTIFY signalSelectedIndexChanged)
    Q_PROPERTY(QUrl selectedURL READ GetSelectedURL WRITE SetSelectedURL NOTIFY signalSelectedURLChanged)
    // The selected local page as rich text; empty for none.
    Q_PROPERTY(QString sPageText READ GetPageText NOTIFY signalPageTextChanged)

public:
    explicit CHelpData(QObject* parent = nullptr) : QObject(parent) {}

    QVariantList GetMenuItems() const { return m_menuItems; }
    // Emits on every set: QML rebuilds the menu after a language change.
    void SetMenuItems(const QVariantList& items);
    int GetSelectedIndex() const { return m_iSelectedIndex; }
    void SetSelectedIndex(int index);
    QUrl GetSelectedURL() const { return m_selectedURL; }
    void SetSelectedURL(const QUrl& url);
    QString GetPageText() const { return m_sPageText; }
    void SetPageText(const QString& text);

signals:
    void signalMenuItemsChanged();
    void signalSelectedIndexChanged();
    void signalSelectedURLChanged();
    void signalPageTextChanged();
    // Emitted by QML.
    void signalHelpMenuItemClicked(int iIndex);
    void signalNavigationRequest(QString sNavigationURL);

private:
    QVariantList m_menuItems;
    int m_iSelectedIndex = -1;
    QUrl m_selectedURL;
    QString m_sPageText;
};
