#pragma once
// Stand-in for the main window TFormMain until it is built: it does the parts of the main
// window's creation that the start needs now (the configuration and the texts), takes its
// caption from the text table and is shown by the language window. The real main window
// replaces this file with the same interface.

#include <QMainWindow>

class QLabel;
class TFrmLg;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    // Reads the configuration (writing it with the defaults when it is missing) and loads the
    // texts of the configured language through the language window, which then knows this
    // window as its main window.
    explicit TFormMain(TFrmLg* sprachfenster, QWidget* eltern = nullptr);
    ~TFormMain() override;

    // Relabels the window from the text table.
    void TexteSetzen();
    // Shows the window.
    void FormShow();

    // False when the texts could not be loaded: the program is ending.
    bool TexteGeladen() const { return m_texteGeladen; }

private:
    QLabel* m_spieler;
    bool m_texteGeladen = false;
};

// The main window of the running program (none before it is created).
extern TFormMain* FormMain;
