#pragma once
// The game-list dialog: the games of a PGN file, or the lines of the opening book, as a table
// of which the person picks one, and whether white is to stand at the bottom.

#include <QDialog>

#include <vector>

#include "model/partiekopf.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TForm_PGN_Auswahl : public QDialog {
    Q_OBJECT
public:
    // liste: the entries shown (the main window's vPartieliste); it must outlive the dialog.
    explicit TForm_PGN_Auswahl(const std::vector<Partiekopf>& liste, QWidget* eltern = nullptr);

    // Captions and the table for the mode; the caller sets Eroeffnungsmodus and Lbl_Dateiname
    // first.
    void FormShow();
    // FormShow, then the dialog modally: Accepted with GewaehlterIndex and GewaehlterText.
    int Ausfuehren();

    void StringGrid1SelectCell(int zeile);
    void BitBtn_FertigClick();
    void BitBtn_AbbruchClick();

    // The chosen entry, from 0; -1 when cancelled or the header row was chosen.
    int GewaehlterIndex = -1;
    bool Eroeffnungsmodus = false;
    // Column 9 of the chosen row: the Event of a game or the name of an opening.
    QString GewaehlterText;

    QLabel* Lbl_Dateiname;
    QTableWidget* StringGrid1;
    QLabel* Lbl_Hinweis_Doppelklick;
    QLabel* Lbl_Hinweis_Stern;
    QCheckBox* CB_WS_unten;
    QPushButton* BitBtn_Fertig;
    QPushButton* BitBtn_Abbruch;

private:
    // Accepts the row (-1: the header row).
    void Waehle(int zeile);
    void SpaltenAnpassen();

    const std::vector<Partiekopf>& m_liste;
};
