#include "ui/common/qtmeldungsbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "model/texte.h"

BoxAntwort QtMeldungsBox::Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) {
    QMessageBox box(QApplication::activeWindow() ? QApplication::activeWindow() : m_eltern);
    switch (art) {
        case BoxArt::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case BoxArt::Warnung:
            box.setIcon(QMessageBox::Warning);
            break;
        case BoxArt::Fehler:
            box.setIcon(QMessageBox::Critical);
            break;
        case BoxArt::Bestaetigung:
            box.setIcon(QMessageBox::Question);
            break;
    }
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setTextFormat(Qt::PlainText);
    QString zeilen = text;
    zeilen.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(zeilen);
    switch (knoepfe) {
        case BoxKnoepfe::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case BoxKnoepfe::JaAbbruch:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::Abort);
            break;
        case BoxKnoepfe::JaNein:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // The buttons speak the language of the text table, not Qt's.
    const struct {
        QMessageBox::StandardButton knopf;
        int id;
        const char* deutsch;
    } beschriftungen[] = {{QMessageBox::Ok, 9703, "OK"},
                          {QMessageBox::Yes, 9700, "Ja"},
                          {QMessageBox::No, 9701, "Nein"},
                          {QMessageBox::Abort, 9702, "Abbrechen"}};
    for (const auto& b : beschriftungen) {
        if (QAbstractButton* knopf = box.button(b.knopf)) {
            knopf->setText(TFrmLgTexte::Text(b.id, QString::fromUtf8(b.deutsch)));
        }
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return BoxAntwort::Ja;
        case QMessageBox::No:
            return BoxAntwort::Nein;
        case QMessageBox::Abort:
            return BoxAntwort::Abbruch;
        default:
            break;
    }
    return knoepfe == BoxKnoepfe::Ok       ? BoxAntwort::Ok
           : knoepfe == BoxKnoepfe::JaNein ? BoxAntwort::Nein
                                           : BoxAntwort::Abbruch;
}
