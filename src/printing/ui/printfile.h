#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QTemporaryFile;

// A print to a file, made whole or not at all. While the object lives the
// printer writes a temporary file in the named file's folder; commit() syncs
// it to the disk and puts it in the named file's place. Without a commit the
// temporary file is removed, so a print that fails part-way (a full disk, a
// file-size limit) leaves the named file as it was, absent or old. A print
// to a printer, or to a folder that takes no new file, goes where it went.
class WholePrintFile {
public:
    explicit WholePrintFile(QPrinter& printer);
    ~WholePrintFile(); // gives the printer its own file name back
    WholePrintFile(const WholePrintFile&) = delete;
    WholePrintFile& operator=(const WholePrintFile&) = delete;

    // After the whole print succeeded: the file takes the named file's
    // place. Returns whether it did (or there was nothing to put in place).
    bool commit();

private:
    QPrinter& m_printer;
    QString m_target;
    std::unique_ptr<QTemporaryFile> m_temporary;
};
