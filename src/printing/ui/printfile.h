#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <thread>

class QPrinter;

// A print to a file, made in memory first. Qt's PDF engine reports no write
// that fails when it ends a document (a full disk, a file-size limit), so
// the printer is not let near the named file: while the object lives, the
// printer writes its document into a pipe that the object drains into
// memory, and the caller then puts every byte of it in the file's place
// whole (shell/wholefile.h). A print to a printer goes where it went.
class PrintFileCapture {
public:
    explicit PrintFileCapture(QPrinter& printer);
    ~PrintFileCapture(); // gives the printer its own file name back
    PrintFileCapture(const PrintFileCapture&) = delete;
    PrintFileCapture& operator=(const PrintFileCapture&) = delete;

    // The file the print is for; empty for a print to a printer.
    QString target() const { return m_target; }

    // Whether the printer may start: a print to a printer, or a print to a
    // file whose capture started (its pipe made, the printer able to open it
    // by name, its reader running); else `why` says why not. The printer is
    // then not let write the named file itself.
    bool ready(QString& why) const;

    // Once the printer has ended the document: everything it wrote, or
    // nothing with `why` when it could not be had.
    std::optional<QByteArray> take(QString& why);

    // For tests: the folder in which the system names this process's open
    // files by their numbers, through which the printer is given the pipe
    // ("/proc/self/fd"). Another folder stands for a system without it, as
    // some sandboxes are. Returns the folder it replaces.
    static QString setOpenFilesFolder(const QString& folder);

private:
    void stop();

    QPrinter& m_printer;
    QString m_target;
    int m_writeEnd = -1;
    int m_readEnd = -1;
    std::thread m_reader;
    QByteArray m_written;
    QString m_notStarted; // why the capture could not start
    int m_readError = 0;
};
