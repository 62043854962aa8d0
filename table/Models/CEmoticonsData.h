#pragma once
// The emoticon picker of an avatar: eight slots, each showing one variant of
// its own group, and a secondary menu with the four variants of one group.
// The choice of every slot is kept per nickname in the local settings and
// copied to the pickers of all open tables. GUI thread only.
#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <map>

class CEmoticonItemData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int iInitialPosition READ GetInitialPosition WRITE SetInitialPosition NOTIFY signalInitialPositionChanged)
    Q_PROPERTY(int iEmoticonID READ GetEmoticonID WRITE SetEmoticonID NOTIFY signalEmoticonIDChanged)
    Q_PROPERTY(QString sEmoticonName READ GetEmoticonName WRITE SetEmoticonName NOTIFY signalEmoticonNameChanged)
    Q_PROPERTY(bool bVisible READ GetVisible WRITE SetVisible NOTIFY signalVisibleChanged)
    Q_PROPERTY(QUrl imageURL READ GetImageURL WRITE SetImageURL NOTIFY signalImageURLChanged)
    Q_PROPERTY(QString sPhrase READ GetPhrase WRITE SetPhrase NOTIFY signalPhraseChanged)
    Q_PROPERTY(bool bHasPhrase READ GetHasPhrase WRITE SetHasPhrase NOTIFY signalHasPhraseChanged)
    Q_PROPERTY(bool bSelected READ GetSelected WRITE SetSelected NOTIFY signalSelectedChanged)

public:
    explicit CEmoticonItemData(QObject* parent = nullptr) : QObject(parent) {}

    void SetPosition(int v) { m_iPosition = v; }
    int GetPosition() const { return m_iPosition; }
    void SetInitialEmoticonID(int v) { m_iInitialEmoticonID = v; }

    int GetInitialPosition() const { return m_iInitialPosition; }
    void SetInitialPosition(int v);
    int GetEmoticonID() const { return m_iEmoticonID; }
    void SetEmoticonID(int v);
    QString GetEmoticonName() const { return m_sEmoticonName; }
    void SetEmoticonName(const QString& v);
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool v);
    QUrl GetImageURL() const { return m_imageURL; }
    void SetImageURL(const QUrl& v);
    QString GetPhrase() const { return m_sPhrase; }
    void SetPhrase(const QString& v);
    bool GetHasPhrase() const { return m_bHasPhrase; }
    void SetHasPhrase(bool v);
    bool GetSelected() const { return m_bSelected; }
    void SetSelected(bool v);

signals:
    void signalInitialPositionChanged();
    void signalEmoticonIDChanged();
    void signalEmoticonNameChanged();
    void signalVisibleChanged();
    void signalImageURLChanged();
    void signalPhraseChanged();
    void signalHasPhraseChanged();
    void signalSelectedChanged();

private:
    int m_iInitialPosition = 0;
    int m_iEmoticonID = 0;
    QString m_sEmoticonName;
    bool m_bVisible = true;
    QUrl m_imageURL;
    QString m_sPhrase;
    bool m_bHasPhrase = true;
    bool m_bSelected = false;
    int m_iPosition = 0;
    int m_iInitialEmoticonID = 0;
};

class CEmoticonsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bSecondaryMenuActive READ GetSecondaryMenuActive WRITE SetSecondaryMenuActive NOTIFY signalSecondaryMenuActiveChanged)
    Q_PROPERTY(bool bShowEmoticonsNewFeature READ GetShowEmoticonsNewFeature WRITE SetShowEmoticonsNewFeature NOTIFY signalShowEmoticonsNewFeatureChanged)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem1 READ GetEmoticonItem1 NOTIFY signalEmoticonItem1Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem2 READ GetEmoticonItem2 NOTIFY signalEmoticonItem2Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem3 READ GetEmoticonItem3 NOTIFY signalEmoticonItem3Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem4 READ GetEmoticonItem4 NOTIFY signalEmoticonItem4Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem5 READ GetEmoticonItem5 NOTIFY signalEmoticonItem5Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem6 READ GetEmoticonItem6 NOTIFY signalEmoticonItem6Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem7 READ GetEmoticonItem7 NOTIFY signalEmoticonItem7Changed)
    Q_PROPERTY(CEmoticonItemData* pEmoticonItem8 READ GetEmoticonItem8 NOTIFY signalEmoticonItem8Changed)
    Q_PROPERTY(QUrl uEmojiAvatarImageUrl READ GetEmojiAvatarImageUrl NOTIFY signalEmojiAvatarImageUrlChanged)
    Q_PROPERTY(QUrl uEmojiAvatarImageClickUrl READ GetEmojiAvatarImageClickUrl NOTIFY signalEmojiAvatarImageClickUrlChanged)

