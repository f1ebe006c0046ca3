#pragma once
// Stand-in for the position set-up dialog TForm_SetzeFiguren until the set-up dialog lands: it
// opens without blocking and can only be left without a result, which shows the main window
// again.

#include <QDialog>

class QKeyEvent;

class TForm_SetzeFiguren : public QDialog {
    Q_OBJECT
public:
    explicit TForm_SetzeFiguren(QWidget* eltern = nullptr);
    ~TForm_SetzeFiguren() override;

    // Opens the dialog; the set-up is running.
    void FormShow();
    // Leaves the dialog without a result.
    void Abbrechen();
    // The board's click on the square SetzeFigurFeld, and the board's keys; the stand-in
    // ignores them.
    void FeldGeklickt() {}
    void Taste(QKeyEvent* taste, bool& behandelt) {
        (void)taste;
        behandelt = false;
    }
};

// The set-up dialog of the running program (none before it is created).
extern TForm_SetzeFiguren* Form_SetzeFiguren;
