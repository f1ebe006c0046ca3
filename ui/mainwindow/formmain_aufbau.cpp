// The main window's components: menus, tool bar, protocol, clocks, progress bar, status bar.

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/werkzeugsymbole.h"

QAction* TFormMain::aktion(const QString& text, void (TFormMain::*handler)()) {
    auto* a = new QAction(text, this);
    a->setIconVisibleInMenu(false);
    if (handler != nullptr) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
    return a;
}

void TFormMain::MenuesErzeugen() {
    Spielladenschnell1 = aktion("Partie laden schnell          L");
    SpielspeichernschnellS1 = aktion("Partie speichern schnell   S");
    Spielladen1 = aktion("Partie laden");
    Spielspeichern1 = aktion("Partie speichern");
    MI_Eroeffn = aktion("Eröffnung laden und betrachten");
    MI_Clipboard = aktion("Protokoll in Zwischenablage Ctrl+C", &TFormMain::MI_ClipboardClick);
    Schnappschuss1 = aktion("Schnappschuss (Test)");
    Schnappschuss1->setCheckable(true);
    MI_Beenden = aktion("Beenden", &TFormMain::MI_BeendenClick);

    Start1 = aktion("Start", &TFormMain::MI_StartClick);
    MI_RemisVorschlag = aktion("Remis");
    MI_AndenAnfang1 = aktion("Partie an den Anfang schnell    Pos1", &TFormMain::AndenAnfang1Click);
    MI_AndasEnde1 = aktion("Partie an das Ende schnell        Ende", &TFormMain::AndasEnde1Click);
    MI_Figurentausch = aktion("Figurentausch");
    MI_SetzeFiguren = aktion("Setze Figuren                                   F");
    MI_ExpFENinAblage = aktion("Export FEN in Zwischenablage");
    MI_UCI = aktion("UCI Einrichten");
    MI_MenschUCI = aktion("UCI gegen Mensch");
    MI_MenschUCI->setCheckable(true);
    MI_MenschMensch = aktion("Mensch gegen Mensch");
    MI_MenschMensch->setCheckable(true);
    MI_Fernschach = aktion("Fernschach über Mail");

    MI_Mensch_faengt_an = aktion("Mensch fängt an", &TFormMain::MI_Mensch_faengt_anClick);
    MI_Computer_faengt_an = aktion("Computer fängt an", &TFormMain::MI_Computer_faengt_anClick);
    MI_Egal_wer_anfaengt = aktion("Egal wer anfängt", &TFormMain::MI_Egal_wer_anfaengtClick);
    MI_SehrEinfach = aktion("Sehr einfach");
    MI_Einfach = aktion("Einfach");
    MI_Mittel = aktion("Mittel");
    MI_Schwer = aktion("Schwer");
    MI_Optimieren = aktion("Optimiere");
    MI_Optimieren->setToolTip("Nur sinnvolle Züge berücksichtigen");
    MI_Vorschlag = aktion("Vorschlag");
    MI_Vorschlag->setToolTip("Vorschlag nach jedem Zug ");
    MI_MarkiereLetztenZug = aktion("Markiere letzten Zug");
    MI_Figurensatz1 = aktion("Figurensatz 1");
    MI_Figurensatz2 = aktion("Figurensatz 2");
    for (QAction* a : {MI_Mensch_faengt_an, MI_Computer_faengt_an, MI_Egal_wer_anfaengt, MI_SehrEinfach,
                       MI_Einfach, MI_Mittel, MI_Schwer, MI_Optimieren, MI_Vorschlag, MI_MarkiereLetztenZug,
                       MI_Figurensatz1, MI_Figurensatz2}) {
        a->setCheckable(true);
    }
    MI_Language = aktion("Sprache");

    // The caption names F1, which the shortcut table handles; a shortcut of the action would be
    // named a second time in the menu.
    MI_Hinweise = aktion("Hinweise   F1", &TFormMain::HinweiseZeigen);
    MI_Anleitung = aktion("Anleitung", &TFormMain::MI_AnleitungClick);
    MI_Homepage = aktion("Homepage", &TFormMain::MI_HomepageClick);
    MI_Info = aktion("Info", &TFormMain::MI_InfoClick);

    ProtokollinZwischenablage1 = MI_Clipboard;
    AndenAnfang1 = MI_AndenAnfang1;
    AndasEnde1 = MI_AndasEnde1;
    PMI_Laden = Spielladenschnell1;
    PMI_Speichern = SpielspeichernschnellS1;
    PMI_UCI = MI_UCI;
    PMI_MenschUCI = MI_MenschUCI;
    VariableninAblage1 = aktion("Variablen in Zwischenablage", &TFormMain::VariableninAblage1Click);
    Testbetrieb = aktion("Testbetrieb");
    Testbetrieb->setCheckable(true);

    Ende1 = menuBar()->addMenu("Datei");
    Ende1->addActions({Spielladenschnell1, SpielspeichernschnellS1, Spielladen1, Spielspeichern1});
    Ende1->addSeparator();
    Ende1->addActions({MI_Eroeffn, MI_Clipboard, Schnappschuss1});
    Ende1->addSeparator();
    Ende1->addAction(MI_Beenden);

    Spiel1 = menuBar()->addMenu("Spiel");
    Spiel1->addActions({Start1, MI_RemisVorschlag});
    Spiel1->addSeparator();
    Spiel1->addActions({MI_AndenAnfang1, MI_AndasEnde1});
    Spiel1->addSeparator();
    Spiel1->addActions({MI_Figurentausch, MI_SetzeFiguren, MI_ExpFENinAblage});
    Spiel1->addSeparator();
    Spiel1->addActions({MI_UCI, MI_MenschUCI, MI_MenschMensch, MI_Fernschach});

    MI_Einstellungen = menuBar()->addMenu("Einstellungen");
    MI_Einstellungen->addActions({MI_Mensch_faengt_an, MI_Computer_faengt_an, MI_Egal_wer_anfaengt});
    MI_Einstellungen->addSeparator();
    MI_Einstellungen->addActions({MI_SehrEinfach, MI_Einfach, MI_Mittel, MI_Schwer});
    MI_Einstellungen->addSeparator();
    MI_Einstellungen->addActions({MI_Optimieren, MI_Vorschlag, MI_MarkiereLetztenZug});
    MI_Einstellungen->addSeparator();
    MI_Einstellungen->addActions({MI_Figurensatz1, MI_Figurensatz2});
    MI_Einstellungen->addSeparator();
    MI_Einstellungen->addAction(MI_Language);

    MI_Hilfe = menuBar()->addMenu("Hilfe");
    MI_Hilfe->addActions({MI_Hinweise, MI_Anleitung, MI_Homepage, MI_Info});

    PopupMenu_Protokoll = new QMenu(this);
    PopupMenu_Protokoll->addAction(ProtokollinZwischenablage1);
    PopupMenu_Protokoll->addSeparator();
    PopupMenu_Protokoll->addActions({AndenAnfang1, AndasEnde1});
    PopupMenu_Protokoll->addSeparator();
    PopupMenu_Protokoll->addActions({PMI_Laden, PMI_Speichern});
    PopupMenu_Protokoll->addSeparator();
    PopupMenu_Protokoll->addActions({PMI_UCI, PMI_MenschUCI});

    PopupMenu_Interna = new QMenu(this);
    PopupMenu_Interna->addActions({VariableninAblage1, Testbetrieb});
}

