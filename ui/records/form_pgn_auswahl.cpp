#include "ui/records/form_pgn_auswahl.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/records/dialogzeigen.h"
#include "ui/records/partielistenregeln.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

constexpr int Breite = 938;
constexpr int Hoehe = 495;
// Columns designed this narrow or narrower widen to their contents.
constexpr int KurzeSpalte = 60;
// A cell's padding on both sides together.
constexpr int Zellrand = 12;

QLabel* klartextLabel(QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}  // namespace

TForm_PGN_Auswahl::TForm_PGN_Auswahl(const std::vector<Partiekopf>& liste, QWidget* eltern)
    : QDialog(eltern), m_liste(liste) {
    setModal(true);
    setFixedSize(Breite, Hoehe);
    Lbl_Dateiname = klartextLabel(this);
    StringGrid1 = new QTableWidget(0, PartielistenSpalten, this);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    Lbl_Hinweis_Doppelklick = klartextLabel(this);
    Lbl_Hinweis_Stern = klartextLabel(this);
    CB_WS_unten = new QCheckBox(this);
    BitBtn_Fertig = new QPushButton("OK", this);
    BitBtn_Fertig->setDefault(true);
    BitBtn_Abbruch = new QPushButton(text(3009, "Abbruch"), this);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(CB_WS_unten);
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn_Fertig);
    knoepfe->addWidget(BitBtn_Abbruch);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Lbl_Dateiname);
    spalte->addWidget(StringGrid1, 1);
    spalte->addWidget(Lbl_Hinweis_Doppelklick);
    spalte->addWidget(Lbl_Hinweis_Stern);
    spalte->addLayout(knoepfe);

    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int zeile, int, int, int) { StringGrid1SelectCell(zeile); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) { Waehle(zeile); });
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int) { Waehle(-1); });
    connect(BitBtn_Fertig, &QPushButton::clicked, this, &TForm_PGN_Auswahl::BitBtn_FertigClick);
    connect(BitBtn_Abbruch, &QPushButton::clicked, this, &TForm_PGN_Auswahl::BitBtn_AbbruchClick);
}

void TForm_PGN_Auswahl::FormShow() {
    CB_WS_unten->setText(text(1300, "Weiß steht unten"));
    BitBtn_Fertig->setToolTip(text(9610, "Auswahl getroffen"));
    BitBtn_Abbruch->setToolTip(text(3009, "Abbruch"));
    if (Eroeffnungsmodus) {
        setWindowTitle(text(1355, "Eröffnung laden und betrachten"));
        Lbl_Hinweis_Doppelklick->setText(
            text(1356, "Eine Eröffnung kann auch mit Doppelklick ausgewählt werden."));
        Lbl_Hinweis_Stern->clear();
    } else {
        setWindowTitle(text(1400, "Partie laden"));
        Lbl_Hinweis_Doppelklick->setText(
            text(1401, "Eine Partie kann auch mit Doppelklick ausgewählt werden."));
        Lbl_Hinweis_Stern->setText(
            text(1402, "Spalte F (FEN): Ein Stern bedeutet: Partie startet mit versetzten Figuren"));
    }
    const auto koepfe = PartielistenKoepfe(Eroeffnungsmodus);
    QStringList titel;
    for (int s = 0; s < PartielistenSpalten; ++s) {
        titel << koepfe[s].Kopf;
        StringGrid1->setColumnHidden(s, koepfe[s].Breite < 0);
        if (koepfe[s].Breite >= 0) {
            StringGrid1->setColumnWidth(s, koepfe[s].Breite);
        }
    }
    StringGrid1->setHorizontalHeaderLabels(titel);

    const auto zeilen = PartielistenZeilen(m_liste, Eroeffnungsmodus, gv_ECOText);
    StringGrid1->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        for (int s = 0; s < PartielistenSpalten; ++s) {
            StringGrid1->setItem(r, s, new QTableWidgetItem(zeilen[r][s]));
        }
    }
    SpaltenAnpassen();
    if (!zeilen.empty()) {
        StringGrid1->setCurrentCell(0, 0);
    }
    CB_WS_unten->setChecked(zeilen.empty() || WeissUntenVorgabe(zeilen[0][5]));
}

void TForm_PGN_Auswahl::SpaltenAnpassen() {
    // The short columns (numbers, dates, codes, results) show their contents whole; the long
    // text columns (names, places, the first moves) grow to at most twice their designed width.
    // The window widens so that every column stays in view.
    const QFontMetrics zellen(StringGrid1->font());
    // The header shows the sections of the selected row in bold.
    QFont kopfSchrift = StringGrid1->horizontalHeader()->font();
    kopfSchrift.setBold(true);
    const QFontMetrics koepfe(kopfSchrift);
    int summe = 0;
    for (int s = 0; s < PartielistenSpalten; ++s) {
        if (StringGrid1->isColumnHidden(s)) {
            continue;
        }
        const int design = StringGrid1->columnWidth(s);
        int inhalt = 0;
        if (const QTableWidgetItem* kopf = StringGrid1->horizontalHeaderItem(s)) {
            inhalt = koepfe.horizontalAdvance(kopf->text()) + Zellrand;
        }
        for (int r = 0; r < StringGrid1->rowCount(); ++r) {
            if (const QTableWidgetItem* zelle = StringGrid1->item(r, s)) {
                inhalt = std::max(inhalt, zellen.horizontalAdvance(zelle->text()) + Zellrand);
            }
        }
        const int breite = std::max(design, design <= KurzeSpalte ? inhalt : std::min(inhalt, 2 * design));
        StringGrid1->setColumnWidth(s, breite);
        summe += breite;
    }
    const QMargins rand = layout()->contentsMargins();
    const int noetig = summe + StringGrid1->verticalScrollBar()->sizeHint().width() +
                       2 * StringGrid1->frameWidth() + rand.left() + rand.right();
    setFixedSize(std::max(Breite, noetig), Hoehe);
}

int TForm_PGN_Auswahl::Ausfuehren() {
    FormShow();
    return ModalZeigen(*this);
}

void TForm_PGN_Auswahl::StringGrid1SelectCell(int zeile) {
    if (zeile < 0 || zeile >= StringGrid1->rowCount()) {
        return;
    }
    const QTableWidgetItem* weiss = StringGrid1->item(zeile, 5);
    CB_WS_unten->setChecked(WeissUntenVorgabe(weiss != nullptr ? weiss->text() : QString()));
}

void TForm_PGN_Auswahl::BitBtn_FertigClick() {
    Waehle(StringGrid1->currentRow());
}

void TForm_PGN_Auswahl::BitBtn_AbbruchClick() {
    GewaehlterIndex = -1;
    reject();
}

void TForm_PGN_Auswahl::Waehle(int zeile) {
    const bool gueltig = zeile >= 0 && zeile < StringGrid1->rowCount();
    GewaehlterIndex = gueltig ? zeile : -1;
    const QTableWidgetItem* zelle = gueltig ? StringGrid1->item(zeile, 9) : nullptr;
    GewaehlterText = zelle != nullptr ? zelle->text() : QString();
    accept();
}
