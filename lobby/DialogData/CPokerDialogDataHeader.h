#pragma once
// Data object of a generic dialog's header ("pokerDialogDataHeader"): title
// text id and parameters, countdown, separator, close button, icon and
// title style.
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include "lobby/SharedQml/CCountdownState.h"

class CPokerDialogDataHeader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sHeaderText READ GetHeaderText WRITE SetHeaderText NOTIFY signalHeaderTextChanged)
    Q_PROPERTY(QVariantList headerTextParams READ GetHeaderTextParams NOTIFY signalHeaderTextParamsChanged)
    Q_PROPERTY(QString sTimerText READ GetTimerText WRITE SetTimerText NOTIFY signalTimerTextChanged)
    Q_PROPERTY(bool bTimerVisible READ GetTimerVisible WRITE SetTimerVisible NOTIFY signalTimerVisibleChanged)
    Q_PROPERTY(int iTimeOutLeft READ GetTimeOutLeft WRITE SetTimeOutLeft NOTIFY signalTimeOutLeftChanged)
    Q_PROPERTY(int iTimeOutTotal READ GetTimeOutTotal WRITE SetTimeOutTotal NOTIFY signalTimeOutTotalChanged)
    Q_PROPERTY(int iTimerModelIndex READ GetTimerModelIndex WRITE SetTimerModelIndex NOTIFY signalTimerModelIndexChanged)
    Q_PROPERTY(double dTimerProgress READ GetTimerProgress WRITE SetTimerProgress NOTIFY signalTimerProgressChanged)
    Q_PROPERTY(bool bSeparatorVisible READ GetSeparatorVisible WRITE SetSeparatorVisible NOTIFY signalSeparatorVisibleChanged)
    Q_PROPERTY(bool bCloseButtonVisible READ GetCloseButtonVisible WRITE SetCloseButtonVisible NOTIFY signalCloseButtonVisibleChanged)
    Q_PROPERTY(QUrl urlHeaderIcon READ GetHeaderIcon WRITE SetHeaderIcon NOTIFY signalHeaderIconChanged)
    Q_PROPERTY(bool bHeaderIconVisible READ GetHeaderIconVisible WRITE SetHeaderIconVisible NOTIFY signalHeaderIconVisibleChanged)
    Q_PROPERTY(bool bHeaderTitleVisible READ GetHeaderTitleVisible WRITE SetHeaderTitleVisible NOTIFY signalHeaderTitleVisibleChanged)
    Q_PROPERTY(bool bSpecificFontFamily READ GetSpecificFontFamily WRITE SetSpecificFontFamily NOTIFY signalSpecificFontFamilyChanged)
    Q_PROPERTY(bool bTextStyledRaise READ GetTextStyledRaise WRITE SetTextStyledRaise NOTIFY signalTextStyledRaiseChanged)
    Q_PROPERTY(QStringList timerModel READ GetTimerModel NOTIFY signalTimerModelChanged)
    Q_PROPERTY(bool bHasTitleCustomColor READ GetHasTitleCustomColor WRITE SetHasTitleCustomColor NOTIFY signalHasTitleCustomColorChanged)
    Q_PROPERTY(QColor titleColor READ GetTitleColor WRITE SetTitleColor NOTIFY signalTitleColorChanged)
    Q_PROPERTY(bool bPopIconActive READ GetPopIconActive NOTIFY signalPopIconActiveChanged)

public:
    explicit CPokerDialogDataHeader(QObject* parent = nullptr);

    QString GetHeaderText() const { return m_sHeaderText; }
    void SetHeaderText(QString text);
    QVariantList GetHeaderTextParams() const { return m_HeaderTextParams; }
    void SetHeaderTextParams(const QVariantList& params);
    QString GetTimerText() const { return m_sTimerText; }
    void SetTimerText(QString text);
    bool GetTimerVisible() const { return m_bTimerVisible; }
    void SetTimerVisible(bool visible);
    int GetTimeOutLeft() const { return m_iTimeOutLeft; }
    // Moves the countdown: index into timerModel and progress follow.
    void SetTimeOutLeft(int left);
    int GetTimeOutTotal() const { return m_Countdown.total; }
    void SetTimeOutTotal(int total);
    int GetTimerModelIndex() const { return m_Countdown.index; }
    void SetTimerModelIndex(int index);
    double GetTimerProgress() const { return m_Countdown.progress; }
    void SetTimerProgress(double progress);
    bool GetSeparatorVisible() const { return m_bSeparatorVisible; }
    void SetSeparatorVisible(bool visible);
    bool GetCloseButtonVisible() const { return m_bCloseButtonVisible; }
    void SetCloseButtonVisible(bool visible);
    QUrl GetHeaderIcon() const { return m_urlHeaderIcon; }
    void SetHeaderIcon(const QUrl& url);
    bool GetHeaderIconVisible() const { return m_bHeaderIconVisible; }
    void SetHeaderIconVisible(bool visible);
    bool GetHeaderTitleVisible() const { return m_bHeaderTitleVisible; }
    void SetHeaderTitleVisible(bool visible);
    bool GetSpecificFontFamily() const { return m_bSpecificFontFamily; }
    void SetSpecificFontFamily(bool value);
    bool GetTextStyledRaise() const { return m_bTextStyledRaise; }
    void SetTextStyledRaise(bool value);
    QStringList GetTimerModel() const { return m_Countdown.model; }
    void SetTimerModel(const QStringList& model);
    bool GetHasTitleCustomColor() const { return m_bHasTitleCustomColor; }
    void SetHasTitleCustomColor(bool value);
    QColor GetTitleColor() const { return m_TitleColor; }
    // Also raises bHasTitleCustomColor.
    void SetTitleColor(const QColor& color);
    bool GetPopIconActive() const { return m_bPopIconActive; }
    void SetPopIconActive(bool active);

    // Starts a countdown of total seconds: the numbers total..1, full progress.
    void StartTimerAnimation(int total);

signals:
    void signalHeaderTextChanged();
    void signalHeaderTextParamsChanged();
    void signalTimerTextChanged();
    void signalTimerVisibleChanged();
    void signalTimeOutLeftChanged();
    void signalTimeOutTotalChanged();
    void signalTimerModelIndexChanged();
    void signalTimerProgressChanged();
    void signalSeparatorVisibleChanged();
    void signalCloseButtonVisibleChanged();
    void signalHeaderIconChanged();
    void signalHeaderIconVisibleChanged();
    void signalHeaderTitleVisibleChanged();
    void signalSpecificFontFamilyChanged();
    void signalTextStyledRaiseChanged();
    void signalTimerModelChanged();
    void signalHasTitleCustomColorChanged();
    void signalTitleColorChanged();
    void signalPopIconActiveChanged();
    // Raised by the header QML.
    void signalCloseButtonClicked();
    void signalStartTimerAnimation();
    void signalCustomButton1Clicked();
    void signalCustomButton2Clicked();

private:
    QString m_sHeaderText;
    QVariantList m_HeaderTextParams;
    QString m_sTimerText;
    bool m_bTimerVisible = false;
    int m_iTimeOutLeft = -1;
    SCountdownState m_Countdown;
    bool m_bSeparatorVisible = false;
    bool m_bCloseButtonVisible = false;
    QUrl m_urlHeaderIcon;
    bool m_bHeaderIconVisible = false;
    bool m_bHeaderTitleVisible = false;
    bool m_bSpecificFontFamily = false;
    bool m_bTextStyledRaise = false;
    bool m_bHasTitleCustomColor = false;
    QColor m_TitleColor;
    bool m_bPopIconActive = false;
};
