// The mouse area whose shape is the opaque part of a mask picture.
#include "lobby/SharedQml/CMaskedMouseArea.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lets the test play the scene's part of taking the mouse away.
class CTestMaskedMouseArea : public CMaskedMouseArea
{
public:
    using CMaskedMouseArea::mouseUngrabEvent;
};

// A 100 x 50 mask: alpha 127 left of x 50, 128 from x 50, fully clear in row 0.
QUrl WriteMask(const QTemporaryDir& dir)
{
    QImage image(100, 50, QImage::Format_ARGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, y == 0 ? 0 : (x < 50 ? 127 : 128)));
    const QString path = dir.filePath("mask.png");
    image.save(path);
    return QUrl::fromLocalFile(path);
}

void Send(CMaskedMouseArea& area, QEvent::Type type, QPointF at)
{
    QMouseEvent event(type, at, at, at, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&area, &event);
}

} // namespace

TEST(MaskedMouseArea, HitTestFollowsTheMaskAndItsThreshold)
{
    QTemporaryDir dir;
    CMaskedMouseArea area;
    area.setSize(QSizeF(200, 60));
    EXPECT_FALSE(area.contains(QPointF(10, 10))); // no mask: no input at all

    int sourceSignals = 0;
    QObject::connect(&area, &CMaskedMouseArea::signalMaskSourceChanged, [&] { ++sourceSignals; });
    const QUrl mask = WriteMask(dir);
    area.SetMaskSource(mask);
    area.SetMaskSource(mask);
    EXPECT_EQ(sourceSignals, 1);

    struct SCase
    {
        double threshold;
        QPointF point;
        bool inside;
    };
    const SCase cases[] = {
        {0.0, {10, 10}, true},   {0.0, {10, 0.2}, false}, // row 0 is clear
        {0.0, {150, 10}, false},                           // inside the item, outside the picture
        {0.5, {10, 10}, false},  {0.5, {60, 10}, true},    // limit 127: 127 misses, 128 hits
        {0.5, {49.4, 10}, false}, {0.5, {49.5, 10}, true}, // halves round away from zero
        {1.0, {60, 10}, false},  {0.0, {-0.2, 10}, false},
        {0.0, {99.4, 10}, true}, {0.0, {99.5, 10}, false}, // pixel 100 is outside
    };
    for (const SCase& c : cases) {
        area.SetAlphaThreshold(c.threshold);
        EXPECT_EQ(area.contains(c.point), c.inside) << c.threshold << " at " << c.point.x() << "," << c.point.y();
    }
    int thresholdSignals = 0;
    QObject::connect(&area, &CMaskedMouseArea::signalAlphaThresholdChanged, [&] { ++thresholdSignals; });
    area.SetAlphaThreshold(0.0); // already 0.0
    area.SetAlphaThreshold(std::nan(""));
    area.SetAlphaThreshold(std::nan("")); // a NaN always differs
    EXPECT_EQ(thresholdSignals, 2);
    area.SetMaskSource(QUrl::fromLocalFile(dir.filePath("missing.png")));
    EXPECT_FALSE(area.contains(QPointF(10, 10)));
}

TEST(MaskedMouseArea, PressReleaseClickAndCancel)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const int savedDistance = hints->startDragDistance();
    hints->setStartDragDistance(3);
    CTestMaskedMouseArea area;
    std::vector<std::string> events;
    QObject::connect(&area, &CMaskedMouseArea::signalPressed, [&] { events.push_back("pressed"); });
    QObject::connect(&area, &CMaskedMouseArea::signalReleased, [&] { events.push_back("released"); });
    QObject::connect(&area, &CMaskedMouseArea::signalCanceled, [&] { events.push_back("canceled"); });
    QObject::connect(&area, &CMaskedMouseArea::signalClicked,
                     [&](int x, int y) { events.push_back("clicked " + std::to_string(x) + "," + std::to_string(y)); });

    Send(area, QEvent::MouseButtonPress, {10, 10});
    EXPECT_TRUE(area.GetPressed());
    Send(area, QEvent::MouseButtonRelease, {13, 13});
    EXPECT_FALSE(area.GetPressed());
    Send(area, QEvent::MouseButtonPress, {10, 10});
    Send(area, QEvent::MouseButtonRelease, {14, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released", "clicked 13,13", "pressed", "released"}));
    events.clear();
    Send(area, QEvent::MouseButtonPress, {10, 10});
    area.mouseUngrabEvent();
    EXPECT_FALSE(area.GetPressed());
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "canceled"}));
    hints->setStartDragDistance(savedDistance);
}
