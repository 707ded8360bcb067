#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>

class QPrinter;
class QWidget;

// What the program asks of the desktop around it: message boxes, opening a
// document or a web page, the About box. Everything that would wait for a
// person or leave the program goes through here, so tests can put a
// recording stand-in in its place (setDesktop).
class Desktop {
public:
    virtual ~Desktop();

    // An informing message box with an OK button.
    virtual void message(QWidget* parent, const QString& text);

    // Opens a document with its default application or a web page in the
    // browser. When the system cannot, now or once it has tried,
    // `notOpened` is called with the cause where one is known (no program
    // that opens them), else with an empty text.
    virtual void openUrl(const QUrl& url, const std::function<void(const QString& why)>& notOpened);

    // The program's About box: name and version.
    virtual void about(QWidget* parent);

    // The page setup dialog for `printer`, with no parent window. Returns
    // whether the user confirmed it; the dialog leaves its choices in
    // `printer`. `paperChosen` tells whether the user changed the paper, its
    // orientation or the margins there (a dialog may show a printer's own
    // default paper rather than the one it was given).
    virtual bool pageSetup(QPrinter& printer, bool& paperChosen);

    // The print dialog for `printer`, with no parent window. Returns whether
    // the user confirmed it (printing then goes to the printer or file the
    // dialog leaves in `printer`). `paperChosen` tells whether the user
    // changed the paper or its orientation there, in the printer's
    // properties; choosing another destination is no choice of paper, though
    // the dialog may then leave that destination's default paper in `printer`.
    virtual bool printDialog(QPrinter& printer, bool& paperChosen);

    // Where the screens lie on the desktop, in the coordinates of window
    // places.
    virtual QList<QRect> screens() const;
};

// The desktop in use; the real one unless a test has put its own in place.
Desktop& desktop();

// Puts `standIn` in place (not owned); nullptr brings the real one back.
void setDesktop(Desktop* standIn);
