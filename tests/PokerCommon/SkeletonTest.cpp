#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(Skeleton, ApplicationExists) { EXPECT_NE(QCoreApplication::instance(), nullptr); }
