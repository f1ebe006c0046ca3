#include "ui/setup/form_setzefiguren.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "model/fen.h"
#include "model/konfig.h"
#include "model/meldungsbox.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "model/tiefe_brett.h"
#include "ui/board/brettregeln.h"
#include "ui/board/figuren.h"
#include "ui/board/formbrett.h"
#include "ui/common/eingabesperre.h"
#include "ui/help/formhilfe.h"
#include "ui/mainwindow/formmain.h"

TForm_SetzeFiguren* Form_SetzeFiguren = nullptr;

namespace {

const QColor Fehlerfarbe = DelphiFarbe(0x8888FF);

enum class Symbol { Export, Import, Hilfe, Abbruch, Fertig, BrettLeeren };

// The pictures of the bottom row and of the board-clearing button, drawn in code.
QIcon symbolBild(Symbol symbol) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor blau = DelphiFarbe(0x804020);
    switch (symbol) {
        case Symbol::Export:
        case Symbol::Import: {
            // A sheet with an arrow leaving it or pointing into it.
            maler.setPen(QPen(Qt::darkGray, 1.5));
            maler.setBrush(Qt::white);
            maler.drawRect(QRectF(4, 6, 14, 20));
            maler.setPen(QPen(blau, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const bool hinaus = symbol == Symbol::Export;
            const qreal von = hinaus ? 12 : 29;
            const qreal nach = hinaus ? 28 : 12;
            const qreal spitze = hinaus ? -6 : 6;
            maler.drawLine(QPointF(von, 16), QPointF(nach, 16));
            maler.drawLine(QPointF(nach, 16), QPointF(nach + spitze, 10));
            maler.drawLine(QPointF(nach, 16), QPointF(nach + spitze, 22));
            break;
        }
        case Symbol::Hilfe: {
            maler.setPen(Qt::NoPen);
            maler.setBrush(blau);
            maler.drawEllipse(QRectF(3, 3, 26, 26));
            QFont schrift = maler.font();
            schrift.setBold(true);
            schrift.setPixelSize(20);
            maler.setFont(schrift);
            maler.setPen(Qt::white);
            maler.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Symbol::Abbruch:
            maler.setPen(QPen(DelphiFarbe(0x2020C0), 4, Qt::SolidLine, Qt::RoundCap));
            maler.drawLine(QPointF(8, 8), QPointF(24, 24));
            maler.drawLine(QPointF(24, 8), QPointF(8, 24));
            break;
        case Symbol::Fertig: {
            maler.setPen(QPen(DelphiFarbe(0x20A020), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath haken;
            haken.moveTo(6, 17);
            haken.lineTo(13, 24);
            haken.lineTo(26, 8);
            maler.drawPath(haken);
            break;
        }
        case Symbol::BrettLeeren:
            for (int i = 0; i < 4; ++i) {
                const bool dunkel = i == 1 || i == 2;
                maler.fillRect(QRectF(4 + 12 * (i % 2), 4 + 12 * (i / 2), 12, 12),
                               dunkel ? Brett::Dunkel : Brett::Hell);
            }
            maler.setPen(QPen(Qt::darkGray, 1));
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(QRectF(4, 4, 24, 24));
            break;
    }
    return QIcon(bild);
}

QPushButton* bildKnopf(QWidget* eltern, Symbol symbol) {
    auto* knopf = new QPushButton(eltern);
    knopf->setFixedSize(41, 41);
    knopf->setIcon(symbolBild(symbol));
    knopf->setIconSize(QSize(32, 32));
    knopf->setAutoDefault(false);
    return knopf;
}

QToolButton* figurKnopf(QWidget* eltern) {
    auto* knopf = new QToolButton(eltern);
    knopf->setFixedSize(75, 73);
    knopf->setIconSize(QSize(64, 64));
    return knopf;
}

}  // namespace

TForm_SetzeFiguren::TForm_SetzeFiguren(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    Form_SetzeFiguren = this;
    setModal(false);
    for (int art = 0; art < 6; ++art) {
        BB_WS[art] = figurKnopf(this);
        BB_SW[art] = figurKnopf(this);
        const int code = Setzen::Figurcodes[art];
        connect(BB_WS[art], &QToolButton::clicked, this, [this, code] { SetzeFigur(code); });
        connect(BB_SW[art], &QToolButton::clicked, this, [this, code] { SetzeFigur(-code); });
    }
    BB_Freifeld = figurKnopf(this);
    BB_Freifeld->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BB_Brett_leeren = figurKnopf(this);
    BB_Brett_leeren->setIcon(symbolBild(Symbol::BrettLeeren));
    BB_Brett_leeren->setIconSize(QSize(48, 48));
    Edit_Klickfelder = new QLineEdit(this);
    Edit_Klickfelder->setFixedWidth(105);
    Edit_Klickfelder->setReadOnly(true);
    CheckB_MenschHatWeiss = new QCheckBox(this);
    CheckB_MenschAmZug = new QCheckBox(this);
    Lbl_OffeneRochaden = new QLabel(this);
    QFont unterstrichen = Lbl_OffeneRochaden->font();
    unterstrichen.setUnderline(true);
    Lbl_OffeneRochaden->setFont(unterstrichen);
    CheckB_RochWSgross = new QCheckBox(this);
    CheckB_RochWSklein = new QCheckBox(this);
    CheckB_RochSWgross = new QCheckBox(this);
    CheckB_RochSWklein = new QCheckBox(this);
    Btn_Hinweise = new QPushButton(QStringLiteral("F1"), this);
    Btn_Hinweise->setFixedSize(24, 20);
    Btn_Hinweise->setAutoDefault(false);
    Lbl_Hinweise = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("FEN (Forsyth-Edwards Notation):"), this);
    Memo_FEN = new QPlainTextEdit(this);
    Memo_FEN->setFixedHeight(44);
    Memo_FEN->setTabChangesFocus(true);
    Memo_FEN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BitBtn_FEN_exp = bildKnopf(this, Symbol::Export);
    BitBtn_FEN_imp = bildKnopf(this, Symbol::Import);
    BitBtn_Hilfe = bildKnopf(this, Symbol::Hilfe);
    BitBtn_Abbruch = bildKnopf(this, Symbol::Abbruch);
    BitBtn_Fertig = bildKnopf(this, Symbol::Fertig);
    BitBtn_Fertig->setDefault(true);

    auto* seite = new QVBoxLayout;
    seite->setSpacing(4);
    seite->addWidget(BB_Freifeld);
    seite->addWidget(BB_Brett_leeren);
    seite->addWidget(Edit_Klickfelder);
    seite->addSpacing(8);
    seite->addWidget(CheckB_MenschHatWeiss);
    seite->addWidget(CheckB_MenschAmZug);
    seite->addSpacing(16);
    seite->addWidget(Lbl_OffeneRochaden);
    for (QCheckBox* box : {CheckB_RochWSgross, CheckB_RochWSklein, CheckB_RochSWgross, CheckB_RochSWklein}) {
        seite->addWidget(box);
    }
    seite->addSpacing(8);
    auto* hinweise = new QHBoxLayout;
    hinweise->addWidget(Btn_Hinweise);
    hinweise->addWidget(Lbl_Hinweise, 1);
    seite->addLayout(hinweise);
    seite->addStretch(1);

    auto* oben = new QGridLayout;
    oben->setSpacing(7);
    for (int art = 0; art < 6; ++art) {
        oben->addWidget(BB_WS[art], art, 0);
        oben->addWidget(BB_SW[art], art, 1);
    }
    oben->addLayout(seite, 0, 2, 6, 1);
    oben->setColumnMinimumWidth(2, 105);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn_FEN_exp);
    knoepfe->addWidget(BitBtn_FEN_imp);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn_Hilfe);
    knoepfe->addWidget(BitBtn_Abbruch);
    knoepfe->addWidget(BitBtn_Fertig);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 8, 8, 8);
    spalte->addLayout(oben);
    spalte->addWidget(Label1);
    spalte->addWidget(Memo_FEN);
    spalte->addLayout(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    connect(BB_Freifeld, &QToolButton::clicked, this, &TForm_SetzeFiguren::BB_FreifeldClick);
    connect(BB_Brett_leeren, &QToolButton::clicked, this, &TForm_SetzeFiguren::BB_Brett_leerenClick);
    connect(CheckB_MenschHatWeiss, &QCheckBox::clicked, this,
            &TForm_SetzeFiguren::CheckB_MenschHatWeissClick);
    connect(CheckB_MenschAmZug, &QCheckBox::clicked, this, &TForm_SetzeFiguren::CheckB_MenschAmZugClick);
    for (QCheckBox* box : {CheckB_RochWSgross, CheckB_RochWSklein, CheckB_RochSWgross, CheckB_RochSWklein}) {
        connect(box, &QCheckBox::clicked, this, &TForm_SetzeFiguren::RochadeBoxClick);
    }
    connect(Btn_Hinweise, &QPushButton::clicked, this, &TForm_SetzeFiguren::Btn_HinweiseClick);
    connect(BitBtn_Hilfe, &QPushButton::clicked, this, &TForm_SetzeFiguren::BitBtn_HilfeClick);
    connect(BitBtn_FEN_imp, &QPushButton::clicked, this, &TForm_SetzeFiguren::BitBtn_FEN_impClick);
    connect(BitBtn_FEN_exp, &QPushButton::clicked, this, &TForm_SetzeFiguren::BitBtn_FEN_expClick);
    connect(BitBtn_Fertig, &QPushButton::clicked, this, &TForm_SetzeFiguren::BitBtn_FertigClick);
    connect(BitBtn_Abbruch, &QPushButton::clicked, this, &TForm_SetzeFiguren::BitBtn_AbbruchClick);

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, &TForm_SetzeFiguren::PauseBeenden);
    m_sperre = new EingabeSperre(this);

