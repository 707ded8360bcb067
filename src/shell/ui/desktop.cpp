#include "shell/ui/desktop.h"

#include "shell/ohjetiedosto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>

Desktop::~Desktop() = default;

void Desktop::message(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

void Desktop::openUrl(const QUrl& url, const std::function<void(const QString& why)>& notOpened)
{
    // xdg-open, as Qt would start it, but watched: by its exit status it
    // tells what it knew before it started a program for the document or
    // page: 1 and 2, that it could not take it; 3, that it found no program
    // for it. A failure it reports later (4) may be the program's own, when
    // the user closes it long after it opened, so it is not said, as
    // nothing is said of the program once it runs.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without it Qt may still find a web browser of its own.
        if (!QDesktopServices::openUrl(url))
            notOpened(ohjetiedosto::noOpenerCause());
        return;
    }
    // Not owned by anything: it goes on with the program it started when
    // this program quits, and removes itself once it ends.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
        [process, notOpened](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || exitCode < 1 || exitCode > 3)
                return;
            notOpened(exitCode == 3 ? ohjetiedosto::noProgramForItCause() : QString());
        });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        notOpened(process->errorString());
    });
    process->start(opener, {QString::fromLatin1(url.toEncoded())});
}

namespace {

// The room a window manager's title bar takes beside the title: the window's
// icon and its minimise, maximise and close buttons, with their spacing.
constexpr int kTitleBarRoom = 160;

} // namespace

// The About box is at least as wide as its title needs in a bold face of the
// program's font beside the title bar's icon and buttons: a message box
// would otherwise fit its short text alone, and the title bar would show
// "..." for the title.
void Desktop::about(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
        QStringLiteral("<b>%1</b><p>Version %2</p>")
            .arg(QApplication::applicationName(), QApplication::applicationVersion()),
        QMessageBox::Ok, parent);
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The message box takes the least width its layout allows.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0), grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

namespace {

// Counts in `changes` every change the user makes to the paper, its
// orientation or the margins on the page form of one of Qt's own printing
// dialogs under `form`. Returns whether `form` holds such a page form.
bool watchPaperControls(QWidget* form, int& changes)
{
    const auto count = [&changes] { ++changes; };
    bool found = false;
    // Activated: chosen by the user, not set by the dialog.
    if (auto* sizes = form->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
        QObject::connect(sizes, &QComboBox::activated, form, count);
        found = true;
    }
    for (const char* name : {"portrait", "landscape", "reverseLandscape", "reversePortrait"}) {
        if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(name))) {
            QObject::connect(button, &QAbstractButton::clicked, form, count);
            found = true;
        }
    }
    for (const char* name : {"pageWidth", "pageHeight", "topMargin", "leftMargin", "rightMargin", "bottomMargin"}) {
        if (auto* box = form->findChild<QDoubleSpinBox*>(QLatin1String(name))) {
            QObject::connect(box, &QDoubleSpinBox::valueChanged, form, count);
            found = true;
        }
    }
    return found;
}

// Watches the printer properties that Qt's print dialog opens over itself:
// a change of the paper there that the user confirms is a choice of paper;
// properties without a page form that we know count whenever confirmed.
class PropertiesWatcher : public QObject {
public:
    PropertiesWatcher(QDialog& printDialog, bool& paperChosen)
        : m_printDialog(&printDialog)
        , m_paperChosen(paperChosen)
    {
        printDialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (dialog && !m_watched.contains(dialog)) {
                m_watched.append(dialog);
                dialog->installEventFilter(this);
                const bool known = watchPaperControls(dialog, m_changes);
                connect(dialog, &QDialog::accepted, this, [this, known] {
                    if (m_changes > 0 || !known)
                        m_paperChosen = true;
                });
            }
        } else if (event->type() == QEvent::Show && watched != m_printDialog) {
            m_changes = 0; // each showing of the properties on its own
        }
        return false;
    }

private:
    QDialog* m_printDialog;
    bool& m_paperChosen;
    int m_changes = 0;
    QList<QPointer<QDialog>> m_watched;
};

} // namespace

bool Desktop::pageSetup(QPrinter& printer, bool& paperChosen)
{
    QPageSetupDialog dialog(&printer, nullptr);
    int changes = 0;
    const bool known = watchPaperControls(&dialog, changes);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // A dialog whose page form we don't know chose what it leaves.
    paperChosen = confirmed && (changes > 0 || !known);
    return confirmed;
}

bool Desktop::printDialog(QPrinter& printer, bool& paperChosen)
{
    QPrintDialog dialog(&printer, nullptr);
    // Every sheet is printed: a range of pages is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    paperChosen = false;
    PropertiesWatcher watcher(dialog, paperChosen);
    return dialog.exec() == QDialog::Accepted;
}

QList<QRect> Desktop::screens() const
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->geometry());
    return areas;
}

namespace {
Desktop* g_standIn = nullptr;
}

Desktop& desktop()
{
    static Desktop real;
    return g_standIn ? *g_standIn : real;
}

void setDesktop(Desktop* standIn)
{
    g_standIn = standIn;
}
