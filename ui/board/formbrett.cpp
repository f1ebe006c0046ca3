#include "ui/board/formbrett.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "model/meldungsbox.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/board/figuren.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/tastenregeln.h"
#include "ui/setup/form_setzefiguren.h"

TFormBrett* FormBrett = nullptr;

namespace {
constexpr int BlinkMs = 200;
const QColor Rahmenfarbe = DelphiFarbe(0x808080);

// The mark on the from-square of the last move: a small ring.
QPixmap startMarke() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(DelphiFarbe(0x804020), 2.5));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(QRectF(3, 3, 10, 10));
    return bild;
}

// The mark on the to-square: a triangle in the corner.
QPixmap endMarke() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath ecke;
    ecke.moveTo(0, 0);
    ecke.lineTo(15, 0);
    ecke.lineTo(0, 15);
    ecke.closeSubpath();
    maler.fillPath(ecke, DelphiFarbe(0x804020));
    return bild;
}

// A small display box; wider than designed where its widest text (a blank and one letter or
// digit) needs it.
QLineEdit* anzeige(QWidget* eltern, const QRect& ort, const QString& breitester) {
    auto* feld = new QLineEdit(eltern);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::NoFocus);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    feld->setTextMargins(0, 0, 0, 0);
    feld->setFrame(false);
    feld->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont schrift = feld->font();
    schrift.setBold(true);
    feld->setFont(schrift);
    // QLineEdit keeps 2 pixels on either side of its text.
    const int noetig = QFontMetrics(schrift).horizontalAdvance(breitester) + 2 * 2 + 1;
    feld->setGeometry(ort.x(), ort.y(), std::max(ort.width(), noetig), ort.height());
    return feld;
}

// The rank digits sit in the middle of their row, clear of the turn stone beside the first and
// the last row.
constexpr int ZiffernHoehe = 22;
constexpr int ZiffernRand = (Brett::Feldgroesse - ZiffernHoehe) / 2;

void setzeFarben(QLineEdit* feld, const QColor& grund, const QColor& schrift) {
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Text, schrift);
    feld->setPalette(p);
}
}  // namespace

TFormBrett::TFormBrett(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    FormBrett = this;
    setWindowTitle(TFrmLgTexte::Text(0, "Schachbrett"));
    setFixedSize(Brett::Breite, Brett::Hoehe);
    setFocusPolicy(Qt::StrongFocus);
    for (int feld = 0; feld < 120; ++feld) {
        m_farben[feld] = Brett::Grundfarbe(feld);
    }
    m_markStart = startMarke();
    m_markEnde = endMarke();

    QFont schrift = font();
    schrift.setBold(true);
    schrift.setPixelSize(14);
    for (int i = 0; i < 32; ++i) {
        auto* label = new QLabel(this);
        label->setFont(schrift);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int n = i % 8;
        if (i < 8) {
            label->setGeometry(Brett::Links + Brett::Feldgroesse * n, 6, Brett::Feldgroesse, 16);
        } else if (i < 16) {
            label->setGeometry(Brett::Links + Brett::Feldgroesse * n, 555, Brett::Feldgroesse, 16);
        } else if (i < 24) {
            label->setGeometry(14, Brett::Oben + Brett::Feldgroesse * n + ZiffernRand, 16, ZiffernHoehe);
        } else {
            label->setGeometry(563, Brett::Oben + Brett::Feldgroesse * n + ZiffernRand, 16, ZiffernHoehe);
        }
        Label[i] = label;
    }
    EditStein = anzeige(this, QRect(560, 31, 19, 21), QStringLiteral(" W"));
    EditSituation = anzeige(this, QRect(586, 0, 17, 21), QStringLiteral(" 9"));
    EditSituation->setToolTip("Wie stehen die Chancen des Computers? 1=schlecht, 9=gut");
    EditSituation->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    EditSituation->hide();
    EditStein->hide();

    m_blinkUhr = new QTimer(this);
    m_blinkUhr->setSingleShot(true);
    connect(m_blinkUhr, &QTimer::timeout, this, &TFormBrett::BlinkSchritt);
    Koordinaten();
}

TFormBrett::~TFormBrett() {
    if (FormBrett == this) {
        FormBrett = nullptr;
    }
}

void TFormBrett::closeEvent(QCloseEvent* ereignis) {
    // Once the program ends every window may go.
    if (FormMain != nullptr && FormMain->ProgrammBeendet()) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
}

QColor TFormBrett::Feldfarbe(int feld) const {
    return feld >= 0 && feld < 120 ? m_farben[feld] : QColor();
}