    // Every key of the dialog reaches Taste first, whichever control has the focus.
    installEventFilter(this);
    for (QWidget* kind : findChildren<QWidget*>()) {
        kind->installEventFilter(this);
    }
    TexteSetzen();
}

TForm_SetzeFiguren::~TForm_SetzeFiguren() {
    if (Form_SetzeFiguren == this) {
        Form_SetzeFiguren = nullptr;
    }
}

void TForm_SetzeFiguren::TexteSetzen() {
    const auto text = [](int id, const char* vorgabe) {
        return TFrmLgTexte::Text(id, QString::fromUtf8(vorgabe));
    };
    setWindowTitle(text(2000, "Setze Figuren"));
    const QString name = gv_cfg.NameMensch.length() <= 6 ? gv_cfg.NameMensch : text(9530, "Mensch");
    CheckB_MenschHatWeiss->setText(name + ' ' + text(2005, "hat weiß"));
    CheckB_MenschAmZug->setText(name + ' ' + text(2006, "am Zug"));
    CheckB_RochWSgross->setText(text(2010, "weiß groß"));
    CheckB_RochWSklein->setText(text(2011, "weiß klein"));
    CheckB_RochSWgross->setText(text(2012, "schwarz groß"));
    CheckB_RochSWklein->setText(text(2013, "schwarz klein"));
    Lbl_OffeneRochaden->setText(text(2015, "offene Rochaden"));
    Lbl_Hinweise->setText(text(2016, "Hinweise"));
    BB_Freifeld->setText(text(2017, "Freifeld"));
    BB_Freifeld->setToolTip(text(2105, "Figur vom Feld nehmen"));
    BB_Brett_leeren->setToolTip(text(2106, "Alle Figuren vom Brett entfernen"));
    BitBtn_Fertig->setToolTip(text(2100, "Fertig: Zurück zum Spiel"));
    BitBtn_Abbruch->setToolTip(text(2101, "Abbruch: Eingaben rückgängig machen"));
    BitBtn_Hilfe->setToolTip(text(2102, "Anleitung öffnen"));
    BitBtn_FEN_imp->setToolTip(text(2103, "Import Position aus der Zwischenablage"));
    BitBtn_FEN_exp->setToolTip(text(2104, "Export Position in die Zwischenablage"));
}