void TFormMain::WerkzeugleisteErzeugen() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(22, 22));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    Aktion_Vorschlag = aktion("Vorschlag");
    Aktion_Anfang = aktion("Alle Züge bis Start zurück ziehen", &TFormMain::ToolButton_AnfangClick);
    Aktion_ZugZurueck = aktion("Zug zurück", &TFormMain::ToolButton_ZugZurueckClick);
    Aktion_Stop = aktion("Stoppe Berechnung oder Zug vor-zurück", &TFormMain::ToolButton_StopClick);
    Aktion_ZugVor = aktion("Zug vor", &TFormMain::ToolButton_ZugVorClick);
    Aktion_Ende = aktion("Alle Züge bis Ende ziehen", &TFormMain::ToolButton_EndeClick);

    auto knopf = [this](QAction* a, Werkzeugsymbol symbol, const QString& hinweis) {
        a->setIcon(WerkzeugIcon(symbol));
        a->setToolTip(hinweis);
        auto* b = new QToolButton(ToolBar1);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setFixedSize(28, 28);
        ToolBar1->addWidget(b);
        return b;
    };
    ToolButton_Start = knopf(Start1, Werkzeugsymbol::Start, "Starte neue Partie");
    ToolButton_LadenSchnell = knopf(Spielladenschnell1, Werkzeugsymbol::LadenSchnell, "Partie laden schnell");
    ToolButton_SpeichernSchnell =
        knopf(SpielspeichernschnellS1, Werkzeugsymbol::SpeichernSchnell, "Partie speichern schnell");
    ToolButton_Vorschlag = knopf(Aktion_Vorschlag, Werkzeugsymbol::Vorschlag, "Vorschlag");
    ToolButton_Remis = knopf(MI_RemisVorschlag, Werkzeugsymbol::Remis, "Remis");
    ToolButton_Anfang = knopf(Aktion_Anfang, Werkzeugsymbol::Anfang, "Alle Züge bis Start zurück ziehen");
    ToolButton_ZugZurueck = knopf(Aktion_ZugZurueck, Werkzeugsymbol::ZugZurueck, "Zug zurück");
    ToolButton_Stop = knopf(Aktion_Stop, Werkzeugsymbol::Stop, "Stoppe Berechnung oder Zug vor-zurück");
    ToolButton_ZugVor = knopf(Aktion_ZugVor, Werkzeugsymbol::ZugVor, "Zug vor");
    ToolButton_Ende = knopf(Aktion_Ende, Werkzeugsymbol::Ende, "Alle Züge bis Ende ziehen");
    ToolButton_info = knopf(MI_Info, Werkzeugsymbol::Info, "Info");
    ToolButton_info->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ToolButton_info, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu_Interna->popup(ToolButton_info->mapToGlobal(pos)); });
}

