#pragma once
// Modal dialogs of the game records are shown through this one call, so that tests can answer
// them in place of the person.

#include <functional>

class QDialog;

// Answers a dialog that has been prepared for showing: closes it (accept or reject, or a click
// on one of its buttons) and returns its result.
using DialogBeantworter = std::function<int(QDialog& dialog)>;

// The answerer in force; none: the dialog is shown to the person.
void setDialogBeantworter(DialogBeantworter beantworter);

// Traces the dialog's class and shows it modally (or hands it to the answerer in force).
int ModalZeigen(QDialog& dialog);
