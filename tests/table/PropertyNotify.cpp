#include "tests/table/PropertyNotify.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

namespace table_test {
namespace {

class NotifyCounter : public QObject
{
    Q_OBJECT
public:
    int count = 0;
public slots:
    void hit() { ++count; }
};

} // namespace

int NotifyCountOfWritingTwice(QObject* object, const char* property, const QVariant& value)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(property);
    EXPECT_GE(index, 0) << property;
    if (index < 0)
        return -1;
    const QMetaProperty p = meta->property(index);
    EXPECT_TRUE(p.isWritable()) << property;
    NotifyCounter counter;
    const QMetaMethod slot = counter.metaObject()->method(counter.metaObject()->indexOfSlot("hit()"));
    QObject::connect(object, p.notifySignal(), &counter, slot);
    p.write(object, value);
    p.write(object, value);
    EXPECT_EQ(p.read(object), value) << property;
    return counter.count;
}

} // namespace table_test

#include "PropertyNotify.moc"
