#pragma once
// File dialogs: the windows choose files through this interface, which the program answers with
// Qt's file dialog and tests answer themselves.

#include <QString>

class QWidget;

struct DateiDialogAuftrag {
    bool Speichern = false;  // a save dialog, else an open dialog
    QString Titel;
    QString Filter;   // Qt's form: "PGN (*.pgn)"
    QString Vorgabe;  // the preset file: a path, or a name in the data folder
    QString Endung;   // added to a typed name without one ("pgn"); save dialogs only
};

class DateiDialog {
public:
    virtual ~DateiDialog() = default;
    // True with the chosen path when the person confirms a file. GUI thread only.
    virtual bool Waehle(const DateiDialogAuftrag& auftrag, QString& pfad) = 0;
};

// The dialog in force (none: every choice is cancelled). Not owned.
void setDateiDialog(DateiDialog* dialog);
DateiDialog* dateiDialog();

// Traces the title and asks the dialog in force.
bool ZeigeDateiDialog(const DateiDialogAuftrag& auftrag, QString& pfad);

// Qt's file dialog over the given window.
class QtDateiDialog : public DateiDialog {
public:
    explicit QtDateiDialog(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    bool Waehle(const DateiDialogAuftrag& auftrag, QString& pfad) override;

private:
    QWidget* m_eltern;
};