void TFormBrett::Koordinaten() {
    for (int n = 0; n < 8; ++n) {
        const QString spalte = Brett::SpaltenText(n, gv_mensch_hat_weiss);
        const QString reihe = Brett::ReihenText(n, gv_mensch_hat_weiss);
        Label[n]->setText(spalte);
        Label[8 + n]->setText(spalte);
        Label[16 + n]->setText(reihe);
        Label[24 + n]->setText(reihe);
    }
}

void TFormBrett::FigurenSetzen() {
    m_figuren = Brett::FigurenAufBrett(gv_Stellung, gv_mensch_hat_weiss);
    m_geparkt = Brett::ParkplatzFiguren(gv_Stellung, gv_mensch_hat_weiss);
    IM_MarkStart.Sichtbar = false;
    IM_MarkEnde.Sichtbar = false;
    update();
}

void TFormBrett::LetzterZugMarken(int von, int nach) {
    IM_MarkStart.Sichtbar = false;
    if (istBrettFeld(von)) {
        IM_MarkStart.Feld = von;
        IM_MarkStart.Ort = Brett::FeldRechteck(von).topLeft() + QPoint(2, 2);
    }
    IM_MarkEnde.Sichtbar = false;
    if (istBrettFeld(nach)) {
        IM_MarkEnde.Feld = nach;
        IM_MarkEnde.Ort = Brett::FeldRechteck(nach).topLeft();
    }
    update();
}

void TFormBrett::LetzteZugMarkenZeigen() {
    IM_MarkStart.Sichtbar = IM_MarkStart.Feld != 0;
    IM_MarkEnde.Sichtbar = IM_MarkEnde.Feld != 0;
    update();
}

void TFormBrett::ZugAnzeigen(bool obenAmZug) {
    EditSituation->setVisible(SituationBalken > 0);
    const bool spielEnde = FormMain != nullptr && FormMain->PSpielEnde;
    const int spieltGegen = FormMain != nullptr ? FormMain->PspieltGegen : 0;
    const Brett::Stein stein = Brett::ZugStein(obenAmZug, spielEnde, spieltGegen, gv_mensch_hat_weiss,
                                               gv_cfg.NameMensch, gv_cfg.MailNameGegner);
    if (!stein.Sichtbar) {
        EditStein->hide();
        EditSituation->hide();
        return;
    }
    EditStein->move(EditStein->x(), stein.Top);
    EditStein->setText(stein.Text);
    setzeFarben(EditStein, stein.Schwarz ? Qt::black : Qt::white, stein.Schwarz ? Qt::white : Qt::black);
    EditStein->show();
    EditSituation->setText(QStringLiteral(" ") + QString::number(SituationBalken));
    const QColor bisher = EditSituation->palette().color(QPalette::Base);
    setzeFarben(EditSituation, Brett::SituationFarbe(SituationBalken, bisher), Qt::black);
}

void TFormBrett::FeldFaerben(int feld, const QColor& farbe, QColor& alt) {
    if (!istBrettFeld(feld)) {
        return;
    }
    alt = m_farben[feld];
    m_farben[feld] = Brett::Markierfarbe(alt, farbe);
    update(Brett::FeldRechteck(feld));
}

void TFormBrett::FarbenZurueck() {
    for (int feld = 0; feld < 120; ++feld) {
        m_farben[feld] = Brett::Grundfarbe(feld);
    }
    BlinkAuflegen();
    update();
}

bool TFormBrett::MarkenLoeschenAnstehend() const {
    return FormMain != nullptr && FormMain->StartFelderFarbeZuruec > 0;
}

void TFormBrett::FarbenZurueckCountdown(int ticks) {
    if (FormMain != nullptr) {
        FormMain->StartFelderFarbeZuruec = ticks;
    }
}

void TFormBrett::LetztenZugFaerben(int von, int nach, int ticks) {
    FeldFaerben(von, FarbeMarkierung, MarkLetzterZugVon.Farbe);
    MarkLetzterZugVon.Feld = static_cast<int16_t>(von);
    FeldFaerben(nach, FarbeMarkierung, MarkLetzterZugNach.Farbe);
    MarkLetzterZugNach.Feld = static_cast<int16_t>(nach);
    FarbenZurueckCountdown(ticks);
}

