#include "ui/records/form_pgn_speichern.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/texte.h"
#include "ui/records/dialogzeigen.h"
#include "ui/records/partieregeln.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

// Refuses characters that a Latin-1 file cannot hold as they are typed or pasted.
class Latin1Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int&) const override {
        for (const QChar c : eingabe) {
            if (c.unicode() > 0xFF) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

QLineEdit* edit(QWidget* eltern, int grenze) {
    auto* e = new QLineEdit(eltern);
    if (grenze > 0) {
        e->setMaxLength(grenze);
    }
    e->setValidator(new Latin1Pruefer(e));
    return e;
}

QLabel* label(QWidget* eltern, const QString& text = QString()) {
    auto* l = new QLabel(text, eltern);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}  // namespace

TForm_PGN_Speichern::TForm_PGN_Speichern(QWidget* eltern) : QDialog(eltern) {
    setModal(true);
    setFixedSize(375, 352);
    GroupBox1 = new QGroupBox(this);
    Lbl_Dateiname = label(GroupBox1);
    DateTimePicker1 = new QDateTimeEdit(GroupBox1);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat("dd.MM.yyyy");
    // Old games have old dates.
    DateTimePicker1->setMinimumDate(QDate(100, 1, 1));
    Label_Datum = label(GroupBox1);
    Edit_Event = edit(GroupBox1, 64);
    Label_Bezeichnung = label(GroupBox1);
    Edit_ECO = edit(GroupBox1, 3);
    Label_Eco = label(GroupBox1);
    Edit_Site = edit(GroupBox1, 0);
    Label_Spielort = label(GroupBox1);
    Edit_Round = edit(GroupBox1, 5);
    Label_Runde = label(GroupBox1);
    Edit_Name_Weiss = edit(GroupBox1, 0);
    Label_Name_Weiss = label(GroupBox1);
    Edit_Elo_weiss = edit(GroupBox1, 4);
    Label1 = label(GroupBox1, "Elo");
    Edit_Name_Schwarz = edit(GroupBox1, 0);
    Label_Name_Schwarz = label(GroupBox1);
    Edit_Elo_schwarz = edit(GroupBox1, 4);
    Label2 = label(GroupBox1, "Elo");
    BitBtn_Speichern = new QPushButton("OK", this);
    BitBtn_Speichern->setDefault(true);
    BitBtn_Abbruch = new QPushButton(this);

    auto* raster = new QGridLayout(GroupBox1);
    raster->addWidget(Lbl_Dateiname, 0, 0, 1, 4);
    const std::pair<QLabel*, QWidget*> reihen[] = {
        {Label_Datum, DateTimePicker1}, {Label_Bezeichnung, Edit_Event}, {Label_Eco, Edit_ECO},
        {Label_Spielort, Edit_Site},    {Label_Runde, Edit_Round},
    };
    int r = 1;
    for (const auto& [l, w] : reihen) {
        raster->addWidget(l, r, 0);
        raster->addWidget(w, r++, 1, 1, 3);
    }
    for (const auto& [l, e, elo, l2] :
         {std::tuple{Label_Name_Weiss, Edit_Name_Weiss, Edit_Elo_weiss, Label1},
          std::tuple{Label_Name_Schwarz, Edit_Name_Schwarz, Edit_Elo_schwarz, Label2}}) {
        raster->addWidget(l, r, 0);
        raster->addWidget(e, r, 1);
        raster->addWidget(l2, r, 2);
        raster->addWidget(elo, r++, 3);
        elo->setMaximumWidth(50);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn_Speichern);
    knoepfe->addWidget(BitBtn_Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(GroupBox1);
    spalte->addLayout(knoepfe);

    connect(BitBtn_Speichern, &QPushButton::clicked, this, &TForm_PGN_Speichern::BitBtn_SpeichernClick);
    connect(BitBtn_Abbruch, &QPushButton::clicked, this, &TForm_PGN_Speichern::BitBtn_AbbruchClick);
    connect(Edit_Elo_weiss, &QLineEdit::editingFinished, this, &TForm_PGN_Speichern::Edit_Elo_weissExit);
    connect(Edit_Elo_schwarz, &QLineEdit::editingFinished, this, &TForm_PGN_Speichern::Edit_Elo_schwarzExit);
}

void TForm_PGN_Speichern::FormShow() {
    DateTimePicker1->setFocus();
    DateTimePicker1->setDateTime(zeitAusDatum(Kopf.Datum));
    Edit_Event->setText(Kopf.Ereignis.text());
    Edit_ECO->setText(Kopf.ECO.text());
    Edit_Site->setText(Kopf.Spielort.text());
    Edit_Round->setText(Kopf.Runde.text());
    Edit_Name_Weiss->setText(Kopf.NameWeiss.text());
    Edit_Elo_weiss->setText(QString::number(Kopf.EloWeiss));
    Edit_Name_Schwarz->setText(Kopf.NameSchwarz.text());
    Edit_Elo_schwarz->setText(QString::number(Kopf.EloSchwarz));
    Edit_Event->setMaxLength(64);
    Label_Datum->setText(text(1005, "Datum"));
    Label_Bezeichnung->setText(text(1010, "Bezeichnung"));
    Label_Eco->setText(text(1011, "ECO (Eröffnung)"));
    Label_Spielort->setText(text(1012, "Spielort"));
    Label_Runde->setText(text(1013, "Runde"));
    Label_Name_Weiss->setText(text(1014, "Name Weiß"));
    Label_Name_Schwarz->setText(text(1015, "Name Schwarz"));
    BitBtn_Abbruch->setText(text(3009, "Abbruch"));
    BitBtn_Speichern->setToolTip(text(9609, "Partie Speichern"));
    BitBtn_Abbruch->setToolTip(text(3009, "Abbruch"));
}

int TForm_PGN_Speichern::Ausfuehren() {
    FormShow();
    return ModalZeigen(*this);
}

void TForm_PGN_Speichern::Edit_Elo_weissExit() {
    Edit_Elo_weiss->setText(QString::number(EloAusEingabe(Edit_Elo_weiss->text())));
}

void TForm_PGN_Speichern::Edit_Elo_schwarzExit() {
    Edit_Elo_schwarz->setText(QString::number(EloAusEingabe(Edit_Elo_schwarz->text())));
}

void TForm_PGN_Speichern::BitBtn_SpeichernClick() {
    // A date known only in part stays unless another one is chosen.
    const double datum = datumAusZeit(DateTimePicker1->dateTime());
    if (datum != Kopf.Datum) {
        Kopf.Datum = datum;
        Kopf.DatumPgn = QString();
    }
    Kopf.Ereignis = Edit_Event->text();
    Kopf.ECO = Edit_ECO->text();
    Kopf.Spielort = Edit_Site->text();
    Kopf.Runde = Edit_Round->text();
    Kopf.NameWeiss = Edit_Name_Weiss->text();
    Kopf.EloWeiss = static_cast<int16_t>(EloAusEingabe(Edit_Elo_weiss->text()));
    Kopf.NameSchwarz = Edit_Name_Schwarz->text();
    Kopf.EloSchwarz = static_cast<int16_t>(EloAusEingabe(Edit_Elo_schwarz->text()));
    accept();
}

void TForm_PGN_Speichern::BitBtn_AbbruchClick() {
    reject();
}
