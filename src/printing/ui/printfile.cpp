#include "printing/ui/printfile.h"

#include <QFile>
#include <QPrinter>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

QString& openFilesFolder()
{
    static QString folder = QStringLiteral("/proc/self/fd");
    return folder;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString PrintFileCapture::setOpenFilesFolder(const QString& folder)
{
    return std::exchange(openFilesFolder(), folder);
}

PrintFileCapture::PrintFileCapture(QPrinter& printer)
    : m_printer(printer)
    , m_target(printer.outputFileName())
{
    if (m_target.isEmpty())
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        m_notStarted = systemError(errno);
        return;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    // The printer opens its file by name: the pipe's writing end by the
    // name the system gives it, where the system gives it one.
    const QString name = openFilesFolder() + QLatin1Char('/') + QString::number(m_writeEnd);
    const int opened = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        m_notStarted = QStringLiteral("the printer cannot be given the file through %1 (%2)")
                           .arg(name, systemError(errno));
        stop();
        return;
    }
    ::close(opened);
    try {
        m_reader = std::thread([this] {
            char buffer[65536];
            for (;;) {
                const ssize_t n = ::read(m_readEnd, buffer, sizeof buffer);
                if (n > 0)
                    m_written.append(buffer, n);
                else if (n == 0)
                    break;
                else if (errno != EINTR) {
                    m_readError = errno;
                    break;
                }
            }
        });
    } catch (const std::system_error& e) {
        // At the thread limit, as of the user or of a control group.
        m_notStarted = QStringLiteral("no thread could be started to take the printout in (%1)")
                           .arg(QString::fromLocal8Bit(e.code().message()));
        stop();
        return;
    }
    // The format stays what it is.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(name);
    if (printer.outputFormat() != format)
        printer.setOutputFormat(format);
}

PrintFileCapture::~PrintFileCapture()
{
    stop();
    if (!m_target.isEmpty()) {
        const QPrinter::OutputFormat format = m_printer.outputFormat();
        m_printer.setOutputFileName(m_target);
        if (m_printer.outputFormat() != format)
            m_printer.setOutputFormat(format);
    }
}

void PrintFileCapture::stop()
{
    // The printer has closed its own opening of the pipe when its document
    // ended; with this end closed too, the reader sees the end of it.
    if (m_writeEnd >= 0) {
        ::close(m_writeEnd);
        m_writeEnd = -1;
    }
    if (m_reader.joinable())
        m_reader.join();
    if (m_readEnd >= 0) {
        ::close(m_readEnd);
        m_readEnd = -1;
    }
}

bool PrintFileCapture::ready(QString& why) const
{
    if (m_target.isEmpty() || m_notStarted.isEmpty())
        return true;
    why = m_notStarted;
    return false;
}

std::optional<QByteArray> PrintFileCapture::take(QString& why)
{
    stop();
    if (m_readError != 0) {
        why = systemError(m_readError);
        return std::nullopt;
    }
    return std::exchange(m_written, QByteArray());
}
