// The main window's sizes from its texts: the status panels, the protocol's lines and the
// clocks decide how small the window may get.

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>

#include "model/konfig.h"
#include "model/notation.h"
#include "model/texte.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

namespace {
constexpr int MindestBreite = 341;
constexpr int MindestHoehe = 453;
constexpr int HoechstBreite = 600;
// The protocol's widest regular line: the 45 underscores after the start lines.
constexpr int ProtokollZeichen = 45;
// Room the status bar keeps between and around its panels.
constexpr int StatusleistenAbstand = 8;

int breiteFuer(const QLabel* panel, const QStringList& texte) {
    const QFontMetrics fm = panel->fontMetrics();
    int breite = 0;
    for (const QString& text : texte) {
        breite = std::max(breite, fm.horizontalAdvance(text));
    }
    return breite + 2 * panel->frameWidth() + 2 * panel->margin() + 6;
}
}  // namespace

void TFormMain::GroessenAnpassen() {
    // Each panel is wide enough for the widest text it shows in this language. The level panel
    // names the play mode: person against person has a wide panel of its own (and calls this
    // when it starts and ends); the levels share theirs with the engine's and the mail game's.
    // Room for the counts and rates of a fast machine, and for every root move kept.
    const QString zahl = QLocale().toString(88888.8, 'f', 1);
    QStringList stufe;
    int stufeDesign = 65;
    if (PspieltGegen == Spielmodus::MenschGegenMensch) {
        stufe << TFrmLgTexte::Text(570, "Mensch gegen Mensch");
        stufeDesign = 130;
    } else {
        stufe << TFrmLgTexte::Text(9606, "Fernschach") << QStringLiteral("UCI 99999");
        for (int s = 1; s <= 5; ++s) {
            QString name;
            TTools::StufeText(s, name);
            stufe << name;
        }
    }
    const std::array<std::pair<int, QStringList>, 5> panels{{
        {stufeDesign, stufe},
        {30, {QStringLiteral("T99 S")}},
        {60, {QStringLiteral("opt 218/218")}},
        {60, {zahl + " MZ", TFrmLgTexte::Text(640, "Eröffng.DB")}},
        {30, {zahl + " MZ/min", QStringLiteral("Playback")}},
    }};
    for (int i = 0; i < 5; ++i) {
        StatusPanel(i)->setMinimumWidth(
            std::max(panels[i].first, breiteFuer(StatusPanel(i), panels[i].second)));
    }
    StatusPanel(0)->setMaximumWidth(QWIDGETSIZE_MAX);

    // The protocol shows its regular lines whole, next to its scroll bar.
    const QFontMetrics fm(LB_Meldungen->font());
    LB_Meldungen->setMinimumWidth(fm.horizontalAdvance(QString(ProtokollZeichen, '_')) +
                                  2 * LB_Meldungen->frameWidth() +
                                  LB_Meldungen->verticalScrollBar()->sizeHint().width() + 8);

    KlammernPlatzieren();
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    // The status bar's panels side by side, with the bar's spacing and margins.
    int summe = 0;
    for (int i = 0; i < 5; ++i) {
        summe += StatusPanel(i)->minimumWidth() + StatusleistenAbstand;
    }
    const QSize noetig = minimumSizeHint()
                             .expandedTo(QSize(MindestBreite, MindestHoehe))
                             .expandedTo(QSize(summe + StatusleistenAbstand, 0))
                             .expandedTo(QSize(StatusBar1->minimumSizeHint().width(), 0));
    setMinimumSize(noetig);
    setMaximumWidth(std::max(HoechstBreite, noetig.width()));
    if (width() < noetig.width() || height() < noetig.height()) {
        resize(size().expandedTo(noetig));
    }
}
