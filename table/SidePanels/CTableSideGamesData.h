#pragma once
// The side-games panel beside a table: the casino side games as a web page
// or as native tiles, with the player's settings and the panel's attention
// animation. Choosing a tile hands its command to the panel's controller.
// GUI thread only.
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

// One native side-game tile.
class CSideGamesNativeItem
{
public:
    QUrl GetSideGamesImgUrl() const { return m_uImage; }
    void SetSideGamesImgUrl(const QUrl& v) { m_uImage = v; }
    QUrl GetSideGamesImgHoverUrl() const { return m_uHover; }
    // The hover flag follows the URL.
    void SetSideGamesImageHoverUrl(const QUrl& v)
    {
        m_uHover = v;
        m_bHasHover = !v.isEmpty();
    }
    QString GetSideGameCommand() const { return m_sCommand; }
    void SetSideGameCommand(const QString& v) { m_sCommand = v; }
    bool GetHasImageHoverUrl() const { return m_bHasHover; }
    void SetHasImageHoverUrl(bool v) { m_bHasHover = v; }

private:
    QUrl m_uImage;
    QUrl m_uHover;
    QString m_sCommand;
    bool m_bHasHover = false;
};

// The tiles of the "sidegames" array of a native side-games document; only
// objects with an image become tiles.
std::vector<CSideGamesNativeItem> ParseSideGamesNative(const QByteArray& json);

class CSideGamesNativeDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        SideGameCommandRole = Qt::UserRole + 2,
        SideGamesImgUrlRole,
        SideGamesImageHoverUrlRole,
        HasImageHoverUrlRole,
    };

    explicit CSideGamesNativeDataModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int size() const { return static_cast<int>(m_Items.size()); }
    void append(const CSideGamesNativeItem& item);
    void clear();

private:
    std::vector<CSideGamesNativeItem> m_Items;
};

class CTableSideGamesData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl uSideGamesURL READ GetSideGamesURL NOTIFY signalSideGamesURLChanged)
    Q_PROPERTY(QString sClientTrackingID READ GetClientTrackingID NOTIFY signalClientTrackingIDChanged)
    Q_PROPERTY(bool bNativeSideGames READ GetNativeSideGames NOTIFY signalNativeSideGamesChanged)
    Q_PROPERTY(int iNumberSideGames READ GetNumberSideGames NOTIFY signalNumberSideGamesChanged)
    Q_PROPERTY(CSideGamesNativeDataModel* sideGamesNativeModel READ GetSideGamesNativeModel NOTIFY signalSideGamesNativeModelChanged)
    Q_PROPERTY(bool bShowTableSideGames READ GetShowTableSideGames NOTIFY signalShowTableSideGamesChanged)
    Q_PROPERTY(bool bShowOtherAnimations READ GetShowOtherAnimations NOTIFY signalShowOtherAnimationsChanged)
    Q_PROPERTY(bool bFrameAnimationActive READ GetFrameAnimationActive NOTIFY signalFrameAnimationActiveChanged)

public:
    explicit CTableSideGamesData(QObject* parent = nullptr) : QObject(parent) {}

    CSideGamesNativeDataModel* GetSideGamesNativeModel() { return &m_NativeModel; }
    // Appends to what the model holds; the count follows.
    void SetSideGameNativeItems(const std::vector<CSideGamesNativeItem>& items);
    void ClearSideGameNativeModel();

    QUrl GetSideGamesURL() const { return m_uSideGamesURL; }
    void SetSideGamesURL(const QUrl& v);
    QString GetClientTrackingID() const { return m_sClientTrackingID; }
    void SetClientTrackingID(const QString& v);
    bool GetNativeSideGames() const { return m_bNativeSideGames; }
    void SetNativeSideGames(bool v);
    int GetNumberSideGames() const { return m_iNumberSideGames; }
    void SetNumberSideGames(int v);
    bool GetShowTableSideGames() const { return m_bShowTableSideGames; }
    void SetShowTableSideGames(bool v);
    bool GetShowOtherAnimations() const { return m_bShowOtherAnimations; }
    void SetShowOtherAnimations(bool v);
    bool GetFrameAnimationActive() const { return m_bFrameAnimationActive; }
    void SetFrameAnimationActive(bool v);

signals:
    void signalSideGamesURLChanged();
    void signalClientTrackingIDChanged();
    void signalNativeSideGamesChanged();
    void signalNumberSideGamesChanged();
    void signalSideGamesNativeModelChanged();
    void signalShowTableSideGamesChanged();
    void signalShowOtherAnimationsChanged();
    void signalFrameAnimationActiveChanged();
    // From QML.
    void signalOpenSideGamesNative(QString sCommand);
    void signalFrameAnimationFinished();
    void signalSideGamesActive(bool bActive);

private:
    CSideGamesNativeDataModel m_NativeModel;
    QUrl m_uSideGamesURL;
    QString m_sClientTrackingID;
    bool m_bNativeSideGames = false;
    int m_iNumberSideGames = 1;
    bool m_bShowTableSideGames = false;
    bool m_bShowOtherAnimations = false;
    bool m_bFrameAnimationActive = false;
};
