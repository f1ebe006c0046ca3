#include "ui/common/dateidialog.h"

#include <QApplication>
#include <QFileDialog>

#include "model/meldung.h"

namespace {
DateiDialog* g_dialog = nullptr;
}

void setDateiDialog(DateiDialog* dialog) {
    g_dialog = dialog;
}

DateiDialog* dateiDialog() {
    return g_dialog;
}

bool ZeigeDateiDialog(const DateiDialogAuftrag& auftrag, QString& pfad) {
    TraceEintrag("DateiDialog: " + auftrag.Titel);
    return g_dialog != nullptr && g_dialog->Waehle(auftrag, pfad);
}

bool QtDateiDialog::Waehle(const DateiDialogAuftrag& auftrag, QString& pfad) {
    QWidget* eltern = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : m_eltern;
    QFileDialog dialog(eltern, auftrag.Titel, QString(), auftrag.Filter);
    dialog.setAcceptMode(auftrag.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(auftrag.Speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (auftrag.Speichern) {
        dialog.setDefaultSuffix(auftrag.Endung);
    }
    if (!auftrag.Vorgabe.isEmpty()) {
        dialog.selectFile(auftrag.Vorgabe);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    pfad = dialog.selectedFiles().constFirst();
    return true;
}