void TFormBrett::MarkierungenLoeschen() {
    BlinkAbheben();
    FarbenZurueckCountdown(-1);
    QColor alt;
    if (MarkLetzterZugVon.Feld > 0) {
        FeldFaerben(MarkLetzterZugVon.Feld, MarkLetzterZugVon.Farbe, alt);
        FeldFaerben(MarkLetzterZugNach.Feld, MarkLetzterZugNach.Farbe, alt);
        MarkLetzterZugVon.Feld = 0;
    }
    if (MarkComputerVon.Feld > 0) {
        FeldFaerben(MarkComputerVon.Feld, MarkComputerVon.Farbe, alt);
        FeldFaerben(MarkComputerNach.Feld, MarkComputerNach.Farbe, alt);
        MarkComputerVon.Feld = 0;
    }
    if (MarkSchach.Feld > 0) {
        FeldFaerben(MarkSchach.Feld, MarkSchach.Farbe, alt);
        MarkSchach.Feld = 0;
    }
    if (FeldStart > 0) {
        bool markiert = false;
        const int ende = Brett::ListenEnde(ErlaubteZuege);
        for (int i = 0; i < ende; ++i) {
            if (ErlaubteZuege[i].Von == FeldStart) {
                FeldFaerben(ErlaubteZuege[i].Nach, ErlaubteZuege[i].Farbe, alt);
                markiert = true;
            }
        }
        if (markiert) {
            FeldFaerben(MarkAuswahl.Feld, MarkAuswahl.Farbe, alt);
        }
    }
    BlinkAuflegen();
}

void TFormBrett::ZielfelderFaerben() {
    if (FeldStart <= 0) {
        return;
    }
    bool markiert = false;
    const int ende = Brett::ListenEnde(ErlaubteZuege);
    for (int i = 0; i < ende; ++i) {
        if (ErlaubteZuege[i].Von == FeldStart) {
            FeldFaerben(ErlaubteZuege[i].Nach, FarbeMarkierung, ErlaubteZuege[i].Farbe);
            markiert = true;
        }
    }
    if (markiert) {
        MarkAuswahl.Feld = static_cast<int16_t>(FeldStart);
        FeldFaerben(FeldStart, FarbeMarkierung, MarkAuswahl.Farbe);
        FarbenZurueckCountdown(15);
    }
}

void TFormBrett::FeldBlinken(int a, int b, int n) {
    BlinkenAbschliessen();
    m_blinken.Aktiv = true;
    m_blinken.A = a;
    m_blinken.B = b;
    m_blinken.Rest = std::max(n, 0);
    m_blinken.BGefaerbt = false;
    FeldFaerben(a, FarbeMarkierung, m_blinken.AltA);
    if (m_blinken.Rest == 0) {
        BlinkenAbschliessen();
        return;
    }
    StopKnopfMarkieren(true);
    m_blinkUhr->start(BlinkMs);
}

void TFormBrett::BlinkSchritt() {
    if (!m_blinken.Aktiv) {
        return;
    }
    QColor alt;
    if (!m_blinken.BGefaerbt) {
        FeldFaerben(m_blinken.B, FarbeMarkierung, m_blinken.AltB);
        m_blinken.BGefaerbt = true;
        StopKnopfMarkieren(false);
        m_blinkUhr->start(BlinkMs);
        return;
    }
    FeldFaerben(m_blinken.B, m_blinken.AltB, alt);
    m_blinken.BGefaerbt = false;
    if (--m_blinken.Rest > 0) {
        StopKnopfMarkieren(true);
        m_blinkUhr->start(BlinkMs);
        return;
    }
    FeldFaerben(m_blinken.A, m_blinken.AltA, alt);
    m_blinken = Blinken{};
}

void TFormBrett::BlinkenAbschliessen() {
    m_blinkUhr->stop();
    if (!m_blinken.Aktiv) {
        return;
    }
    BlinkAbheben();
    m_blinken = Blinken{};
    StopKnopfMarkieren(false);
}

void TFormBrett::BlinkAbheben() {
    if (!m_blinken.Aktiv) {
        return;
    }
    QColor alt;
    if (m_blinken.BGefaerbt) {
        FeldFaerben(m_blinken.B, m_blinken.AltB, alt);
    }
    FeldFaerben(m_blinken.A, m_blinken.AltA, alt);
}

void TFormBrett::BlinkAuflegen() {
    if (!m_blinken.Aktiv) {
        return;
    }
    FeldFaerben(m_blinken.A, FarbeMarkierung, m_blinken.AltA);
    if (m_blinken.BGefaerbt) {
        FeldFaerben(m_blinken.B, FarbeMarkierung, m_blinken.AltB);
    }
}

