#include <QApplication>

#include "model/datenordner.h"
#include "model/meldungsbox.h"
#include "ui/dateidialog.h"
#include "ui/formmain.h"
#include "ui/frmlg.h"
#include "ui/programm.h"
#include "ui/qtmeldungsbox.h"
#include "ui/qtsanduhr.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    QApplication::setApplicationDisplayName("Schach");

    QtMeldungsBox boxen;
    setMeldungsBox(&boxen);
    QtDateiDialog dateien;
    setDateiDialog(&dateien);
    QtSanduhr sanduhr;
    setSanduhrSink(&sanduhr);
    QString fehler;
    if (!setupDataFolder(&fehler)) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, fehler);
    }

    // The five windows; the language window comes first and shows the main window once a
    // language is known.
    int ergebnis = 1;
    {
        Programm programm(QApplication::arguments().mid(1));
        if (programm.FormMain->TexteGeladen()) {
            programm.FrmLg->FormShow();
            ergebnis = app.exec();
        }
    }
    setSanduhrSink(nullptr);
    setDateiDialog(nullptr);
    setMeldungsBox(nullptr);
    return ergebnis;
}
