#pragma once
// What every lobby-style window shows in its frame: the connected state and
// regulation block (CLobbyBaseData), the client version (CLobbyBaseHeaderData)
// and the footer bar with its responsible-gaming controls and the server-time
// drop-down (CLobbyBaseFooterData). All properties are read-only in QML;
// clicks come back as the action signals.
#include <QObject>
#include <QString>

#include "lobby/Regulations/CRegulationsData.h"
#include "lobby/SharedQml/CDropdownMenuDataModel.h"

class CLobbyBaseData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bConnected READ GetConnected NOTIFY signalConnectedChanged)
    Q_PROPERTY(CRegulationsInfoData* regulationsInfoData READ GetRegulationsInfoData NOTIFY signalRegulationsInfoDataChanged)

public:
    explicit CLobbyBaseData(QObject* parent = nullptr) : QObject(parent) {}

    bool GetConnected() const { return m_bConnected; }
    void SetConnected(bool connected);
    CRegulationsInfoData* GetRegulationsInfoData() { return &m_RegulationsInfoData; }

signals:
    void signalConnectedChanged();
    void signalRegulationsInfoDataChanged();

private:
    bool m_bConnected = false;
    CRegulationsInfoData m_RegulationsInfoData{nullptr};
};

class CLobbyBaseHeaderData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sClientVersion READ GetClientVersion NOTIFY signalClientVersionChanged)

public:
    explicit CLobbyBaseHeaderData(QObject* parent = nullptr) : QObject(parent) {}

    QString GetClientVersion() const { return m_sClientVersion; }
    // Always emits.
    void SetClientVersion(const QString& version);

signals:
    void signalClientVersionChanged();

private:
    QString m_sClientVersion;
};

class CLobbyBaseFooterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sConnectedTimer READ GetConnectedTimer NOTIFY signalConnectedTimerChanged)
    Q_PROPERTY(QString sPlayersOnline READ GetPlayersOnline NOTIFY signalPlayersOnlineChanged)
    Q_PROPERTY(QString sServerDateTime READ GetServerDateTime NOTIFY signalServerDateTimeChanged)
    Q_PROPERTY(QString sServerTimeDropdownText READ GetServerTimeDropdownText NOTIFY signalServerTimeDropdownTextChanged)
    Q_PROPERTY(bool bEndSessionButtonActive READ GetEndSessionButtonActive NOTIFY signalEndSessionButtonActiveChanged)
    Q_PROPERTY(bool bTakeABreakActive READ GetTakeABreakActive NOTIFY signalTakeABreakActiveChanged)
    Q_PROPERTY(QString sTakeABreakURL READ GetTakeABreakURL NOTIFY signalTakeABreakURLChanged)
    Q_PROPERTY(bool bPanicButtonActive READ GetPanicButtonActive NOTIFY signalPanicButtonActiveChanged)
    Q_PROPERTY(bool bCustomPanicButtonActive READ GetCustomPanicButtonActive NOTIFY signalCustomPanicButtonActiveChanged)
    Q_PROPERTY(QString sPortalURL READ GetPortalURL NOTIFY signalPortalURLChanged)
    Q_PROPERTY(bool bCompanyInfoActive READ GetCompanyInfoActive NOTIFY signalCompanyInfoActiveChanged)
    Q_PROPERTY(bool bRGButtonActive READ GetRGButtonActive NOTIFY signalRGButtonActiveChanged)
    Q_PROPERTY(QString sRGURL READ GetRGURL NOTIFY signalRGURLChanged)
    Q_PROPERTY(bool bEnableTimeLimits READ GetEnableTimeLimits NOTIFY signalEnableTimeLimitsChanged)
    Q_PROPERTY(QString sTimeLimitSpent READ GetTimeLimitSpent NOTIFY signalTimeLimitSpentChanged)
    Q_PROPERTY(CDropdownMenuDataModel* serverTimeDropdownDataModel READ GetServerTimeDropdownDataModel NOTIFY signalServerTimeDropdownDataModelChanged)
    Q_PROPERTY(CRegulationsData* pRegulationsData READ GetRegulationsData NOTIFY signalRegulationsDataChanged)

