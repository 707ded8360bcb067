#include "printing/ui/printfile.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions the named file has, or a new file would get.
mode_t permissionsFor(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

WholePrintFile::WholePrintFile(QPrinter& printer)
    : m_printer(printer)
    , m_target(printer.outputFileName())
{
    if (m_target.isEmpty())
        return;
    auto temporary = std::make_unique<QTemporaryFile>(m_target + QStringLiteral(".XXXXXX"));
    if (!temporary->open())
        return;
    ::fchmod(temporary->handle(), permissionsFor(m_target));
    temporary->close();
    // The printer opens the file by its name; the format stays what it is.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(temporary->fileName());
    if (printer.outputFormat() != format)
        printer.setOutputFormat(format);
    m_temporary = std::move(temporary);
}

WholePrintFile::~WholePrintFile()
{
    if (m_temporary)
        m_printer.setOutputFileName(m_target);
}

bool WholePrintFile::commit()
{
    if (!m_temporary)
        return true;
    const QString path = m_temporary->fileName();
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || ::fsync(written.handle()) != 0)
        return false;
    written.close();
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_temporary->setAutoRemove(false);
    return true;
}
