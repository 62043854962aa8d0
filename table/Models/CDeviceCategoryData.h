#pragma once
// The device icon on a player's avatar: smartphone, tablet or web client,
// its tooltip and the link to a page about the platforms. GUI thread only.
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

class CDeviceCategoryData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive WRITE SetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(QUrl deviceImageURL READ GetDeviceImageURL WRITE SetDeviceImageURL NOTIFY signalDeviceImageURLChanged)
    Q_PROPERTY(bool bShowOtherPlayersDevice READ GetShowOtherPlayersDevice WRITE SetShowOtherPlayersDevice NOTIFY signalShowOtherPlayersDeviceChanged)
    Q_PROPERTY(bool bShowMyDevice READ GetShowMyDevice WRITE SetShowMyDevice NOTIFY signalShowMyDeviceChanged)
    Q_PROPERTY(QString sDeviceTooltipText READ GetDeviceTooltipText WRITE SetDeviceTooltipText NOTIFY signalDeviceTooltipTextChanged)
    Q_PROPERTY(QString sDeviceCategoryURL READ GetDeviceCategoryURL WRITE SetDeviceCategoryURL NOTIFY signalDeviceCategoryURLChanged)
    Q_PROPERTY(QSize deviceIconSize READ GetDeviceIconSize WRITE SetDeviceIconSize NOTIFY signalDeviceIconSizeChanged)

public:
    explicit CDeviceCategoryData(QObject* parent = nullptr) : QObject(parent) {}

    // 2 smartphone, 3 tablet, 4 web client; any other shows no icon.
    void SetDeviceCategoryType(int eCategory);
    int GetDeviceCategoryType() const { return m_eCategory; }
    // The link as an anchor whose text is the address; always signals.
    void SetDeviceCategoryURL(const QString& url);
    void SetDeviceTooltipText();
    void UpdateSettings(bool showOtherPlayersDevice, bool showMyDevice);

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    QUrl GetDeviceImageURL() const { return m_deviceImageURL; }
    void SetDeviceImageURL(const QUrl& v);
    bool GetShowOtherPlayersDevice() const { return m_bShowOtherPlayersDevice; }
    void SetShowOtherPlayersDevice(bool v);
    bool GetShowMyDevice() const { return m_bShowMyDevice; }
    void SetShowMyDevice(bool v);
    QString GetDeviceTooltipText() const { return m_sDeviceTooltipText; }
    void SetDeviceTooltipText(const QString& v);
    QString GetDeviceCategoryURL() const { return m_sDeviceCategoryURL; }
    QSize GetDeviceIconSize() const { return m_deviceIconSize; }
    void SetDeviceIconSize(const QSize& v);

signals:
    void signalActiveChanged();
    void signalDeviceImageURLChanged();
    void signalShowOtherPlayersDeviceChanged();
    void signalShowMyDeviceChanged();
    void signalDeviceTooltipTextChanged();
    void signalDeviceCategoryURLChanged();
    void signalDeviceIconSizeChanged();

private:
    bool m_bActive = false;
    QUrl m_deviceImageURL;
    bool m_bShowOtherPlayersDevice = false;
    bool m_bShowMyDevice = false;
    QString m_sDeviceTooltipText;
    QString m_sDeviceCategoryURL;
    QSize m_deviceIconSize{0, 0};
    int m_eCategory = 0;
};
