#pragma once
// The rows of a HUD pop-up: a statistic's name, value, category and icon,
// with group titles and bottom marks where rows are grouped. GUI thread only.
#include <QColor>
#include <QString>
#include <QUrl>

#include <cstdint>

#include "lobby/SharedQml/TPokerListModel.h"

class CHudTooltipStatisticsItem
{
public:
    void SetName(const QString& v) { m_sName = v; }
    QString GetName() const { return m_sName; }
    void SetValue(const QString& v) { m_sValue = v; }
    QString GetValue() const { return m_sValue; }
    void SetGroupTypeTitle(const QString& v) { m_sGroupTypeTitle = v; }
    QString GetGroupTypeTitle() const { return m_sGroupTypeTitle; }
    void SetColor(const QColor& v) { m_Color = v; }
    QColor GetColor() const { return m_Color; }
    void SetImageUrl(const QUrl& v) { m_uImageUrl = v; }
    QUrl GetImageUrl() const { return m_uImageUrl; }
    void SetShowImage(bool v) { m_bShowImage = v; }
    bool GetShowImage() const { return m_bShowImage; }
    void SetShowGroupTitle(bool v) { m_bShowGroupTitle = v; }
    bool GetShowGroupTitle() const { return m_bShowGroupTitle; }
    void SetNoValue(bool v) { m_bNoValue = v; }
    bool GetNoValue() const { return m_bNoValue; }
    void SetBottomGroupItem(bool v) { m_bBottomGroupItem = v; }
    bool GetBottomGroupItem() const { return m_bBottomGroupItem; }
    void SetRawValue(int64_t v) { m_llRawValue = v; }
    int64_t GetRawValue() const { return m_llRawValue; }
    void SetShortName(const QString& v) { m_sShortName = v; }
    QString GetShortName() const { return m_sShortName; }
    void SetCategoryName(const QString& v) { m_sCategoryName = v; }
    QString GetCategoryName() const { return m_sCategoryName; }

private:
    QString m_sName;
    QString m_sValue;
    QString m_sGroupTypeTitle;
    QColor m_Color;
    QUrl m_uImageUrl;
    bool m_bShowImage = false;
    bool m_bShowGroupTitle = false;
    bool m_bNoValue = false;
    bool m_bBottomGroupItem = false;
    int64_t m_llRawValue = 0;
    QString m_sShortName;
    QString m_sCategoryName;
};

class CHudTooltipStatisticsModel : public TPokerListModel<CHudTooltipStatisticsItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        NameRole = Qt::UserRole + 1,
        ValueRole,
        GroupTypeTitleRole,
        ColorRole,
        ImageUrlRole,
        ShowImageRole,
        ShowGroupTitleRole,
        RawValueRole,
        ShortNameRole,
        CategoryNameRole,
        NoValueRole,
        BottomGroupItemRole,
    };

    explicit CHudTooltipStatisticsModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The first row is marked only before it is appended.
    void UpdateBottomGroupItem(int row);
};