void TFormBrett::StopKnopfMarkieren(bool an) {
    if (FormMain != nullptr && FormMain->ToolButton_Stop != nullptr &&
        FormMain->ToolButton_Stop->isEnabled()) {
        FormMain->ToolButton_Stop->setDown(an);
    }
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
    const bool sichtbar = isVisible();
    if (!sichtbar || !m_bilderGeladen) {
        FigurenBilderLaden();
    }
    setWindowTitle(TFrmLgTexte::Text(0, "Schachbrett"));
    if (!sichtbar) {
        FeldStart = 0;
        move(gv_cfg.Fenster2_X, gv_cfg.Fenster2_Y);
    }
    show();
}

void TFormBrett::FormMouseUp(int x, int y) {
    const int feld = Brett::FeldBeiPunkt(x, y);
    if (feld == 0) {
        return;
    }
    if (SetzeFigurFeld >= 21) {
        SetzeFigurFeld = feld;
        if (Form_SetzeFiguren != nullptr) {
            Form_SetzeFiguren->FeldGeklickt();
        }
        return;
    }
    if ((FormMain != nullptr && FormMain->PSpielEnde) || !PBrettMausAktiv) {
        return;
    }
    const Brett::Klick klick = Brett::KlickAuswerten(ErlaubteZuege, FeldStart, feld);
    switch (klick.Ergebnis) {
        case Brett::Klick::Nichts:
            return;
        case Brett::Klick::Auswahl:
            if (MarkenLoeschenAnstehend()) {
                MarkierungenLoeschen();
            }
            FeldStart = feld;
            ZielfelderFaerben();
            return;
        case Brett::Klick::Unerlaubt:
            ZeigeMeldungsBox(BoxArt::Warnung, BoxKnoepfe::Ok,
                             TFrmLgTexte::Text(10, "Dieser Zug ist nicht erlaubt!"));
            return;
        case Brett::Klick::Zug:
            break;
    }
    ZugMensch = klick.Index;
    PBrettMausAktiv = false;
    if (FormMain != nullptr) {
        if (FormMain->StartFelderFarbeZuruec > 0) {
            FormMain->StartFelderFarbeZuruec = 1;
        }
        FormMain->StartbewegeFigurMensch = 2;
        FormMain->VorschlagAbbrechen();
    }
    FeldBlinken(FeldStart, FeldStart, 1);
}

void TFormBrett::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    FormMouseUp(punkt.x(), punkt.y());
}

void TFormBrett::keyPressEvent(QKeyEvent* ereignis) {
    bool behandelt = false;
    if (FormMain != nullptr && FormMain->isVisible() &&
        Tasten::ProtokollKopieren(ereignis->key(), ereignis->modifiers(), ereignis->text())) {
        FormMain->MI_ClipboardClick();
        return;
    }
    if (FormMain != nullptr && FormMain->isVisible()) {
        FormMain->TasteAusfuehren(ereignis, behandelt);
    } else if (Form_SetzeFiguren != nullptr) {
        Form_SetzeFiguren->Taste(ereignis, behandelt);
    }
    if (!behandelt) {
        QWidget::keyPressEvent(ereignis);
    }
}

void TFormBrett::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    // The two frames.
    maler.setPen(QPen(Rahmenfarbe, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(8 + 2.5, 0 + 2.5, 577 - 5, 577 - 5));
    maler.drawRect(QRectF(32 + 2.5, 24 + 2.5, 529 - 5, 529 - 5));
    // The squares with a thin line between them.
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            maler.fillRect(Brett::FeldRechteck(feld), m_farben[feld]);
        }
    }
    maler.setPen(QPen(DelphiFarbe(0x404040), 1));
    maler.drawRect(
        QRect(Brett::Links - 1, Brett::Oben - 1, 8 * Brett::Feldgroesse + 1, 8 * Brett::Feldgroesse + 1));
    for (const Brett::FigurBild& figur : m_figuren) {
        maler.drawPixmap(figur.Ort, m_bilder[figur.Bild]);
    }
    if (SetzeFigurFeld < 21) {
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const Brett::FigurBild& figur : m_geparkt) {
            maler.drawPixmap(figur.Bereich, m_bilder[figur.Bild]);
        }
    }
    if (IM_MarkStart.Sichtbar) {
        maler.drawPixmap(IM_MarkStart.Ort, m_markStart);
    }
    if (IM_MarkEnde.Sichtbar) {
        maler.drawPixmap(IM_MarkEnde.Ort, m_markEnde);
    }
}