bool TForm_SetzeFiguren::Testbetrieb() const {
    return FormMain != nullptr && FormMain->Testbetrieb != nullptr && FormMain->Testbetrieb->isChecked();
}

int TForm_SetzeFiguren::Ergebnis() const {
    return FormMain != nullptr ? FormMain->PsetzeFigurErgebnis : m_ergebnis;
}

void TForm_SetzeFiguren::setErgebnis(int ergebnis) {
    m_ergebnis = ergebnis;
    if (FormMain != nullptr) {
        FormMain->PsetzeFigurErgebnis = ergebnis;
    }
}

void TForm_SetzeFiguren::Boxen(const Setzen::Rochaden& boxen) {
    CheckB_RochWSgross->setChecked(boxen.WeissGross);
    CheckB_RochWSklein->setChecked(boxen.WeissKlein);
    CheckB_RochSWgross->setChecked(boxen.SchwarzGross);
    CheckB_RochSWklein->setChecked(boxen.SchwarzKlein);
}

Setzen::Rochaden TForm_SetzeFiguren::Boxen() const {
    return {CheckB_RochWSgross->isChecked(), CheckB_RochWSklein->isChecked(), CheckB_RochSWgross->isChecked(),
            CheckB_RochSWklein->isChecked()};
}

void TForm_SetzeFiguren::FormShow() {
    if (isVisible()) {
        return;
    }
    move(gv_cfg.Fenster5_X, gv_cfg.Fenster5_Y);
    static const char* const namen[6] = {"Bauer", "Pferd", "Laeufer", "Turm", "Dame", "Koenig"};
    for (int art = 0; art < 6; ++art) {
        for (const bool weiss : {true, false}) {
            QImage bild;
            TTools::LoadFigurBitmapFromResource(bild,
                                                QString::fromLatin1(namen[art]) + (weiss ? "WS" : "SW"));
            (weiss ? BB_WS : BB_SW)[art]->setIcon(bild.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bild)));
        }
    }
    TexteSetzen();
    Boxen(Setzen::BoxenAusFlaggen(gv_mensch_hat_weiss, gv_rochade_posG_offen, gv_rochade_posK_offen,
                                  gv_rochade_negG_offen, gv_rochade_negK_offen));
    StellungVorher = gv_Stellung;
    MarkFeld = 0;
    if (FormBrett != nullptr) {
        FormBrett->SetzeFigurFeld = 55;
    }
    setErgebnis(1);
    TastenFarbe = 1;
    MenschHatWeissVorher = gv_mensch_hat_weiss;
    RochadenVorher = {gv_rochade_posG_offen, gv_rochade_posK_offen, gv_rochade_negG_offen,
                      gv_rochade_negK_offen};
    CheckB_MenschHatWeiss->setChecked(gv_mensch_hat_weiss);
    CheckB_MenschAmZug->setChecked(true);
    BitBtn_Fertig->setEnabled(false);
    AufgenommenesFeld = 0;
    EPFeld = 0;
    Edit_Klickfelder->setVisible(Testbetrieb());
    Edit_Klickfelder->clear();
    Klickzaehler = 0;
    show();
    raise();
    activateWindow();
    Aktualisiere();
}

