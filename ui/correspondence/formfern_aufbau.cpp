// The correspondence window's components, its three pages and their texts by language.

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/konfig_typ.h"
#include "model/meldung.h"
#include "model/texte.h"
#include "ui/common/textpruefer.h"
#include "ui/correspondence/formfern.h"
#include "ui/mainwindow/formmain.h"

namespace {

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

QLabel* schlichtesLabel(const QString& t, QWidget* eltern) {
    auto* l = new QLabel(t, eltern);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* knopf(const QString& t, QWidget* eltern) {
    return new QPushButton(t, eltern);
}

// The countdown label, right-aligned, with its poll indicator beside it.
QHBoxLayout* abrufZeile(QLabel*& countdown, QRadioButton*& anzeige, QWidget* eltern) {
    countdown = schlichtesLabel(QString(), eltern);
    countdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countdown->setMinimumWidth(30);
    anzeige = new QRadioButton("/5", eltern);
    // Checked and cleared by the window only.
    anzeige->setAttribute(Qt::WA_TransparentForMouseEvents);
    anzeige->setFocusPolicy(Qt::NoFocus);
    anzeige->setAutoExclusive(false);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(countdown);
    zeile->addWidget(anzeige);
    zeile->addStretch();
    return zeile;
}

}  // namespace

TFormFern::TFormFern(TFormMain* hauptfenster)
    : QWidget(hauptfenster, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_haupt(hauptfenster) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fernschach über Mail"));
    KomponentenErzeugen();
    FormCreate();
}

void TFormFern::KomponentenErzeugen() {
    PageControl1 = new QTabWidget(this);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);
    haupt->addWidget(PageControl1);

    // Messages.
    Tab_Mitteilung = new QWidget;
    {
        auto* l = new QVBoxLayout(Tab_Mitteilung);
        Lbl_Kommunikation = schlichtesLabel("Kommunikation", Tab_Mitteilung);
        Memo2 = new QPlainTextEdit(Tab_Mitteilung);
        Memo2->setReadOnly(true);
        Memo2->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Lbl_NachrichtAnGegner = schlichtesLabel("Ihre neue Nachricht an den Gegner", Tab_Mitteilung);
        Memo1 = new QPlainTextEdit(Tab_Mitteilung);
        Memo1->setMaximumHeight(90);
        l->addWidget(Lbl_Kommunikation);
        l->addWidget(Memo2, 1);
        l->addWidget(Lbl_NachrichtAnGegner);
        l->addWidget(Memo1);
        l->addLayout(abrufZeile(LabelCountdownM, RadioB_EmpfangeM, Tab_Mitteilung));
        auto* knoepfe = new QHBoxLayout;
        BitBtn_HilfeM = knopf("?", Tab_Mitteilung);
        BitBtn_MitteilungEnde = knopf("Ende", Tab_Mitteilung);
        BitBtn_Sende = knopf("Sende", Tab_Mitteilung);
        BitBtn_Sende->setDefault(true);
        knoepfe->addWidget(BitBtn_HilfeM);
        knoepfe->addStretch();
        knoepfe->addWidget(BitBtn_MitteilungEnde);
        knoepfe->addWidget(BitBtn_Sende);
        l->addLayout(knoepfe);
    }

