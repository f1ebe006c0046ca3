#include "ui/formbrett.h"

#include <QPainter>

#include "model/declsch.h"
#include "model/texte.h"
#include "ui/figuren.h"
#include "ui/formmain.h"

TFormBrett* FormBrett = nullptr;

namespace {
constexpr int Rand = 40;
constexpr int Feldgroesse = 64;

QRect feldRechteck(int feld) {
    const int reihe = feld / 10;
    const int spalte = feld % 10;
    return QRect(Rand + Feldgroesse * (spalte - 1), 32 + Feldgroesse * (reihe - 2), Feldgroesse, Feldgroesse);
}

int bildIndex(int figur) {
    const bool weiss = (figur < 0) == gv_mensch_hat_weiss;
    int art = 0;
    switch (figur < 0 ? -figur : figur) {
        case BAUER:
            art = 0;
            break;
        case SPRINGER:
            art = 1;
            break;
        case LAEUFER:
            art = 2;
            break;
        case TURM:
            art = 3;
            break;
        case DAME:
            art = 4;
            break;
        default:
            art = 5;
            break;
    }
    return art + (weiss ? 0 : 6);
}
}  // namespace

TFormBrett::TFormBrett(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    FormBrett = this;
    setWindowTitle(TFrmLgTexte::Text(0, "Schachbrett"));
    setFixedSize(702, 589);
    for (int feld = 0; feld < 120; ++feld) {
        m_farben[feld] = Grundfarbe(feld);
    }
}

TFormBrett::~TFormBrett() {
    if (FormBrett == this) {
        FormBrett = nullptr;
    }
}

QColor TFormBrett::Grundfarbe(int feld) {
    return (feld / 10 + feld % 10) % 2 == 0 ? DelphiFarbe(0xC0C0C0) : QColor(Qt::white);
}

QColor TFormBrett::Feldfarbe(int feld) const {
    return feld >= 0 && feld < 120 ? m_farben[feld] : QColor();
}

void TFormBrett::Koordinaten() {
    update();
}

void TFormBrett::FigurenSetzen() {
    IM_MarkStart.Sichtbar = false;
    IM_MarkEnde.Sichtbar = false;
    update();
}

void TFormBrett::LetzterZugMarken(int von, int nach) {
    IM_MarkStart = {von, false};
    IM_MarkEnde = {nach, false};
    update();
}

void TFormBrett::ZugAnzeigen(bool obenAmZug) {
    ObenAmZug = obenAmZug;
    update();
}

void TFormBrett::LetztenZugFaerben(int von, int nach, int ticks) {
    FeldFaerben(von, FarbeMarkierung, MarkLetzterZugVon.Farbe);
    MarkLetzterZugVon.Feld = static_cast<int16_t>(von);
    FeldFaerben(nach, FarbeMarkierung, MarkLetzterZugNach.Farbe);
    MarkLetzterZugNach.Feld = static_cast<int16_t>(nach);
    if (FormMain) {
        FormMain->StartFelderFarbeZuruec = ticks;
    }
}

void TFormBrett::MarkierungenLoeschen() {
    for (FeldMarke* marke : {&MarkLetzterZugVon, &MarkLetzterZugNach, &MarkAuswahl, &MarkComputerVon,
                             &MarkComputerNach, &MarkSchach}) {
        if (marke->Feld != 0) {
            QColor alt;
            FeldFaerben(marke->Feld, marke->Farbe, alt);
            marke->Feld = 0;
        }
    }
    if (FormMain) {
        FormMain->StartFelderFarbeZuruec = -1;
    }
}

void TFormBrett::FeldFaerben(int feld, const QColor& farbe, QColor& alt) {
    if (feld < 0 || feld >= 120) {
        return;
    }
    alt = m_farben[feld];
    m_farben[feld] = farbe;
    update();
}

void TFormBrett::FarbenZurueck() {
    for (int feld = 0; feld < 120; ++feld) {
        m_farben[feld] = Grundfarbe(feld);
    }
    update();
}

void TFormBrett::FigurenBilderLaden() {
    static const char* const namen[12] = {"BauerWS", "PferdWS", "LaeuferWS", "TurmWS", "DameWS", "KoenigWS",
                                          "BauerSW", "PferdSW", "LaeuferSW", "TurmSW", "DameSW", "KoenigSW"};
    for (int i = 0; i < 12; ++i) {
        TTools::LoadFigurFromResource(m_bilder[i], QString::fromLatin1(namen[i]));
    }
    m_bilderGeladen = true;
    update();
}

void TFormBrett::FormShow() {
    if (!m_bilderGeladen) {
        FigurenBilderLaden();
    }
    if (!isVisible()) {
        move(gv_cfg.Fenster2_X, gv_cfg.Fenster2_Y);
    }
    show();
}

void TFormBrett::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    for (int feld = 21; feld <= 98; ++feld) {
        if (!istBrettFeld(feld)) {
            continue;
        }
        const QRect r = feldRechteck(feld);
        maler.fillRect(r, m_farben[feld]);
        const int figur = gv_Stellung[feld];
        if (figur != LEER && figur != RAND) {
            const QPixmap& bild = m_bilder[bildIndex(figur)];
            if (!bild.isNull()) {
                maler.drawPixmap(r, bild);
            }
        }
    }
    maler.setPen(Qt::black);
    for (int i = 1; i <= 8; ++i) {
        const QString linie(QChar(gv_mensch_hat_weiss ? 'A' + i - 1 : 'H' - i + 1));
        const QString reihe(QChar(gv_mensch_hat_weiss ? '9' - i : '0' + i));
        const int x = Rand + Feldgroesse * (i - 1);
        const int y = 32 + Feldgroesse * (i - 1);
        maler.drawText(QRect(x, 8, Feldgroesse, 20), Qt::AlignCenter, linie);
        maler.drawText(QRect(x, 552, Feldgroesse, 20), Qt::AlignCenter, linie);
        maler.drawText(QRect(16, y, 20, Feldgroesse), Qt::AlignCenter, reihe);
        maler.drawText(QRect(556, y, 20, Feldgroesse), Qt::AlignCenter, reihe);
    }
    // The turn stone: the colour of the side to move.
    const bool weissAmZug = ObenAmZug != gv_mensch_hat_weiss;
    maler.setBrush(weissAmZug ? Qt::white : Qt::black);
    maler.drawRect(QRect(600, ObenAmZug ? 40 : 520, 19, 21));
}
