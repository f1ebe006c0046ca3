#pragma once
// The external engine as a child process: started from its command line without a shell, fed
// with lines on its standard input, its standard output handed on line by line in the GUI
// thread.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QProcess;

class TDosCommand : public QObject {
    Q_OBJECT
public:
    enum Ausgabe { otEntireLine, otBeginningOfLine };
    // Lines are read whole up to this length, far beyond what an engine writes (its info and
    // ponder tails included). A longer line is dropped whole and reported by ZeileZuLang: no
    // handler sees a cut line.
    static constexpr int MaxZeile = 1024 * 1024;

    explicit TDosCommand(QObject* eltern = nullptr);
    ~TDosCommand() override;

    // The program and its arguments, split as a shell would split them but never run by one.
    QString CommandLine;

    // Starts the program of CommandLine; a process still running is stopped first. False when
    // it cannot be started (the reason in FehlerText(), also traced).
    bool Execute();
    // Ends the process and its reading; nothing when none runs.
    void Stop();
    // Queues the line with its line end for the process; nothing when none runs.
    void SendLine(const QString& zeile);
    bool Laeuft() const;
    QString FehlerText() const { return m_fehler; }

signals:
    // A complete line, or the beginning of a line whose end has not come yet (the whole line
    // comes again later). Control characters are blanks.
    void NewLine(const QString& zeile, TDosCommand::Ausgabe art);
    // A line longer than MaxZeile came and was dropped (once for each such line).
    void ZeileZuLang();
    // The process ended by itself (not by Stop): crash or exit, as a short text.
    void Beendet(const QString& grund);

private:
    void lesen();
    void prozessEnde();
    void ueberlang();
    void abbauen();

    QProcess* m_prozess = nullptr;
    QByteArray m_puffer;
    bool m_zuLang = false;     // the line in the buffer is over-long: dropped up to its end
    bool m_liest = false;      // lines are being handed on
    quint64 m_generation = 0;  // counts the starts and stops
    QString m_fehler;
};