void TFormMain::KomponentenErzeugen() {
    setWindowTitle("Schach");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The least sizes; GroessenAnpassen widens them where the texts need it.
    setMinimumSize(341, 453);
    setMaximumWidth(600);
    resize(341, 453);

    MenuesErzeugen();
    WerkzeugleisteErzeugen();

    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    mitte->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mitte, &QWidget::customContextMenuRequested, this,
            [this, mitte](const QPoint& pos) { PopupMenu_Protokoll->popup(mitte->mapToGlobal(pos)); });

    LB_Meldungen = new QListWidget(mitte);
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    schrift.setPixelSize(12);
    LB_Meldungen->setFont(schrift);
    LB_Meldungen->setUniformItemSizes(true);
    LB_Meldungen->setContextMenuPolicy(Qt::CustomContextMenu);
    LB_Meldungen->installEventFilter(this);
    connect(LB_Meldungen, &QListWidget::itemClicked, this, [this] { LB_MeldungenClick(); });
    connect(LB_Meldungen, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu_Protokoll->popup(LB_Meldungen->viewport()->mapToGlobal(pos));
    });

    GroupBox2 = new QGroupBox("Zeiten", mitte);
    Label_Mensch = new QLabel(GroupBox2);
    Label_TVR = new QLabel("Tavrel", GroupBox2);
    for (QLabel* l : {Label_Mensch, Label_TVR}) {
        l->setTextFormat(Qt::PlainText);
    }
    EditZeitMensch = new QLineEdit(GroupBox2);
    EditZeitComp = new QLineEdit(GroupBox2);
    for (QLineEdit* e : {EditZeitMensch, EditZeitComp}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(62);
        e->setAlignment(Qt::AlignCenter);
        e->setText(ZeitText(0));
    }
    Lbl_Stoppuhr = new QLabel(ZeitText(0), GroupBox2);
    auto* uhren = new QHBoxLayout(GroupBox2);
    uhren->setContentsMargins(6, 2, 6, 4);
    uhren->setSpacing(6);
    uhren->addWidget(Label_Mensch);
    uhren->addWidget(EditZeitMensch);
    uhren->addWidget(Lbl_Stoppuhr);
    uhren->addStretch(1);
    uhren->addWidget(Label_TVR);
    uhren->addSpacing(2);
    uhren->addWidget(EditZeitComp);

    ProgrBar_Warte = new QProgressBar(mitte);
    ProgrBar_Warte->setTextVisible(false);
    ProgrBar_Warte->setFixedHeight(10);
    ProgrBar_Warte->setRange(0, 1);
    // The bar keeps its room while hidden, so the protocol's newest line stays in view when it shows.
    QSizePolicy balken = ProgrBar_Warte->sizePolicy();
    balken.setRetainSizeWhenHidden(true);
    ProgrBar_Warte->setSizePolicy(balken);
    ProgrBar_Warte->setValue(0);

    EditMeldung = new QLineEdit(" ", mitte);
    EditMeldung->setReadOnly(true);
    EditMeldung->setFocusPolicy(Qt::NoFocus);

    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(3);
    spalte->addWidget(LB_Meldungen, 1);
    spalte->addWidget(GroupBox2);
    spalte->addWidget(ProgrBar_Warte);
    spalte->addWidget(EditMeldung);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setToolTip("MZ = Millionen Züge");
    setStatusBar(StatusBar1);
    const std::array<int, 5> breiten{65, 30, 60, 60, 30};
    const std::array<const char*, 5> texte{"Level", "TX", "Optimum", "MZ", "MZproMin"};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(texte[i]), StatusBar1);
        panel->setAlignment(Qt::AlignCenter);
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(breiten[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel, breiten[i]);
        m_panels[i] = panel;
    }

    Timer_ZugAuto = new QTimer(this);
    Timer_ZugAuto->setInterval(300);
    connect(Timer_ZugAuto, &QTimer::timeout, this, [this] {
        if (!m_ticksVonHand) {
            Timer_ZugAutoTimer();
        }
    });
}
