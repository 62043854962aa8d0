#pragma once
// The footer's line of regulation text links, one row per URL id the server
// gave a URL, in URL-id order. The row's text is its URL id; QML translates it.
#include <QString>

#include <map>
#include <string>

#include "lobby/SharedQml/TPokerListModel.h"

class CRegulationTextsItem
{
public:
    const QString& GetID() const { return m_sID; }
    void SetID(const QString& id) { m_sID = id; }
    const QString& GetText() const { return m_sText; }
    void SetText(const QString& text) { m_sText = text; }
    const QString& GetUrl() const { return m_sURL; }
    void SetUrl(const QString& url) { m_sURL = url; }

private:
    QString m_sID;
    QString m_sText;
    QString m_sURL;
};

class CRegulationTextsModel : public TPokerListModel<CRegulationTextsItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        TextRole = Qt::UserRole + 1,
        URLRole,
        IDRole,
    };

    explicit CRegulationTextsModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int Size() const { return size(); }

    // The map is the whole current set: with the same ids only changed URLs
    // emit dataChanged; a set that gained or lost ids rebuilds the rows.
    void SetRegulationsTexts(const std::map<std::string, std::string>& texts);
};