public:
    explicit CEmoticonsData(QObject* parent = nullptr);

    // The primary menu from the stored choices, or the defaults stored.
    void InitEmoticonItems();
    void UpdateEmoticon(CEmoticonItemData* item, int id);
    // A choice reported from any open table.
    void UpdateEmoticonMenu(int iInitialPosition, int iEmoticonID);
    void UpdateSettings(bool showNewFeature) { SetShowEmoticonsNewFeature(showNewFeature); }
    // A promotional emoji set, or empty for the standard one.
    void SetPromoAvatarEmoticons(const QString& name);
    QString GetSettingsKey() const { return m_sSettingsKey; }

    CEmoticonItemData* GetEmoticonItem1() { return &m_Items[0]; }
    CEmoticonItemData* GetEmoticonItem2() { return &m_Items[1]; }
    CEmoticonItemData* GetEmoticonItem3() { return &m_Items[2]; }
    CEmoticonItemData* GetEmoticonItem4() { return &m_Items[3]; }
    CEmoticonItemData* GetEmoticonItem5() { return &m_Items[4]; }
    CEmoticonItemData* GetEmoticonItem6() { return &m_Items[5]; }
    CEmoticonItemData* GetEmoticonItem7() { return &m_Items[6]; }
    CEmoticonItemData* GetEmoticonItem8() { return &m_Items[7]; }
    bool GetSecondaryMenuActive() const { return m_bSecondaryMenuActive; }
    void SetSecondaryMenuActive(bool v);
    bool GetShowEmoticonsNewFeature() const { return m_bShowEmoticonsNewFeature; }
    void SetShowEmoticonsNewFeature(bool v);
    QUrl GetEmojiAvatarImageUrl() const { return m_uEmojiAvatarImageUrl; }
    void SetEmojiAvatarImageUrl(const QUrl& v);
    QUrl GetEmojiAvatarImageClickUrl() const { return m_uEmojiAvatarImageClickUrl; }
    void SetEmojiAvatarImageClickUrl(const QUrl& v);

signals:
    void signalSecondaryMenuActiveChanged();
    void signalShowEmoticonsNewFeatureChanged();
    void signalEmojiAvatarImageUrlChanged();
    void signalEmojiAvatarImageClickUrlChanged();
    void signalEmoticonItem1Changed();
    void signalEmoticonItem2Changed();
    void signalEmoticonItem3Changed();
    void signalEmoticonItem4Changed();
    void signalEmoticonItem5Changed();
    void signalEmoticonItem6Changed();
    void signalEmoticonItem7Changed();
    void signalEmoticonItem8Changed();
    void signalUpdateEmoticonMenu(int iInitialPosition, int iEmoticonID);
    // From QML.
    void signalInitiateEmoticonMenu(QString sNickname);
    void signalEmoticonClicked(int iInitialPosition, int iEmoticonID, bool bSecondaryMenuActive);
    void signalOpenSecondaryMenu(int iPos);
    void signalPopupClosed();
    void signalBackButtonClicked();
    void signalForceCloseEmoticonMenu();

private slots:
    void slotInitiateEmoticonMenu(QString sNickname);
    void slotEmoticonClicked(int iInitialPosition, int iEmoticonID, bool bSecondaryMenuActive);
    void slotOpenSecondaryMenu(int iPos);
    void slotPopupClosed();
    void slotBackButtonClicked();
    void slotForceCloseEmoticonMenu() { SetSecondaryMenuActive(false); }

private:
    CEmoticonItemData* ItemAt(int position);

    std::array<CEmoticonItemData, 8> m_Items;
    std::map<int, CEmoticonItemData*> m_Slots;
    QString m_sSettingsKey;
    QString m_sPromoSetName;
    bool m_bSecondaryMenuActive = false;
    bool m_bShowEmoticonsNewFeature = true;
    QUrl m_uEmojiAvatarImageUrl = QUrl(QStringLiteral("qrc:/Images/Emoticons/tbl_player_emoji_avatar"));
    QUrl m_uEmojiAvatarImageClickUrl = QUrl(QStringLiteral("qrc:/Images/Emoticons/tbl_player_emoji_avatar_click"));
};
