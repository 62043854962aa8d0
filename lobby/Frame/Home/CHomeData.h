#pragma once
// The classic home page: login state, the login and register buttons'
// layout, banners, the regulation container and the jackpot holder, which
// shows three jackpots at a time and turns the page every ten seconds.
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "lobby/SharedQml/QmlProperty.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CHomeCommonButtonData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(int, iVerticalCenterOffset, GetVerticalCenterOffset, SetVerticalCenterOffset,
                      signalVerticalCenterOffsetChanged, StoreAlways, 0)
    POKER_RW_PROPERTY(int, iHorizontalCenterOffset, GetHorizontalCenterOffset, SetHorizontalCenterOffset,
                      signalHorizontalCenterOffsetChanged, StoreAlways, 0)
    POKER_RW_PROPERTY(int, iFontPixelSize, GetFontPixelSize, SetFontPixelSize, signalFontPixelSizeChanged,
                      StoreAlways, 0)
    POKER_RW_PROPERTY(bool, bFontBold, GetFontBold, SetFontBold, signalFontBoldChanged, StoreAlways, false)

public:
    explicit CHomeCommonButtonData(QObject* parent = nullptr) : QObject(parent) {}
};

class CHomeBannerData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(QString, sOfflineURL, GetOfflineURL, SetOfflineURL, signalOfflineURLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sOnlineURL, GetOnlineURL, SetOnlineURL, signalOnlineURLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sClientTrackingID, GetClientTrackingID, SetClientTrackingID,
                      signalClientTrackingIDChanged, StoreChanged, {})

public:
    explicit CHomeBannerData(QObject* parent = nullptr) : QObject(parent) {}
};

class CJackpotItem
{
public:
    const QString& GetJackpotName() const { return m_sName; }
    void SetJackpotName(const QString& name) { m_sName = name; }
    const QString& GetJackpotAmount() const { return m_sAmount; }
    void SetJackpotAmount(const QString& amount) { m_sAmount = amount; }

private:
    QString m_sName;
    QString m_sAmount;
};

class CJackpotsDataModel : public TPokerListModel<CJackpotItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        JackpotNameRole = Qt::UserRole + 1,
        JackpotAmountRole,
    };

    explicit CJackpotsDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class CHomeData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bLoggedIn, GetLoggedIn, SetLoggedIn, signalLoggedInChanged, StoreAlways, false)
    POKER_RO_PROPERTY(bool, bShowModule, GetShowModule, SetShowModule, signalShowModuleChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bJackpotHolderActive, GetJackpotHolderActive, SetJackpotHolderActive,
                      signalJackpotHolderActiveChanged, StoreChanged, false)
    Q_PROPERTY(CJackpotsDataModel* jackpotsDataModel READ GetJackpotsDataModel NOTIFY signalJackpotsDataModelChanged)
    Q_PROPERTY(CHomeCommonButtonData* loginButtonData READ GetLoginButtonData NOTIFY signalLoginButtonDataChanged)
    Q_PROPERTY(CHomeCommonButtonData* registerButtonData READ GetRegisterButtonData NOTIFY
                   signalRegisterButtonDataChanged)
    POKER_RW_PROPERTY(bool, bIsBeginner, GetIsBeginner, SetIsBeginner, signalIsBeginnerChanged, StoreChanged, false)
    Q_PROPERTY(bool bRegisterNowVisible READ GetRegisterNowVisible NOTIFY signalRegisterNowVisibleChanged)
    POKER_RO_PROPERTY(bool, bShowNativeBanners, GetShowNativeBanners, SetShowNativeBanners,
                      signalShowNativeBannersChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bCustomRegulationContainerEnabled, GetCustomRegulationContainerEnabled,
                      SetCustomRegulationContainerEnabled, signalCustomRegulationContainerEnabledChanged,
                      StoreChanged, false)
    POKER_RO_PROPERTY(QString, sCustomRegulationURL, GetCustomRegulationURL, SetCustomRegulationURL,
                      signalCustomRegulationURLChanged, StoreChanged, {})

public:
    using TJackpots = std::vector<std::pair<QString, QString>>;
    static constexpr int kPageSize = 3;
    static constexpr int kSwitchIntervalMs = 10000;

    explicit CHomeData(QObject* parent = nullptr);
    ~CHomeData() override;

    CJackpotsDataModel* GetJackpotsDataModel() { return &m_Jackpots; }
    CHomeCommonButtonData* GetLoginButtonData() { return &m_LoginButton; }
    CHomeCommonButtonData* GetRegisterButtonData() { return &m_RegisterButton; }
    bool GetRegisterNowVisible() const { return m_bRegisterNowVisible; }

    // The holder's flag and the (name, amount) list; pages of three turn
    // every ten seconds when there are more than three.
    void SetJackpotData(bool active, const TJackpots& jackpots);
    void InitJackpot();
    void SetJackpotsList(const TJackpots& jackpots);
    void SetJackpotItems();
    // Null until the first active jackpot list.
    const QTimer* GetSwitchTimer() const { return m_pSwitchTimer.get(); }

signals:
    void signalJackpotsDataModelChanged();
    void signalLoginButtonDataChanged();
    void signalRegisterButtonDataChanged();
    void signalRegisterNowVisibleChanged();
    void signalLoginButtonClicked();
    void signalRegisterButtonClicked();
    void signalDepositButtonClicked();
    void signalNativeBannerClicked(QString sBannerCommand);
    void signalRegulationIconClicked(QString sURL);

private slots:
    void slotJackpotSwitchTimeout();

private:
    CJackpotsDataModel m_Jackpots{nullptr};
    CHomeCommonButtonData m_LoginButton{nullptr};
    CHomeCommonButtonData m_RegisterButton{nullptr};
    bool m_bRegisterNowVisible = false;
    TJackpots m_vecJackpots;
    int m_iPageIndex = 0;
    std::unique_ptr<QTimer> m_pSwitchTimer;
};
