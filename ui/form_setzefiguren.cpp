#include "ui/form_setzefiguren.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/texte.h"
#include "ui/formbrett.h"
#include "ui/formmain.h"

TForm_SetzeFiguren* Form_SetzeFiguren = nullptr;

TForm_SetzeFiguren::TForm_SetzeFiguren(QWidget* eltern) : QDialog(eltern) {
    Form_SetzeFiguren = this;
    setWindowTitle(TFrmLgTexte::Text(75, "Setze Figuren").section("  ", 0, 0));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &TForm_SetzeFiguren::Abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(knoepfe);
}

TForm_SetzeFiguren::~TForm_SetzeFiguren() {
    if (Form_SetzeFiguren == this) {
        Form_SetzeFiguren = nullptr;
    }
}

void TForm_SetzeFiguren::FormShow() {
    if (FormMain) {
        FormMain->PsetzeFigurErgebnis = 1;
    }
    if (FormBrett) {
        FormBrett->SetzeFigurFeld = 55;
    }
    show();
}

void TForm_SetzeFiguren::Abbrechen() {
    if (FormBrett) {
        FormBrett->SetzeFigurFeld = 0;
    }
    hide();
    if (FormMain) {
        FormMain->FormShow();
    }
}
