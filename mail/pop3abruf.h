#pragma once
// One poll of the POP3 mailbox: the clean-up of the first poll, or the scan of the newest mails
// for the one mail that the conversation expects. Runs in the poll thread and touches nothing
// but its order and its result.

#include <QString>
#include <QStringList>

#include <atomic>

#include "mail/mailverbindung.h"

// Filled by the GUI thread when the poll starts; not changed afterwards.
struct AbrufAuftrag {
    MailKonto konto;           // POP server, port text, user, stored password, encryption
    bool firstPoll = false;    // ErsterAbruf: clean up only
    int gameIdentity = 0;      // SpielGUID (0: no game)
    int expectedSeq = 0;       // AnzahlEmpfangen
    QString opponentAddress;   // AdresseGegner
    QStringList refusedMails;  // fingerprints of the mails of this game the window refused
};

// Written only by the poll thread.
struct AbrufErgebnis {
    int kind = 0;           // MailArt of the mail taken in; 0: none
    int identity = 0;       // of an adopted invitation
    QString sender;         // whole sender text of an adopted invitation
    QString senderAddress;  // its address part as the mail was parsed
    QString name;           // Name= of an invitation, acceptance or refusal
    bool nameRead = false;
    bool white = false;      // invitation or move: the receiver has white
    QString body;            // kinds 2 to 7
    bool malformed = false;  // the body holds a NUL byte: its text is cut there
    int back = 0;            // Back count of a move
    QString fingerprint;     // of the mail taken in (mailFingerprint)
    int newGame = 0;         // in a game: the identity of an invitation of the opponent's to another game
    QString error;           // a failed connection or login; empty otherwise
    bool cleaned = false;    // the clean-up ran
};

// The scan looks at this many of the newest mails, the clean-up at this many.
inline constexpr int gc_ScanMails = 5;
inline constexpr int gc_CleanupMails = 40;
// A mail larger than this is passed over unread (a game mail is a few kilobytes).
inline constexpr qint64 gc_MaxMailBytes = 1 << 20;

// What tells one mail on the server from another: a hash of its header as the server gives it.
QString mailFingerprint(const QByteArray& kopf);

// The poll. A move mail taken in stays on the server; a later poll deletes the mails of the game
// whose Seq lies below the expected one, and the mails the window refused, before it scans. stop: the
// thread's stop request, read before the connection and before each mail. abandoned: the window has given the
// poll up; transfers end at once and no deletion of this poll is committed (a mail it found stays on the
// server for the next poll).
void MailsAbrufen(const AbrufAuftrag& auftrag, AbrufErgebnis& ergebnis, const std::atomic<bool>& stop,
                  const std::atomic<bool>& abandoned);