    // Settings.
    Tab_Einstellung = new QWidget;
    {
        auto* l = new QVBoxLayout(Tab_Einstellung);
        auto* oben = new QFormLayout;
        Lbl_DeinName = schlichtesLabel("Ihr Name", Tab_Einstellung);
        EditName = new QLineEdit(Tab_Einstellung);
        Lbl_DeineMailAdr = schlichtesLabel("Ihre Mailadresse", Tab_Einstellung);
        EditDeineMailAdr = new QLineEdit(Tab_Einstellung);
        oben->addRow(Lbl_DeinName, EditName);
        oben->addRow(Lbl_DeineMailAdr, EditDeineMailAdr);
        l->addLayout(oben);

        GroupBox_SMTP = new QGroupBox("Postausgang SMTP", Tab_Einstellung);
        auto* s = new QFormLayout(GroupBox_SMTP);
        Lbl_SServer = schlichtesLabel("Server", GroupBox_SMTP);
        EditSMTP_Server = new QLineEdit(GroupBox_SMTP);
        Lbl_SPort = schlichtesLabel("Port", GroupBox_SMTP);
        EditSMTP_Port = new QLineEdit(GroupBox_SMTP);
        Lbl_SVerschluesselung = schlichtesLabel("Verschlüsselung", GroupBox_SMTP);
        CB_SSL_SMTP = new QComboBox(GroupBox_SMTP);
        CheckBox_Authentif = new QCheckBox("Server verlangt Authentifizierung", GroupBox_SMTP);
        Lbl_SBenutzer = schlichtesLabel("Benutzername", GroupBox_SMTP);
        EditSMTP_Benutzer = new QLineEdit(GroupBox_SMTP);
        Lbl_SPasswort = schlichtesLabel("Passwort", GroupBox_SMTP);
        EditSMTP_Pass = new QLineEdit(GroupBox_SMTP);
        EditSMTP_Pass->setEchoMode(QLineEdit::Password);
        s->addRow(Lbl_SServer, EditSMTP_Server);
        s->addRow(Lbl_SPort, EditSMTP_Port);
        s->addRow(Lbl_SVerschluesselung, CB_SSL_SMTP);
        s->addRow(CheckBox_Authentif);
        s->addRow(Lbl_SBenutzer, EditSMTP_Benutzer);
        s->addRow(Lbl_SPasswort, EditSMTP_Pass);
        l->addWidget(GroupBox_SMTP);

        GroupBox_POP = new QGroupBox("Posteingang POP", Tab_Einstellung);
        auto* p = new QFormLayout(GroupBox_POP);
        Lbl_PServer = schlichtesLabel("Server", GroupBox_POP);
        EditPOP_Server = new QLineEdit(GroupBox_POP);
        Lbl_PPort = schlichtesLabel("Port", GroupBox_POP);
        EditPOP_Port = new QLineEdit(GroupBox_POP);
        Lbl_PVerschluesselung = schlichtesLabel("Verschlüsselung", GroupBox_POP);
        CB_SSL_POP = new QComboBox(GroupBox_POP);
        Lbl_PBenutzer = schlichtesLabel("Benutzername", GroupBox_POP);
        EditPOP_Benutzer = new QLineEdit(GroupBox_POP);
        Lbl_PPasswort = schlichtesLabel("Passwort", GroupBox_POP);
        EditPOP_Pass = new QLineEdit(GroupBox_POP);
        EditPOP_Pass->setEchoMode(QLineEdit::Password);
        Lbl_Interval = schlichtesLabel("Interval [Sek.]", GroupBox_POP);
        Edit_Interval = new QLineEdit(GroupBox_POP);
        Edit_Interval->setMaxLength(3);
        // Only digits reach the field (Edit_IntervalKeyPress).
        Edit_Interval->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), Edit_Interval));
        CheckBox_Int_Var = new QCheckBox("Variables Interval", GroupBox_POP);
        p->addRow(Lbl_PServer, EditPOP_Server);
        p->addRow(Lbl_PPort, EditPOP_Port);
        p->addRow(Lbl_PVerschluesselung, CB_SSL_POP);
        p->addRow(Lbl_PBenutzer, EditPOP_Benutzer);
        p->addRow(Lbl_PPasswort, EditPOP_Pass);
        p->addRow(Lbl_Interval, Edit_Interval);
        p->addRow(CheckBox_Int_Var);
        l->addWidget(GroupBox_POP);

        // Names, addresses, servers and users must come back from the file as entered.
        for (QLineEdit* feld :
             {EditDeineMailAdr, EditSMTP_Server, EditSMTP_Benutzer, EditPOP_Server, EditPOP_Benutzer}) {
            feld->setValidator(new SpeicherbarerTextPruefer(feld));
        }
        // The name also goes into every mail's headers; a refused character is named.
        EditName->setValidator(new NamensPruefer([this](QChar c) { ZeichenAbgelehnt(c); }, EditName));
        EditName->setMaxLength(KonfigLaenge::MailName);
        EditDeineMailAdr->setMaxLength(KonfigLaenge::MailAdresse);
        EditSMTP_Server->setMaxLength(KonfigLaenge::Konto);
        EditSMTP_Benutzer->setMaxLength(KonfigLaenge::Konto);
        EditPOP_Server->setMaxLength(KonfigLaenge::Konto);
        EditPOP_Benutzer->setMaxLength(KonfigLaenge::Konto);

        auto* knoepfe = new QHBoxLayout;
        BitBtn_HilfeE = knopf("?", Tab_Einstellung);
        BitBtn_EinstellungAbbruch = knopf("Ende", Tab_Einstellung);
        BitBtn_Fertig = knopf("OK", Tab_Einstellung);
        BitBtn_Fertig->setDefault(true);
        knoepfe->addWidget(BitBtn_HilfeE);
        knoepfe->addStretch();
        knoepfe->addWidget(BitBtn_EinstellungAbbruch);
        knoepfe->addWidget(BitBtn_Fertig);
        l->addLayout(knoepfe);
    }

    // Contact.
    Tab_Kontakt = new QWidget;
    {
        auto* l = new QVBoxLayout(Tab_Kontakt);
        Lbl_MailGegner = schlichtesLabel("Mailadresse Gegner", Tab_Kontakt);
        Edit_MailGegner = new QLineEdit(Tab_Kontakt);
        Edit_MailGegner->setValidator(new SpeicherbarerTextPruefer(Edit_MailGegner));
        Edit_MailGegner->setMaxLength(KonfigLaenge::MailAdresse);
        Edit_MailGegner->installEventFilter(this);
        auto* name = new QHBoxLayout;
        Lbl_NameGegnerStatisch = schlichtesLabel("Name Gegner:", Tab_Kontakt);
        Lbl_NameGegner = schlichtesLabel("?", Tab_Kontakt);
        name->addWidget(Lbl_NameGegnerStatisch);
        name->addWidget(Lbl_NameGegner, 1);
        CheckBox_Weiss = new QCheckBox("Ich habe weiß", Tab_Kontakt);
        Lbl_Verteiler1 =
            schlichtesLabel("Verteiler (CC) am Ende der Partie (Mails mit Komma trennen)", Tab_Kontakt);
        Lbl_Verteiler1->setWordWrap(true);
        Memo_CC = new QPlainTextEdit(Tab_Kontakt);
        Memo_CC->setMaximumHeight(70);
        EditMeldungK = new QLineEdit(Tab_Kontakt);
        EditMeldungK->setReadOnly(true);
        EditMeldungK->setFocusPolicy(Qt::NoFocus);
        l->addWidget(Lbl_MailGegner);
        l->addWidget(Edit_MailGegner);
        l->addLayout(name);
        l->addWidget(CheckBox_Weiss);
        l->addWidget(Lbl_Verteiler1);
        l->addWidget(Memo_CC);
        l->addStretch();
        l->addWidget(EditMeldungK);
        l->addLayout(abrufZeile(LabelCountdownK, RadioB_EmpfangeK, Tab_Kontakt));
        auto* knoepfe = new QHBoxLayout;
        BitBtn_HilfeK = knopf("?", Tab_Kontakt);
        BitBtn_KontaktAbbruch = knopf("Ende", Tab_Kontakt);
        BitBtn_KontaktFertig = knopf("OK", Tab_Kontakt);
        BitBtn_KontaktFertig->setDefault(true);
        knoepfe->addWidget(BitBtn_HilfeK);
        knoepfe->addStretch();
        knoepfe->addWidget(BitBtn_KontaktAbbruch);
        knoepfe->addWidget(BitBtn_KontaktFertig);
        l->addLayout(knoepfe);
    }

    PageControl1->addTab(Tab_Mitteilung, "Mitteilungen");
    PageControl1->addTab(Tab_Einstellung, "Einstellungen");
    PageControl1->addTab(Tab_Kontakt, "Kontakt");

    Timer_CheckEingang = new QTimer(this);
    Timer_CheckEingang->setInterval(5000);
    Timer_Countdown = new QTimer(this);
    Timer_Countdown->setInterval(1000);

    connect(BitBtn_Sende, &QPushButton::clicked, this, [this] { BitBtn_SendeClick(); });
    connect(BitBtn_Fertig, &QPushButton::clicked, this, [this] { BitBtn_FertigClick(); });
    connect(BitBtn_KontaktFertig, &QPushButton::clicked, this, [this] { BitBtn_KontaktFertigClick(); });
    connect(BitBtn_HilfeM, &QPushButton::clicked, this, [this] { BitBtn_HilfeMClick(); });
    connect(BitBtn_HilfeE, &QPushButton::clicked, this, [this] { BitBtn_HilfeEClick(); });
    connect(BitBtn_HilfeK, &QPushButton::clicked, this, [this] { BitBtn_HilfeKClick(); });
    connect(BitBtn_MitteilungEnde, &QPushButton::clicked, this, [this] { BitBtn_MitteilungEndeClick(); });
    connect(BitBtn_EinstellungAbbruch, &QPushButton::clicked, this,
            [this] { BitBtn_EinstellungAbbruchClick(); });
    connect(BitBtn_KontaktAbbruch, &QPushButton::clicked, this, [this] { BitBtn_KontaktAbbruchClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        PageControl1Change();
        if (seite == 0 && PageControl1->currentIndex() == 0) {
            Tab_MitteilungShow();
        }
    });
    connect(Timer_CheckEingang, &QTimer::timeout, this, [this] { Timer_CheckEingangTimer(); });
    connect(Timer_Countdown, &QTimer::timeout, this, [this] { Timer_CountdownTimer(); });

    resize(331, 455);
}

