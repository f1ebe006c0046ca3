#include "ui/common/qtsanduhr.h"

#include <QCursor>
#include <QGuiApplication>

// Qt keeps a stack of override cursors, so nested hourglasses give back what was shown before.
void QtSanduhr::SanduhrZeigen() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtSanduhr::SanduhrZuruecknehmen() {
    QGuiApplication::restoreOverrideCursor();
}
