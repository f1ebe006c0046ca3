#include "ui/common/programm.h"

#include <QApplication>

#include "model/datenordner.h"
#include "model/meldungsbox.h"
#include "ui/board/formbrett.h"
#include "ui/common/dateidialog.h"
#include "ui/common/qtmeldungsbox.h"
#include "ui/common/qtsanduhr.h"
#include "ui/help/forminfo.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/formmain.h"
#include "ui/setup/form_setzefiguren.h"

Programm::Programm(const QStringList& argumente) {
    FrmLg = std::make_unique<TFrmLg>();
    FormBrett = std::make_unique<TFormBrett>();
    FormInfo = std::make_unique<TFormInfo>();
    Form_SetzeFiguren = std::make_unique<TForm_SetzeFiguren>();
    FormMain = std::make_unique<TFormMain>(FrmLg.get(), argumente);
}

Programm::~Programm() {
    FormMain.reset();
    Form_SetzeFiguren.reset();
    FormInfo.reset();
    FormBrett.reset();
    FrmLg.reset();
}

int ProgrammLaufen(const QStringList& argumente) {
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
        Programm programm(argumente);
        // exit(), not quit(): quit asks every window to close and gives up at the first that
        // refuses, and the main and the board window refuse the closes of the window manager.
        QObject::connect(programm.FormMain.get(), &TFormMain::Programmende, qApp,
                         [](int code) { QCoreApplication::exit(code); });
        if (programm.FormMain->TexteGeladen()) {
            programm.FrmLg->FormShow();
            ergebnis = QApplication::exec();
        }
    }
    setSanduhrSink(nullptr);
    setDateiDialog(nullptr);
    setMeldungsBox(nullptr);
    return ergebnis;
}
