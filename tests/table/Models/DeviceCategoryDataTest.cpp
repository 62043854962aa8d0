// The device icon, its tooltip and the platforms link.
#include "table/Models/CDeviceCategoryData.h"
#include "table/Models/CSeatData.h"

#include <gtest/gtest.h>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

TEST(DeviceCategoryData, IconTooltipAndLink)
{
    CDeviceCategoryData device;
    device.SetDeviceCategoryURL(QString());
    // An empty address still makes an anchor, so the link reference shows.
    EXPECT_EQ(device.GetDeviceTooltipText(), QStringLiteral(" {ref:device_category_tooltip_url_qml_txt}"));

    device.SetDeviceCategoryType(3);
    EXPECT_TRUE(device.GetActive());
    EXPECT_EQ(device.GetDeviceImageURL(), QUrl("qrc:/Images/TableUI/show-opponent-device_tablet-icon"));
    EXPECT_EQ(device.GetDeviceTooltipText(),
              QStringLiteral("{ref:device_category_tablet_txt} {ref:device_category_tooltip_url_qml_txt}"));
    device.SetDeviceCategoryType(0);
    EXPECT_FALSE(device.GetActive());
    EXPECT_TRUE(device.GetDeviceImageURL().isEmpty());
    EXPECT_EQ(device.GetDeviceTooltipText(), QStringLiteral(" {ref:device_category_tooltip_url_qml_txt}"));

    SignalCount link(&device, &CDeviceCategoryData::signalDeviceCategoryURLChanged);
    device.SetDeviceCategoryURL("https://example.com/platforms");
    device.SetDeviceCategoryURL("https://example.com/platforms");
    EXPECT_EQ(link.count(), 2);
    EXPECT_EQ(device.GetDeviceCategoryURL(),
              QStringLiteral("<a href=\"https://example.com/platforms\">https://example.com/platforms</a>"));
    // An address that tries to break out of the anchor stays text.
    device.SetDeviceCategoryURL("x\"><img src=y onerror=z>");
    EXPECT_EQ(device.GetDeviceCategoryURL(), QStringLiteral("<a href=\"x&quot;&gt;&lt;img src=y onerror=z&gt;\">"
                                                            "x&quot;&gt;&lt;img src=y onerror=z&gt;</a>"));

    CDeviceCategoryData fresh;
    SignalCount other(&fresh, &CDeviceCategoryData::signalShowOtherPlayersDeviceChanged);
    SignalCount mine(&fresh, &CDeviceCategoryData::signalShowMyDeviceChanged);
    fresh.UpdateSettings(true, false);
    EXPECT_EQ(other.count(), 1);
    EXPECT_EQ(mine.count(), 0);

    // A seat passes its player's device on to the avatar's icon.
    CSeatData seat;
    SSeatData player;
    player.m_eDeviceCategory = 2;
    seat.SetSeatData(player);
    EXPECT_TRUE(seat.GetAvatarElementData()->GetDeviceCategoryData()->GetActive());
}
