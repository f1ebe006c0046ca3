#pragma once
// The hints window TFormHinweise and the manual window TFormHilfe: built-in HTML pages shown
// from memory in a text browser.

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

// The browser shows the page resource of that name (Latin-1 HTML); False when it is missing.
bool SeiteLaden(QTextBrowser* browser, const QString& ressource);

// Does the browser's page hold an anchor of that name?
bool AnkerVorhanden(QTextBrowser* browser, const QString& name);

class TFormHinweise : public QDialog {
    Q_OBJECT
public:
    explicit TFormHinweise(QWidget* eltern = nullptr);

    // The page resource shown; set before showing.
    QString Ressource;

    QTextBrowser* WebBrowser1;
    QPushButton* Button_OK;

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// Opens a hints window with that caption and page, application-modal, freed when it closes.
TFormHinweise* HinweiseFensterZeigen(const QString& titel, const QString& ressource);

class TFormHilfe : public QDialog {
    Q_OBJECT
public:
    explicit TFormHilfe(QWidget* eltern = nullptr);

    // 0 the top of the manual, 1 "SetzeF", 2 "UCI", 3 "Fernschach".
    int Kapitel = 0;

    QTextBrowser* WebBrowser1;
    QPushButton* Button_OK;

    // Every navigation of the browser: a link within the page ("about:blank#Name" or "#Name")
    // scrolls to its anchor, when there is one, and is cancelled (True). False for all else.
    bool WebBrowser1BeforeNavigate2(const QString& adresse);

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// The manual of ersteller, opened at kapitel; nullptr (nothing done) while its manual is visible.
// The window belongs to ersteller and frees itself when it is closed.
TFormHilfe* AnleitungZeigen(QWidget* ersteller, int kapitel);