bool TFormFern::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Edit_MailGegner && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!taste->text().isEmpty()) {
            Edit_MailGegnerKeyPress();
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TFormFern::ZeichenAbgelehnt(QChar zeichen) {
    m_haupt->Meldung(true, false, abgelehntesZeichen(zeichen));
}

void TFormFern::FormCreate() {
    Timer_CheckEingang->stop();
    CB_SSL_SMTP->clear();
    CB_SSL_SMTP->addItems({"no", "Implizit TLS (Port 465?)", "Explizit TLS (Port 587?)", "Require  TLS"});
    CB_SSL_POP->clear();
    CB_SSL_POP->addItems({"no", "Implizit TLS (Port 995?)", "Explizit TLS", "Require  TLS"});
    CB_SSL_SMTP->setCurrentIndex(0);
    CB_SSL_POP->setCurrentIndex(0);
}

void TFormFern::SpracheSetzen() {
    TraceEintrag("Fern.SpracheSetzen " + EditName->text());
    setWindowTitle(text(4000, "Fernschach über Mail"));
    PageControl1->setTabText(0, text(4100, "Mitteilungen"));
    Lbl_NachrichtAnGegner->setText(text(4110, "Ihre neue Nachricht an den Gegner"));
    Lbl_Kommunikation->setText(text(4115, "Kommunikation"));
    BitBtn_Sende->setText(text(4150, "Sende"));
    PageControl1->setTabText(1, text(4200, "Einstellungen"));
    Lbl_DeinName->setText(text(4210, "Ihr Name"));
    Lbl_DeineMailAdr->setText(text(4212, "Ihre Mailadresse"));
    GroupBox_SMTP->setTitle(text(4220, "Postausgang SMTP"));
    Lbl_SServer->setText(text(4225, "Server"));
    Lbl_PServer->setText(text(4265, "Server"));
    Lbl_SPort->setText(text(4230, "Port"));
    Lbl_PPort->setText(text(4270, "Port"));
    Lbl_SVerschluesselung->setText(text(4250, "Verschlüsselung"));
    Lbl_PVerschluesselung->setText(text(4250, "Verschlüsselung"));
    CheckBox_Authentif->setText(text(4235, "Server verlangt Authentifizierung"));
    Lbl_SBenutzer->setText(text(4240, "Benutzername"));
    Lbl_PBenutzer->setText(text(4275, "Benutzername"));
    Lbl_SPasswort->setText(text(4245, "Passwort"));
    Lbl_PPasswort->setText(text(4280, "Passwort"));
    GroupBox_POP->setTitle(text(4260, "Posteingang POP"));
    Lbl_Interval->setText(text(4300, "Interval [Sek.]"));
    Edit_Interval->setToolTip(text(4302, "Zeitinterval für die Abfrage von Ihrem POP3 Server (Anleitung!)"));
    CheckBox_Int_Var->setText(text(4304, "Variables Interval"));
    CheckBox_Int_Var->setToolTip(text(4306, "Anpassen Zeitinterval zu bestimmten Aktionen (empfohlen)."));
    PageControl1->setTabText(2, text(4320, "Kontakt"));
    Lbl_MailGegner->setText(text(4330, "Mailadresse Gegner"));
    Lbl_NameGegnerStatisch->setText(text(4335, "Name Gegner:"));
    CheckBox_Weiss->setText(text(4340, "Ich habe weiß"));
    Lbl_Verteiler1->setText(text(4350, "Verteiler (CC) am Ende der Partie (Mails mit Komma trennen)"));
    for (QPushButton* ende : {BitBtn_MitteilungEnde, BitBtn_EinstellungAbbruch, BitBtn_KontaktAbbruch}) {
        ende->setText(text(4732, "Ende"));
    }
    CB_SSL_SMTP->setItemText(0, "no " + text(4195, "ohne Verschlüsselg.(Port 25?)"));
    CB_SSL_POP->setItemText(0, "no " + text(4196, "ohne Verschlüsselg.(Port 110?)"));
}