void TForm_SetzeFiguren::Aktualisiere() {
    const int feld = FormBrett != nullptr ? FormBrett->SetzeFigurFeld : 0;
    if (FormBrett != nullptr) {
        QColor alt;
        if (MarkFeld > 0) {
            FormBrett->FeldFaerben(MarkFeld, MarkFarbe, alt);
        }
        MarkFeld = feld;
        FormBrett->FeldFaerben(MarkFeld, FormBrett->FarbeMarkierung, MarkFarbe);
        FormBrett->FigurenSetzen();
    }
    const Setzen::Rochaden moeglich = Setzen::MoeglicheRochaden(gv_Stellung, gv_mensch_hat_weiss);
    const std::pair<QCheckBox*, bool> boxen[] = {{CheckB_RochWSklein, moeglich.WeissKlein},
                                                 {CheckB_RochWSgross, moeglich.WeissGross},
                                                 {CheckB_RochSWklein, moeglich.SchwarzKlein},
                                                 {CheckB_RochSWgross, moeglich.SchwarzGross}};
    for (const auto& [box, erlaubt] : boxen) {
        box->setEnabled(erlaubt);
        if (!erlaubt) {
            box->setChecked(false);
        }
    }
    if (BitBtn_Fertig->isEnabled()) {
        BitBtn_Fertig->setFocus();
    }
    Setzen::FlaggenAusBoxen(Boxen(), gv_mensch_hat_weiss, gv_rochade_posG_offen, gv_rochade_posK_offen,
                            gv_rochade_negG_offen, gv_rochade_negK_offen);
    const bool untenAmZug = CheckB_MenschAmZug->isChecked();
    Memo_FEN->setPlainText(TTools::FenSchreiben(
        gv_Stellung, gv_mensch_hat_weiss, untenAmZug, 0, gv_rochade_negK_offen, gv_rochade_negG_offen,
        gv_rochade_posK_offen, gv_rochade_posG_offen, untenAmZug == gv_mensch_hat_weiss, EPFeld));
    FeldAufGrundreihe = Setzen::AufGrundreihe(feld);
    PruefeFigurenzahl();
}

