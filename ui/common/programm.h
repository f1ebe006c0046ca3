#pragma once
// The program block's windows: created in their order, destroyed in the reverse order.

#include <QStringList>

#include <memory>

class TFrmLg;
class TFormBrett;
class TFormInfo;
class TForm_SetzeFiguren;
class TFormMain;

// The program block after the application is made: the message boxes, the file dialogs and the
// hourglass, the five windows and the event loop. The event loop's exit code.
int ProgrammLaufen(const QStringList& argumente);

class Programm {
public:
    // argumente: the command line without the program's name.
    explicit Programm(const QStringList& argumente);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    std::unique_ptr<TFrmLg> FrmLg;
    std::unique_ptr<TFormBrett> FormBrett;
    std::unique_ptr<TFormInfo> FormInfo;
    std::unique_ptr<TForm_SetzeFiguren> Form_SetzeFiguren;
    std::unique_ptr<TFormMain> FormMain;
};
