#include "ui/language/frmlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include "model/konfig.h"
#include "model/meldung.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "ui/common/textpruefer.h"
#include "ui/language/flaggen.h"
#include "ui/mainwindow/formmain.h"

TFrmLg* FrmLg = nullptr;

namespace {
QPushButton* flaggenKnopf(const QString& sprache, QWidget* eltern) {
    auto* knopf = new QPushButton(eltern);
    const QSize groesse(60, 36);
    knopf->setIcon(QIcon(Flagge(sprache, groesse)));
    knopf->setIconSize(groesse);
    knopf->setFixedSize(groesse + QSize(16, 14));
    return knopf;
}
}  // namespace

TFrmLg::TFrmLg(QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    FrmLg = this;
    setWindowTitle("Select language / Sprachauswahl / Sélection de la langue");

    Lbl_TVR = new QLabel("Tavrel", this);
    QFont gross = Lbl_TVR->font();
    gross.setPointSize(28);
    gross.setBold(true);
    Lbl_TVR->setFont(gross);
    Lbl_TVR->setAlignment(Qt::AlignCenter);

    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(":/pictures/language-window.jpg"));
    Image1->setAlignment(Qt::AlignCenter);

    Label4 = new QLabel("What is your name?", this);
    Label5 = new QLabel("Wie heißen Sie?", this);
    Label6 = new QLabel("Quel est votre nom?", this);
    Label7 = new QLabel("3..10", this);
    EditName = new QLineEdit(this);
    EditName->setMaxLength(10);
    // The name goes into the file and into mails; a refused character is named.
    EditName->setValidator(
        new NamensPruefer([](QChar c) { Meldung(true, false, abgelehntesZeichen(c)); }, EditName));

    BitBtn_English = flaggenKnopf("English", this);
    BitBtn_German = flaggenKnopf("German", this);
    BitBtn_French = flaggenKnopf("French", this);
    Label1 = new QLabel("English", this);
    Label2 = new QLabel("Deutsch", this);
    Label3 = new QLabel("France", this);

    auto* fragen = new QVBoxLayout;
    fragen->addWidget(Label4);
    fragen->addWidget(Label5);
    fragen->addWidget(Label6);
    auto* name = new QHBoxLayout;
    name->addLayout(fragen);
    name->addWidget(EditName);
    name->addWidget(Label7);

    auto* knoepfe = new QGridLayout;
    int spalte = 0;
    for (auto [knopf, beschriftung] : {std::pair{BitBtn_English, Label1}, std::pair{BitBtn_German, Label2},
                                       std::pair{BitBtn_French, Label3}}) {
        beschriftung->setAlignment(Qt::AlignCenter);
        beschriftung->installEventFilter(this);
        knoepfe->addWidget(knopf, 0, spalte, Qt::AlignCenter);
        knoepfe->addWidget(beschriftung, 1, spalte, Qt::AlignCenter);
        ++spalte;
    }

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(Lbl_TVR);
    aussen->addWidget(Image1);
    aussen->addLayout(name);
    aussen->addLayout(knoepfe);
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the caption in the title bar, beside its icon and frame.
    const QMargins rand = aussen->contentsMargins();
    Lbl_TVR->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(windowTitle()) + 64 - rand.left() -
                             rand.right());

    connect(BitBtn_English, &QPushButton::clicked, this, &TFrmLg::BitBtn_EnglishClick);
    connect(BitBtn_German, &QPushButton::clicked, this, &TFrmLg::BitBtn_GermanClick);
    connect(BitBtn_French, &QPushButton::clicked, this, &TFrmLg::BitBtn_FrenchClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TFrmLg::Timer1Timer);
    Timer1->start();
}

TFrmLg::~TFrmLg() {
    if (FrmLg == this) {
        FrmLg = nullptr;
    }
}

void TFrmLg::setHauptfenster(TFormMain* hauptfenster) {
    m_hauptfenster = hauptfenster;
}

bool TFrmLg::LadeTexte() {
    if (!TFrmLgTexte::LadeTexte()) {
        // Ends the program, also when the event loop has not started yet.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return false;
    }
    if (m_hauptfenster) {
        m_hauptfenster->TexteSetzen();
    }
    return true;
}

void TFrmLg::FormShow() {
    EditName->setText(gv_cfg.NameMensch);
    show();
    activateWindow();
    EditName->setFocus();
}

void TFrmLg::Timer1Timer() {
    if (gv_cfg.Sprache != "-" && m_hauptfenster && !m_hauptfenster->isVisible()) {
        hide();
        m_hauptfenster->FormShow();
        hauptfensterAktivieren();
    }
    Timer1->stop();
}

// This window asked for the keyboard when it was shown; the window manager may grant that after
// it is gone, and the keys would go to a hidden window.
void TFrmLg::hauptfensterAktivieren() {
    if (m_hauptfenster && m_hauptfenster->isVisible()) {
        m_hauptfenster->activateWindow();
    }
}

void TFrmLg::BitBtn_EnglishClick() {
    SpracheWaehlen("English");
}
void TFrmLg::BitBtn_GermanClick() {
    SpracheWaehlen("German");
}
void TFrmLg::BitBtn_FrenchClick() {
    SpracheWaehlen("French");
}

void TFrmLg::SpracheWaehlen(const QString& sprache) {
    gv_cfg.Sprache = sprache;
    const QString name = NameAusEingabe(EditName->text());
    if (!name.isEmpty()) {
        gv_cfg.NameMensch = name;
    }
    if (!LadeTexte()) {
        return;
    }
    if (m_hauptfenster) {
        m_hauptfenster->FormShow();
    }
    hide();
    hauptfensterAktivieren();
    // Written in any case, so the choice holds from the next start on.
    if (!TTools::KonfigSchreiben()) {
        TraceEintrag("TFrmLg KonfigSchreiben: " + gv_cfg.Fehlermeldung);
    }
}

bool TFrmLg::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        if (objekt == Label1) {
            BitBtn_EnglishClick();
            return true;
        }
        if (objekt == Label2) {
            BitBtn_GermanClick();
            return true;
        }
        if (objekt == Label3) {
            BitBtn_FrenchClick();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
