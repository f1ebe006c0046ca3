#include "ui/mainwindow/tastenregeln.h"

namespace Tasten {

Befehl BefehlDerTaste(int taste, Qt::KeyboardModifiers modifikatoren) {
    if (taste == Qt::Key_F4) {
        return (modifikatoren & Qt::AltModifier) != 0 ? Befehl::Beenden : Befehl::Keiner;
    }
    const bool ziffernblock = (modifikatoren & Qt::KeypadModifier) != 0;
    switch (taste) {
        case Qt::Key_Escape:
            return Befehl::Stop;
        case Qt::Key_End:
            return Befehl::Ende;
        case Qt::Key_Home:
            return Befehl::Anfang;
        case Qt::Key_Left:
            return Befehl::Zurueck;
        case Qt::Key_Right:
            return Befehl::Vor;
        case Qt::Key_F1:
            return Befehl::Hinweise;
        case Qt::Key_F2:
            return Befehl::NeuesSpiel;
        case Qt::Key_F3:
            return Befehl::Figurentausch;
        default:
            break;
    }
    if (ziffernblock) {
        return Befehl::Keiner;
    }
    switch (taste) {
        case Qt::Key_E:
            return Befehl::FenExport;
        case Qt::Key_F:
            return Befehl::SetzeFiguren;
        case Qt::Key_L:
            return Befehl::LadenSchnell;
        case Qt::Key_S:
            return Befehl::SpeichernSchnell;
        default:
            return Befehl::Keiner;
    }
}

bool ProtokollKopieren(int taste, Qt::KeyboardModifiers modifikatoren, const QString& text) {
    return text == QString(QChar(3)) || (taste == Qt::Key_C && (modifikatoren & Qt::ControlModifier) != 0);
}

}  // namespace Tasten
