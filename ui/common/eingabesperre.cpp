#include "ui/common/eingabesperre.h"

#include <QCoreApplication>
#include <QEvent>

EingabeSperre::~EingabeSperre() {
    setAktiv(false);
}

void EingabeSperre::setAktiv(bool aktiv) {
    if (aktiv == m_aktiv || QCoreApplication::instance() == nullptr) {
        return;
    }
    m_aktiv = aktiv;
    if (aktiv) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool EingabeSperre::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return QObject::eventFilter(objekt, ereignis);
    }
}