void TForm_SetzeFiguren::PruefeFigurenzahl() {
    Anzahl = Setzen::FigurenZaehlen(gv_Stellung, gv_mensch_hat_weiss);
    for (int art = 0; art < 6; ++art) {
        BB_WS[art]->setEnabled(Setzen::FigurSetzbar(Anzahl, art, true, FeldAufGrundreihe));
        BB_SW[art]->setEnabled(Setzen::FigurSetzbar(Anzahl, art, false, FeldAufGrundreihe));
    }
}

void TForm_SetzeFiguren::Geaendert() {
    BitBtn_Fertig->setEnabled(true);
}

void TForm_SetzeFiguren::SetzeFigur(int code) {
    if (FormBrett == nullptr || !istBrettFeld(FormBrett->SetzeFigurFeld)) {
        return;
    }
    Geaendert();
    gv_Stellung[FormBrett->SetzeFigurFeld] = Setzen::SetzCode(code, gv_mensch_hat_weiss);
    EPFeld = 0;
    Aktualisiere();
}

void TForm_SetzeFiguren::BB_FreifeldClick() {
    if (FormBrett != nullptr && istBrettFeld(FormBrett->SetzeFigurFeld)) {
        gv_Stellung[FormBrett->SetzeFigurFeld] = LEER;
    }
    EPFeld = 0;
    Geaendert();
    AufgenommenesFeld = 0;
    Aktualisiere();
}

void TForm_SetzeFiguren::BB_Brett_leerenClick() {
    for (int feld = 21; feld <= 98; ++feld) {
        if (gv_Stellung[feld] != RAND) {
            gv_Stellung[feld] = LEER;
        }
    }
    EPFeld = 0;
    Geaendert();
    AufgenommenesFeld = 0;
    Aktualisiere();
}

void TForm_SetzeFiguren::FeldGeklickt() {
    if (FormBrett == nullptr) {
        return;
    }
    const int feld = FormBrett->SetzeFigurFeld;
    if (Testbetrieb()) {
        if (Klickzaehler % 2 == 0) {
            Edit_Klickfelder->setText(Edit_Klickfelder->text() + ' ');
        }
        Edit_Klickfelder->setText(Edit_Klickfelder->text() + QString::number(feld));
        ++Klickzaehler;
    }
    if (Setzen::FeldKlick(gv_Stellung, AufgenommenesFeld, feld)) {
        EPFeld = 0;
        Geaendert();
    }
    Aktualisiere();
}

void TForm_SetzeFiguren::CheckB_MenschHatWeissClick() {
    if (CheckB_MenschHatWeiss->isChecked() != gv_mensch_hat_weiss) {
        gv_mensch_hat_weiss = !gv_mensch_hat_weiss;
        Setzen::StellungDrehen(gv_Stellung);
        if (EPFeld > 0) {
            EPFeld = 119 - EPFeld;
        }
        if (AufgenommenesFeld > 0) {
            AufgenommenesFeld = 119 - AufgenommenesFeld;  // the same piece stays picked up
        }
        if (FormBrett != nullptr) {
            FormBrett->Koordinaten();
        }
    }
    Geaendert();
    Aktualisiere();
}

void TForm_SetzeFiguren::CheckB_MenschAmZugClick() {
    EPFeld = 0;
    Geaendert();
    Aktualisiere();
}

void TForm_SetzeFiguren::RochadeBoxClick() {
    Geaendert();
    Aktualisiere();
}

