#pragma once
// The promotion dialog: the person chooses the piece a pawn becomes.

#include <QDialog>

class QToolButton;

class TForm_Wandlung : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Wandlung(QWidget* eltern = nullptr);

    // Loads the button pictures and shows the promoting side's set; the caller sets ObenAmZug
    // first.
    void FormShow();
    // FormShow, then the dialog modally: Accepted with the piece in GewaehlteFigur.
    int Ausfuehren();

    // The promoting side is the top side.
    bool ObenAmZug = false;
    // The chosen piece: 5400 queen, 3000 rook, 1801 bishop, 1800 knight (always positive).
    int GewaehlteFigur = 0;

    QToolButton* BB_ws_Dame;
    QToolButton* BB_WS_Turm;
    QToolButton* BB_WS_Laeufer;
    QToolButton* BB_WS_Pferd;
    QToolButton* BB_sw_Dame;
    QToolButton* BB_sw_Turm;
    QToolButton* BB_sw_Laeufer;
    QToolButton* BB_sw_Pferd;

private:
    void Waehle(int figur);
};
