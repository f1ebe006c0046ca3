#include <QApplication>

#include "model/datenordner.h"
#include "model/meldungsbox.h"
#include "ui/formmain.h"
#include "ui/frmlg.h"
#include "ui/qtmeldungsbox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    QApplication::setApplicationDisplayName("Schach");

    QtMeldungsBox boxen;
    setMeldungsBox(&boxen);
    QString fehler;
    if (!setupDataFolder(&fehler)) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, fehler);
    }

    // The language window comes first; it shows the main window once a language is known.
    TFrmLg sprachfenster;
    TFormMain hauptfenster(&sprachfenster);
    if (!hauptfenster.TexteGeladen()) {
        return 1;
    }
    sprachfenster.FormShow();
    const int ergebnis = app.exec();
    setMeldungsBox(nullptr);
    return ergebnis;
}
