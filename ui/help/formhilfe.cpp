#include "ui/help/formhilfe.h"

#include "model/programmwerte.h"
#include "model/ressourcen.h"
#include "model/spieltypen.h"
#include "model/texte.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

void Aufbauen(QDialog* fenster, QTextBrowser*& browser, QPushButton*& ok, int breite, int hoehe) {
    fenster->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fenster->setFixedSize(breite, hoehe);
    browser = new QTextBrowser(fenster);
    browser->setOpenLinks(false);
    ok = new QPushButton("OK", fenster);
    // Esc closes a dialog through reject(); OK does the same.
    QObject::connect(ok, &QPushButton::clicked, fenster, &QDialog::reject);
    auto* spalte = new QVBoxLayout(fenster);
    spalte->addWidget(browser);
    spalte->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace

bool SeiteLaden(QTextBrowser* browser, const QString& ressource) {
    QByteArray bytes;
    if (!readResource(ressource, bytes)) {
        QString text;
        TTools::ResourceText(ressource, text);  // reports the missing page
        return false;
    }
    browser->setHtml(QString::fromLatin1(bytes));
    return true;
}

bool AnkerVorhanden(QTextBrowser* browser, const QString& name) {
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return true;
            }
        }
    }
    return false;
}

TFormHinweise::TFormHinweise(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle("Hinweise");
    Aufbauen(this, WebBrowser1, Button_OK, 615, 595);
}

void TFormHinweise::showEvent(QShowEvent* ereignis) {
    SeiteLaden(WebBrowser1, Ressource);
    QDialog::showEvent(ereignis);
}

TFormHinweise* HinweiseFensterZeigen(const QString& titel, const QString& ressource) {
    auto* fenster = new TFormHinweise;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->setWindowTitle(titel);
    fenster->Ressource = ressource;
    fenster->show();
    return fenster;
}

TFormHilfe::TFormHilfe(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle("Anleitung");
    setAttribute(Qt::WA_DeleteOnClose);
    Aufbauen(this, WebBrowser1, Button_OK, 668, 559);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& adresse) { WebBrowser1BeforeNavigate2(adresse.toString()); });
}

bool TFormHilfe::WebBrowser1BeforeNavigate2(const QString& adresse) {
    QString name = adresse;
    if (name.length() > 11 && name.startsWith("about:blank", Qt::CaseInsensitive)) {
        name.remove(0, 11);
    } else if (!name.startsWith('#')) {
        return false;
    }
    if (name.startsWith('#')) {
        name.remove(0, 1);
    }
    if (!name.isEmpty() && AnkerVorhanden(WebBrowser1, name)) {
        WebBrowser1->scrollToAnchor(name);
    }
    return true;
}

void TFormHilfe::showEvent(QShowEvent* ereignis) {
    setWindowTitle(TFrmLgTexte::Text(9200, "Anleitung"));
    SeiteLaden(WebBrowser1, gv_cfg.Sprache == "German" ? "AnleitungHTML" : "AnleitungEngHTML");
    QDialog::showEvent(ereignis);
    static const char* const anker[] = {"", "SetzeF", "UCI", "Fernschach"};
    if (Kapitel >= 1 && Kapitel <= 3) {
        WebBrowser1BeforeNavigate2(QString("about:blank#") + anker[Kapitel]);
    }
    WebBrowser1->setFocus();
}

TFormHilfe* AnleitungZeigen(QWidget* ersteller, int kapitel) {
    for (TFormHilfe* offen : ersteller->findChildren<TFormHilfe*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (offen->isVisible()) {
            return nullptr;
        }
    }
    auto* fenster = new TFormHilfe(ersteller);
    fenster->Kapitel = kapitel;
    fenster->show();
    return fenster;
}
