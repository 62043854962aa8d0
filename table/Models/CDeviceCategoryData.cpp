#include "table/Models/CDeviceCategoryData.h"

#include "lobby/SharedQml/StoreChanged.h"

namespace {

struct SDevice
{
    int category;
    const char* icon;
    const char* tooltip;
};

const SDevice kDevices[] = {
    {2, "qrc:/Images/TableUI/show-opponent-device_smartphone-icon", "{ref:device_category_smartphone_txt}"},
    {3, "qrc:/Images/TableUI/show-opponent-device_tablet-icon", "{ref:device_category_tablet_txt}"},
    {4, "qrc:/Images/TableUI/show-opponent-device_desktop-icon", "{ref:device_category_web_client_txt}"},
};

const SDevice* Device(int category)
{
    for (const SDevice& d : kDevices)
        if (d.category == category)
            return &d;
    return nullptr;
}

} // namespace

void CDeviceCategoryData::SetDeviceCategoryType(int eCategory)
{
    m_eCategory = eCategory;
    const SDevice* device = Device(eCategory);
    SetDeviceImageURL(device ? QUrl(QString::fromLatin1(device->icon)) : QUrl());
    SetDeviceTooltipText();
    SetActive(device != nullptr);
}

void CDeviceCategoryData::SetDeviceCategoryURL(const QString& url)
{
    // The address comes from the server's URL list and lands in rich text:
    // escaped, it can neither close the attribute nor add markup.
    const QString escaped = url.toHtmlEscaped();
    m_sDeviceCategoryURL = QStringLiteral("<a href=\"") + escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>");
    emit signalDeviceCategoryURLChanged();
    SetDeviceTooltipText();
}

void CDeviceCategoryData::SetDeviceTooltipText()
{
    const SDevice* device = Device(m_eCategory);
    QString text = device ? QString::fromLatin1(device->tooltip) : QString();
    if (!m_sDeviceCategoryURL.isEmpty())
        text += QStringLiteral(" {ref:device_category_tooltip_url_qml_txt}");
    SetDeviceTooltipText(text);
}

void CDeviceCategoryData::UpdateSettings(bool showOtherPlayersDevice, bool showMyDevice)
{
    SetShowMyDevice(showMyDevice);
    SetShowOtherPlayersDevice(showOtherPlayersDevice);
}

void CDeviceCategoryData::SetActive(bool v) { StoreChanged(this, m_bActive, v, &CDeviceCategoryData::signalActiveChanged); }
void CDeviceCategoryData::SetDeviceImageURL(const QUrl& v)
{
    StoreChanged(this, m_deviceImageURL, v, &CDeviceCategoryData::signalDeviceImageURLChanged);
}
void CDeviceCategoryData::SetShowOtherPlayersDevice(bool v)
{
    StoreChanged(this, m_bShowOtherPlayersDevice, v, &CDeviceCategoryData::signalShowOtherPlayersDeviceChanged);
}
void CDeviceCategoryData::SetShowMyDevice(bool v)
{
    StoreChanged(this, m_bShowMyDevice, v, &CDeviceCategoryData::signalShowMyDeviceChanged);
}
void CDeviceCategoryData::SetDeviceTooltipText(const QString& v)
{
    StoreChanged(this, m_sDeviceTooltipText, v, &CDeviceCategoryData::signalDeviceTooltipTextChanged);
}
void CDeviceCategoryData::SetDeviceIconSize(const QSize& v)
{
    StoreChanged(this, m_deviceIconSize, v, &CDeviceCategoryData::signalDeviceIconSizeChanged);
}
