// The hourglass sink of the windows.

#include <gtest/gtest.h>
#include <QCursor>
#include <QGuiApplication>

#include "ui/common/qtsanduhr.h"

namespace {

Qt::CursorShape angezeigt() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

class SanduhrTest : public ::testing::Test {
protected:
    void SetUp() override { setSanduhrSink(&sink); }
    void TearDown() override { setSanduhrSink(nullptr); }
    QtSanduhr sink;
};

TEST_F(SanduhrTest, NestedScopesGiveBackTheCursorShownBefore) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    {
        Sanduhr aussen;
        EXPECT_EQ(angezeigt(), Qt::WaitCursor);
        {
            Sanduhr innen;
            EXPECT_EQ(angezeigt(), Qt::WaitCursor);
        }
        EXPECT_EQ(angezeigt(), Qt::WaitCursor);
    }
    EXPECT_EQ(angezeigt(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