void TForm_SetzeFiguren::Taste(QKeyEvent* taste, bool& behandelt) {
    behandelt = false;
    if (!isVisible() || PauseLaeuft() || FormBrett == nullptr) {
        return;
    }
    Setzen::Tastenaktion aktion = Setzen::AktionDerTaste(taste->key(), taste->modifiers());
    const int feld = FormBrett->SetzeFigurFeld;
    if (aktion.Was == Setzen::Aktion::Schwarz || aktion.Was == Setzen::Aktion::Weiss) {
        TastenFarbe = aktion.Was == Setzen::Aktion::Weiss ? 1 : -1;
        const int art = istBrettFeld(feld) ? Brett::BildartVon(gv_Stellung[feld]) : -1;
        if (art < 0) {
            return;
        }
        aktion = {Setzen::Aktion::Figur, art};
    }
    if (aktion.Was == Setzen::Aktion::Keine) {
        return;
    }
    behandelt = true;
    AufgenommenesFeld = 0;
    switch (aktion.Was) {
        case Setzen::Aktion::Freifeld:
            BB_FreifeldClick();
            break;
        case Setzen::Aktion::Links:
        case Setzen::Aktion::Rechts:
        case Setzen::Aktion::Hoch:
        case Setzen::Aktion::Runter:
            FormBrett->SetzeFigurFeld = Setzen::FeldNachPfeil(feld, aktion.Was);
            break;
        case Setzen::Aktion::Testposition:
            FEN_Import(gv_cfg.SetTest[aktion.Wert - 1], 0);
            break;
        case Setzen::Aktion::Figur: {
            const bool weiss = TastenFarbe == 1;
            if ((weiss ? BB_WS : BB_SW)[aktion.Wert]->isEnabled()) {
                const int code = Setzen::Figurcodes[aktion.Wert];
                SetzeFigur(weiss ? code : -code);
            }
            break;
        }
        case Setzen::Aktion::Export:
            BitBtn_FEN_expClick();
            break;
        case Setzen::Aktion::Import:
            BitBtn_FEN_impClick();
            break;
        case Setzen::Aktion::Hinweise:
            ZeigeHinweise();
            break;
        default:
            break;
    }
    // A running pause gives the memo its FEN back when it ends.
    if (!PauseLaeuft()) {
        Aktualisiere();
    }
}

void TForm_SetzeFiguren::MemoMeldung(const QString& text, const QColor& farbe, int pause) {
    m_memoFarbe = Memo_FEN->palette().color(QPalette::Base);
    QPalette p = Memo_FEN->palette();
    p.setColor(QPalette::Base, farbe);
    Memo_FEN->setPalette(p);
    Memo_FEN->setPlainText(text);
    if (pause <= 0) {
        PauseBeenden();
        return;
    }
    // The display pauses; the program takes no input meanwhile.
    m_sperre->setAktiv(true);
    m_pause->start(pause);
}

bool TForm_SetzeFiguren::PauseLaeuft() const {
    return m_pause->isActive();
}

void TForm_SetzeFiguren::PauseBeenden() {
    m_pause->stop();
    m_sperre->setAktiv(false);
    if (m_memoFarbe.isValid()) {
        QPalette p = Memo_FEN->palette();
        p.setColor(QPalette::Base, m_memoFarbe);
        Memo_FEN->setPalette(p);
        m_memoFarbe = QColor();
    }
    Aktualisiere();
}

void TForm_SetzeFiguren::FEN_Import(const QString& fen, int pause) {
    const Setzen::Import gelesen =
        Setzen::FenImportieren(fen, gv_mensch_hat_weiss, gv_Stellung, CheckB_MenschAmZug->isChecked());
    if (gelesen.Fehler != 0) {
        MemoMeldung(TFrmLgTexte::Text(9600, "FEN Import fehlerhaft: Position Zeichen:") + ' ' +
                        QString::number(gelesen.Fehler),
                    Fehlerfarbe, 3000);
        return;
    }
    CheckB_MenschAmZug->setChecked(gelesen.UntenAmZug);
    Boxen(gelesen.Boxen);
    gv_Stellung = gelesen.Brett;
    EPFeld = gelesen.EPFeld;
    Geaendert();
    Aktualisiere();
    const QColor farbe = FormBrett != nullptr ? FormBrett->FarbeMarkierung : DelphiFarbe(0xBBFFBB);
    MemoMeldung(TFrmLgTexte::Text(9601, QString::fromUtf8("FEN-Code übernommen.")), farbe, pause);
}

void TForm_SetzeFiguren::BitBtn_FEN_impClick() {
    const QClipboard* ablage = QGuiApplication::clipboard();
    FEN_Import(ablage != nullptr ? ablage->text() : QString(), 1500);
}

void TForm_SetzeFiguren::BitBtn_FEN_expClick() {
    if (QClipboard* ablage = QGuiApplication::clipboard()) {
        ablage->setText(Memo_FEN->toPlainText());
    }
    const QColor farbe = FormBrett != nullptr ? FormBrett->FarbeMarkierung : DelphiFarbe(0xBBFFBB);
    MemoMeldung(TFrmLgTexte::Text(2050, "FEN-Code in Zwischenablage kopiert."), farbe, 1500);
}

