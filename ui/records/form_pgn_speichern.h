#pragma once
// The tag dialog: the person edits the game header before the game is saved.

#include <QDialog>

#include "model/partiekopf.h"

class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm_PGN_Speichern : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PGN_Speichern(QWidget* eltern = nullptr);

    // The edits from Kopf and the labels' texts; the caller sets Kopf first.
    void FormShow();
    // FormShow, then the dialog modally: Accepted with the edited header in Kopf.
    int Ausfuehren();

    void BitBtn_SpeichernClick();
    void BitBtn_AbbruchClick();
    void Edit_Elo_weissExit();
    void Edit_Elo_schwarzExit();

    Partiekopf Kopf;

    QGroupBox* GroupBox1;
    QLabel* Lbl_Dateiname;
    QDateTimeEdit* DateTimePicker1;
    QLabel* Label_Datum;
    QLineEdit* Edit_Event;
    QLabel* Label_Bezeichnung;
    QLineEdit* Edit_ECO;
    QLabel* Label_Eco;
    QLineEdit* Edit_Site;
    QLabel* Label_Spielort;
    QLineEdit* Edit_Round;
    QLabel* Label_Runde;
    QLineEdit* Edit_Name_Weiss;
    QLabel* Label_Name_Weiss;
    QLineEdit* Edit_Elo_weiss;
    QLabel* Label1;
    QLineEdit* Edit_Name_Schwarz;
    QLabel* Label_Name_Schwarz;
    QLineEdit* Edit_Elo_schwarz;
    QLabel* Label2;
    QPushButton* BitBtn_Speichern;
    QPushButton* BitBtn_Abbruch;
};