public:
    // Reads "lobby.end.gambling.session.active", "custom.panic.button.enabled"
    // and "company.info.button.enabled" once.
    explicit CLobbyBaseFooterData(QObject* parent = nullptr);

    QString GetConnectedTimer() const { return m_sConnectedTimer; }
    void SetConnectedTimer(const QString& text);
    QString GetPlayersOnline() const { return m_sPlayersOnline; }
    void SetPlayersOnline(const QString& text);
    QString GetServerDateTime() const { return m_sServerDateTime; }
    void SetServerDateTime(const QString& text);
    QString GetServerTimeDropdownText() const { return m_sServerTimeDropdownText; }
    void SetServerTimeDropdownText(const QString& text);
    bool GetEndSessionButtonActive() const { return m_bEndSessionButtonActive; }
    bool GetTakeABreakActive() const { return m_bTakeABreakActive; }
    void SetTakeABreakActive(bool active);
    QString GetTakeABreakURL() const { return m_sTakeABreakURL; }
    void SetTakeABreakURL(const QString& url);
    bool GetPanicButtonActive() const { return m_bPanicButtonActive; }
    void SetPanicButtonActive(bool active);
    bool GetCustomPanicButtonActive() const { return m_bCustomPanicButtonActive; }
    void SetCustomPanicButtonActive(bool active);
    QString GetPortalURL() const { return m_sPortalURL; }
    void SetPortalURL(const QString& url);
    bool GetCompanyInfoActive() const { return m_bCompanyInfoActive; }
    void SetCompanyInfoActive(bool active);
    bool GetRGButtonActive() const { return m_bRGButtonActive; }
    void SetRGButtonActive(bool active);
    QString GetRGURL() const { return m_sRGURL; }
    void SetRGURL(const QString& url);
    bool GetEnableTimeLimits() const { return m_bEnableTimeLimits; }
    void SetEnableTimeLimits(bool enable);
    QString GetTimeLimitSpent() const { return m_sTimeLimitSpent; }
    void SetTimeLimitSpent(const QString& text);
    CDropdownMenuDataModel* GetServerTimeDropdownDataModel() { return &m_ServerTimeDropdown; }
    CRegulationsData* GetRegulationsData() { return &m_RegulationsData; }

    // The server-time drop-down (local time id 0, server time zone id 1).
    void AddDropdownItem(long long id, const QString& text, bool checked);
    void UpdateServerTimeItemText(long long id, const QString& text) { m_ServerTimeDropdown.UpdateTextById(id, text); }
    void UpdateCheckedItems(long long id) { m_ServerTimeDropdown.UpdateCheckedItemAndUnselectOthers(id); }
    long long GetDropdownItemSize() const { return m_ServerTimeDropdown.size(); }
    QString GetDropdownCheckedItemText(long long id) const { return m_ServerTimeDropdown.GetCheckedItemText(id); }

signals:
    void signalConnectedTimerChanged();
    void signalPlayersOnlineChanged();
    void signalServerDateTimeChanged();
    void signalServerTimeDropdownTextChanged();
    void signalEndSessionButtonActiveChanged();
    void signalTakeABreakActiveChanged();
    void signalTakeABreakURLChanged();
    void signalPanicButtonActiveChanged();
    void signalCustomPanicButtonActiveChanged();
    void signalPortalURLChanged();
    void signalCompanyInfoActiveChanged();
    void signalRGButtonActiveChanged();
    void signalRGURLChanged();
    void signalEnableTimeLimitsChanged();
    void signalTimeLimitSpentChanged();
    void signalServerTimeDropdownDataModelChanged();
    void signalRegulationsDataChanged();

    void signalServerTimeDropdownItemClicked(QString sText, QVariant iId);
    void signalBlockPlayingClicked(bool bPlayerBlocked);
    void signalRegulationIconClicked(QString sURL);
    void signalEndSessionButtonClicked();
    void signalTakeABreakButtonClicked(QString sURL);
    void signalPanicButtonClicked();
    void signalBrowserButtonClicked(QString sURL);
    void signalCompanyInfoButtonClicked();
    void signalRGButtonClicked(QString sURL);
    void signalTimeLimitsTimerClicked();

private:
    QString m_sConnectedTimer;
    QString m_sPlayersOnline;
    QString m_sServerDateTime;
    QString m_sServerTimeDropdownText;
    bool m_bEndSessionButtonActive = false;
    bool m_bTakeABreakActive = false;
    QString m_sTakeABreakURL;
    bool m_bPanicButtonActive = false;
    bool m_bCustomPanicButtonActive = false;
    QString m_sPortalURL;
    bool m_bCompanyInfoActive = false;
    bool m_bRGButtonActive = false;
    QString m_sRGURL;
    bool m_bEnableTimeLimits = false;
    QString m_sTimeLimitSpent = QStringLiteral("00:00");
    CDropdownMenuDataModel m_ServerTimeDropdown{nullptr};
    CRegulationsData m_RegulationsData{nullptr};
};