void TForm_SetzeFiguren::ZeigeHinweise() {
    HinweiseFensterZeigen(TFrmLgTexte::Text(9300, "Hinweise"),
                          gv_cfg.Sprache == "German" ? "HinweisSFHTML" : "HinweisSFEngHTML");
}

void TForm_SetzeFiguren::Btn_HinweiseClick() {
    if (!Testbetrieb()) {
        ZeigeHinweise();
        return;
    }
    const int feld = FormBrett != nullptr ? FormBrett->SetzeFigurFeld : 0;
    const auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = gv_Stellung;
    brett->WeissUnten = gv_mensch_hat_weiss;
    TTools::KoenigeSuchen(gv_Stellung, brett->KoenigUnten, brett->KoenigOben);
    brett->BerechneBauernschild();
    ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok,
                     "GegnerMaxWert (" + QString::number(feld) +
                         ") = " + QString::number(istBrettFeld(feld) ? brett->GegnerMaxWert(feld) : 0));
}

void TForm_SetzeFiguren::BitBtn_HilfeClick() {
    if (HilfeFenster != nullptr && HilfeFenster->isVisible()) {
        return;
    }
    HilfeFenster = AnleitungZeigen(this, 1);
}

void TForm_SetzeFiguren::BitBtn_FertigClick() {
    const bool untenAmZug = CheckB_MenschAmZug->isChecked();
    switch (Setzen::StellungPruefen(gv_Stellung, untenAmZug)) {
        case Setzen::Pruefung::KoenigFehlt:
            ZeigeMeldungsBox(
                BoxArt::Information, BoxKnoepfe::Ok,
                TFrmLgTexte::Text(2060, QString::fromUtf8("Beide Könige müssen auf dem Spielfeld sein.")));
            return;
        case Setzen::Pruefung::GegnerImSchach:
            ZeigeMeldungsBox(
                BoxArt::Information, BoxKnoepfe::Ok,
                TFrmLgTexte::Text(
                    2061,
                    QString::fromUtf8("Wenn ein König im Schach steht, darf der Gegner nicht am Zug sein.")));
            return;
        case Setzen::Pruefung::Ok:
            break;
    }
    setErgebnis(untenAmZug ? 2 : 3);
    gv_Figuren_versetzt = true;
    Schliessen();
}

void TForm_SetzeFiguren::BitBtn_AbbruchClick() {
    Schliessen();
}

void TForm_SetzeFiguren::reject() {
    BitBtn_AbbruchClick();
}

void TForm_SetzeFiguren::Schliessen() {
    if (!isVisible()) {
        return;
    }
    hide();
    FormClose();
}

void TForm_SetzeFiguren::FormClose() {
    m_pause->stop();
    m_sperre->setAktiv(false);
    m_memoFarbe = QColor();
    if (x() != gv_cfg.Fenster5_X || y() != gv_cfg.Fenster5_Y) {
        gv_cfg.Fenster5_X = x();
        gv_cfg.Fenster5_Y = y();
        TTools::rewriteConfigIfExists();
    }
    if (Ergebnis() == 1) {
        gv_mensch_hat_weiss = MenschHatWeissVorher;
        gv_rochade_posG_offen = RochadenVorher[0];
        gv_rochade_posK_offen = RochadenVorher[1];
        gv_rochade_negG_offen = RochadenVorher[2];
        gv_rochade_negK_offen = RochadenVorher[3];
        gv_Stellung = StellungVorher;
        EPFeld = 0;
        if (FormBrett != nullptr) {
            FormBrett->FigurenSetzen();
            FormBrett->Koordinaten();
        }
    }
    if (FormBrett != nullptr) {
        if (MarkFeld > 0) {
            QColor alt;
            FormBrett->FeldFaerben(MarkFeld, MarkFarbe, alt);
        }
        FormBrett->SetzeFigurFeld = 0;
        FormBrett->update();
    }
    MarkFeld = 0;
    if (FormMain != nullptr) {
        FormMain->FormShow();
    }
}

bool TForm_SetzeFiguren::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && isVisible()) {
        bool behandelt = false;
        Taste(static_cast<QKeyEvent*>(ereignis), behandelt);
        if (behandelt) {
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
