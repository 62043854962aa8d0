#include "platform/HardwareId.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <regex>

namespace {
void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
const std::regex kUuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
} // namespace

TEST(HardwareId, MachineIdGivesAStableSaltedId)
{
    QTemporaryDir dir;
    const QString machineId = dir.path() + "/machine-id";
    Write(machineId, "0123456789abcdef0123456789abcdef\n");
    const std::string a = platform::HardwareId(machineId, dir.path() + "/data").Uuid();
    EXPECT_TRUE(std::regex_match(a, kUuid)) << a;
    EXPECT_EQ(platform::HardwareId(machineId, QString()).Uuid(), a);
    // Not the raw machine id, and another machine gives another id.
    EXPECT_EQ(QString::fromStdString(a).remove('-').toLower().indexOf("0123456789abcdef"), -1);
    Write(machineId, "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(platform::HardwareId(machineId, QString()).Uuid(), a);
    EXPECT_FALSE(QFile::exists(dir.path() + "/data/hardware-id"));
}

TEST(HardwareId, WithoutMachineIdAGeneratedIdIsKept)
{
    QTemporaryDir dir;
    const QString data = dir.path() + "/data";
    platform::HardwareId id(dir.path() + "/no-machine-id", data);
    const std::string first = id.Uuid();
    EXPECT_TRUE(std::regex_match(first, kUuid)) << first;
    EXPECT_TRUE(QFile::exists(data + "/hardware-id"));
    EXPECT_EQ(platform::HardwareId(dir.path() + "/no-machine-id", data).Uuid(), first);
    // Another data folder, another installation.
    EXPECT_NE(platform::HardwareId(dir.path() + "/no-machine-id", dir.path() + "/other").Uuid(),
              first);
}
