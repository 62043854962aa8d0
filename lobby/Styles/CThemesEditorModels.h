#pragma once
// The list models of the table-theme editor: the felt, background and
// pattern drop-downs and the table themes offered for a table type.
#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

#include "lobby/SharedQml/TPokerListModel.h"

class CThemesEditorMenuItem
{
public:
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    const QColor& GetColor() const { return m_Color; }
    void SetColor(const QColor& color) { m_Color = color; }
    const QUrl& GetImageUrl() const { return m_ImageUrl; }
    void SetImageUrl(const QUrl& url) { m_ImageUrl = url; }
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }

private:
    int m_iId = -1;
    QColor m_Color;
    QUrl m_ImageUrl;
    bool m_bChecked = false;
};

class CThemesEditorMenuDataModel : public TPokerListModel<CThemesEditorMenuItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        IdRole = Qt::UserRole + 1, // "iId"
        ColorRole,                 // "cColor"
        ImageUrlRole,              // "uImageUrl"
        CheckedRole,               // "bChecked"
    };

    explicit CThemesEditorMenuDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Checks the rows with this id, unchecks the rest; every row is announced.
    void UpdateCheckedItem(int id);
    int GetCheckItemId() const;
    int GetItemIdByIndex(int row) const;
    void UpdateColorByIndex(int row, const QColor& color);
};

// One theme of the theme picker; handed to QML as an object.
class CThemesEditorTableThemeItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl uImageUrl READ GetImageUrl NOTIFY signalImageUrlChanged)
    Q_PROPERTY(QString sTableTheme READ GetTableTheme NOTIFY signalTableThemeChanged)
    Q_PROPERTY(bool bIsEditorTheme READ GetIsEditorTheme NOTIFY signalIsEditorThemeChanged)

public:
    explicit CThemesEditorTableThemeItem(QObject* parent = nullptr) : QObject(parent) {}
    // A copy is a new object without a parent carrying the four values.
    CThemesEditorTableThemeItem(const CThemesEditorTableThemeItem& other);
    CThemesEditorTableThemeItem& operator=(const CThemesEditorTableThemeItem& other);

    const QUrl& GetImageUrl() const { return m_ImageUrl; }
    void SetImageUrl(const QUrl& url);
    const QString& GetTableTheme() const { return m_sTableTheme; }
    void SetTableTheme(const QString& theme);
    bool GetIsEditorTheme() const { return m_bIsEditorTheme; }
    void SetIsEditorTheme(bool value);
    int GetTableThemeType() const { return m_eType; }
    void SetTableThemeType(int type) { m_eType = type; }

signals:
    void signalImageUrlChanged();
    void signalTableThemeChanged();
    void signalIsEditorThemeChanged();

private:
    QUrl m_ImageUrl;
    QString m_sTableTheme;
    bool m_bIsEditorTheme = false;
    int m_eType = -1;
};

class CThemesEditorTableThemesModel : public TPokerListModel<CThemesEditorTableThemeItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        ItemDataRole = Qt::UserRole + 1, // "tableThemeItemData"
    };

    explicit CThemesEditorTableThemesModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    // The row's object; it keeps its address while the row exists and stays
    // owned by the model.
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString GetTableThemeByIndex(int row) const;
    int GetTableThemeTypeByIndex(int row) const;
};
